#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

// The packaged resources: a folder beside the executable, or where FISHING_RESOURCES says.
class Resources {
public:
    static constexpr const char* kOverrideVariable = "FISHING_RESOURCES";
    static std::string Folder();
    // A file inside the resources folder.
    static std::string Path(const std::string& relative);
    // "<Resources>/<path>.png", loaded once and handed out again; null when there is none.
    // Null for a path that is missing or not a plain relative path inside the folder: paths are
    // built from database columns, and no such text may reach a file outside the resources.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    // Relative, with no empty, "." or ".." part, no backslash and no NUL.
    static bool IsPlainRelativePath(const std::string& path);
    // Forgets every loaded sprite (a new scene set-up, or a test that changes the folder).
    static void Clear();
};
