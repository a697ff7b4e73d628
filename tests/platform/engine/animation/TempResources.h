/*
 * Makes a temporary directory and redirects an environment variable to it, then undoes both on
 * destruction. The environment is shared by the process, so nested objects must be destroyed in
 * reverse order.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A resources folder of its own for one test: FISHING_RESOURCES points at it while it lives.
class TempResources {
public:
    TempResources() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fishing-clips-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        if (const char* old = std::getenv("FISHING_RESOURCES")) {
            previous_ = old;
            // Tells a variable that was set but empty from one that was not set.
            hadPrevious_ = true;
        }
        setenv("FISHING_RESOURCES", folder_.c_str(), 1);
    }
    ~TempResources() {
        if (hadPrevious_) setenv("FISHING_RESOURCES", previous_.c_str(), 1);
        else unsetenv("FISHING_RESOURCES");
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // Writes <folder>/Animations/<address>.json.
    void Write(const std::string& address, const std::string& text) const {
        std::filesystem::path file = std::filesystem::path(folder_) / "Animations" / (address + ".json");
        // An address may hold slashes: Fish/Swim needs Animations/Fish to exist first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    const std::string& path() const { return folder_; }

private:
    std::string folder_;
    std::string previous_;
    bool hadPrevious_ = false;
};
