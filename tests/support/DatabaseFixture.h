#pragma once
#include "DAL/DatabaseManager.h"
#include "support/EngineFixture.h"
#include "support/TestDataFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// An engine with no database file in the test program's save folder and no database manager
// yet, as at the first start of the game. The folder is one per program, not per test: the
// repositories live as long as the process and keep the manager, and so the file path, that
// they were first given; a fresh file per test isolates the tests just as well.
class DatabaseFixture : public EngineFixture {
protected:
    // The manager's statics and the save folder's variable are reset with the rest of the global
    // state (support/GlobalState.h); what is left here is the file.
    void SetUp() override {
        RemoveDatabaseFiles();
        EngineFixture::SetUp();
    }

    static std::string DatabaseFile() { return TestDataFolder::Path() + "/dorv-fishing.db"; }
    static std::string BrokenFile() { return DatabaseFile() + ".broken"; }

    // The manager of the game's start, with the seed (or the file already there) checked.
    std::shared_ptr<DatabaseManager> StartDatabase() { return DatabaseManager::CreateAndCheckAtStartup(); }

    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    // The file, its journal and every kept copy, whatever a test left at those names.
    static void RemoveDatabaseFiles() {
        for (const auto& entry : std::filesystem::directory_iterator(TestDataFolder::Path()))
            if (entry.path().filename().string().rfind("dorv-fishing.db", 0) == 0)
                std::filesystem::remove_all(entry.path());
    }
};
