#pragma once
#include <string>

// Where the game keeps its save: the platform's per-user folder for the game, or the folder named
// by FISHING_DATA_DIR (tests and smoke runs; empty counts as unset). The folder exists when this returns.
class PersistentDataPath {
public:
    static constexpr const char* kOrganization = "Dorv";
    static constexpr const char* kApplication = "Fishing";
    static constexpr const char* kOverrideVariable = "FISHING_DATA_DIR";

    // Absolute path without a trailing separator. Throws std::runtime_error with a clear message
    // when the folder cannot be had or made: the save must never land at the file-system root.
    static std::string Folder();
};
