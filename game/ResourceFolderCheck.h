#pragma once
#include <string>

// Whether the resources folder holds what the game cannot start without, checked once at start
// so a wrong folder is one clear message and not a game of missing pictures and text.
class ResourceFolderCheck {
public:
    // Empty when the folder is fine; otherwise one message that names the folder.
    static std::string Problem(const std::string& folder);
};
