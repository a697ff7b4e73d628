#pragma once
#include "DAL/DatabaseManager.h"
#include "engine/base/Log.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

// A fresh save folder named by FISHING_DATA_DIR for as long as it lives, then removed. The
// game's info lines (the connection string, the first start) are held back meanwhile, so they
// stay out of the timings' output.
class TempSaveFolder {
public:
    TempSaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fishing-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
        folder_ = pattern;
        ::setenv("FISHING_DATA_DIR", folder_.c_str(), 1);
        Log::Logger()->set_level(spdlog::level::warn);
    }
    ~TempSaveFolder() {
        Log::Logger()->set_level(spdlog::level::info);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempSaveFolder(const TempSaveFolder&) = delete;
    TempSaveFolder& operator=(const TempSaveFolder&) = delete;

    std::string File() const { return folder_ + DatabaseManager::kFileName; }

private:
    std::string folder_;
};
