/*
 * Opens fonts on first request and hands the same Font to later callers with the same resolved
 * file and pixel size. The open fonts and the failed files sit in one static state, which lasts
 * until Clear empties both.
 */
#include "engine/text/FontLibrary.h"

#include "engine/resources/Resources.h"

#include <set>

struct FontLibrary::State {
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
    // Files that failed, so the log names each once rather than every frame.
    std::set<std::string> failed;
};

FontLibrary::State& FontLibrary::state() {
    static State s;
    return s;
}

std::string FontLibrary::FileFor(const std::string& name) {
    // Both the suffix and a slash are needed: "a/b.ttf" is used unchanged, while a bare name goes
    // under Fonts.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ttf") == 0 && name.find('/') != std::string::npos)
        return name;
    return Resources::Path("Fonts/" + (name.empty() ? std::string(kDefaultFont) : name) + ".ttf");
}

Font* FontLibrary::Get(const std::string& name, int pixelSize) {
    std::string file = FileFor(name);
    auto key = std::make_pair(file, pixelSize);
    auto& s = state();
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second.get();
    // Failure is kept per file, so a new size of it is not tried either until Clear.
    if (s.failed.count(file)) return nullptr;
    auto font = Font::Open(file, pixelSize);
    if (!font) {
        s.failed.insert(file);
        return nullptr;
    }
    // The map keeps ownership; the pointer holds until Clear, since inserting into a std::map
    // moves no entries.
    return s.fonts.emplace(key, std::move(font)).first->second.get();
}

void FontLibrary::ReleaseTextures() {
    for (auto& [key, font] : state().fonts) font->ReleaseTexture();
}

void FontLibrary::Clear() {
    state().fonts.clear();
    state().failed.clear();
}
