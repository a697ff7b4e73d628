/*
 * Looks for the folder, then for five subfolders in it, and builds one message out of whatever is
 * absent.
 */
#include "ResourceFolderCheck.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string ResourceFolderCheck::Problem(const std::string& folder) {
    static constexpr const char* kContent[] = {"Animations", "Audio", "Fonts", "Images", "Localization"};
    // With an error code is_directory does not throw: a path that cannot be examined counts as
    // absent.
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return "The resources folder " + folder + " does not exist (set FISHING_RESOURCES to the game's Resources folder)";
    std::string missing;
    // If Audio and Fonts are absent, missing becomes "Audio/, Fonts/".
    for (const char* part : kContent)
        if (!fs::is_directory(fs::path(folder) / part, error)) missing += (missing.empty() ? "" : ", ") + std::string(part) + "/";
    if (missing.empty()) return "";
    return "The resources folder " + folder + " lacks " + missing +
           " (set FISHING_RESOURCES to the game's Resources folder)";
}
