#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

// The save folder of a whole test program: a fresh temporary folder named by FISHING_DATA_DIR,
// so no test ever reads or writes the player's real save. Removed when the program ends.
class TestDataFolder {
public:
    static const std::string& Path() {
        // Never freed: the exit handler that removes the folder runs after static destructors
        // registered later than it, so it must not read a destroyed string.
        static const std::string* path = [] {
            auto* pattern = new std::string((std::filesystem::temp_directory_path() / "fishing-data-XXXXXX").string());
            if (!::mkdtemp(pattern->data())) throw std::runtime_error("cannot make a temporary save folder");
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(*path, ignored);
            });
            return pattern;
        }();
        return *path;
    }

    // Points FISHING_DATA_DIR at the folder again (a test may have pointed it elsewhere).
    static void Use() { ::setenv("FISHING_DATA_DIR", Path().c_str(), 1); }
};
