#pragma once
#include "engine/text/Font.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

// Every font in use, by file and pixel size, so labels of one size share one atlas.
class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    // "<Resources>/Fonts/<name>.ttf"; a name that names a .ttf file path is taken as it is.
    static std::string FileFor(const std::string& name);
    // Null when the font cannot be opened (logged once per file).
    static Font* Get(const std::string& name, int pixelSize);
    // The renderer is about to go: no font texture may outlive it.
    static void ReleaseTextures();
    // Closes every font (tests that change the resources folder).
    static void Clear();

private:
    struct State;
    static State& state();
};
