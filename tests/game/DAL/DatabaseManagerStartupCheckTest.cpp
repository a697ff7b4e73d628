#include "DAL/DatabaseManager.h"
#include "DAL/Helpers/InitDatabaseComands.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/DatabaseFixture.h"
#include "support/LogEntryPrinting.h"

#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Assets::Scripts::DAL::Helpers::InitDatabaseComands;
using Level = LogCapture::Level;
using Entry = LogCapture::Entry;

namespace {
const Entry kMissing{Level::Info, "Database file does not exist. Initializing..."};
const Entry kCorrupted{Level::Info, "Database file is corrupted or not initialized. Deleting and re-initializing..."};
const Entry kEmpty{Level::Warning, "Statistics table exists, but is empty. Database will be re-initialized."};
const Entry kNullValue{Level::Warning, "Query for user money returned null or empty result. Re-initializing database."};
const Entry kRetry{Level::Warning, "Attempting to re-initialize the database by deleting the existing file."};
Entry FailedToOpen(const std::string& message) { return {Level::Warning, "Failed to open or query database: " + message}; }
Entry CheckError(const std::string& message) { return {Level::Error, "An error occurred during database check: " + message}; }

void RunSql(const std::string& path, const std::string& sql) {
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

void Seeded(const std::string& path) { RunSql(path, InitDatabaseComands::RebuildBatch()); }

std::string RandomBytes() {
    std::mt19937 generator(7);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

int Count(const std::string& path, const std::string& table) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT COUNT(*) FROM " + table).getInt();
}

int TableCount(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type='table'").getInt();
}

bool HoldsSeed(const std::string& path) {
    return Count(path, "Fish") == 53 && Count(path, "Treasure") == 12 && Count(path, "Trap") == 12 &&
           Count(path, "Effect") == 6 && Count(path, "EffectType") == 6 && Count(path, "Hooks") == 20 &&
           Count(path, "Ships") == 5 && Count(path, "Statistics") == 1 && Count(path, "CurrentEquipment") == 1;
}

bool IsStatisticsInsert(const std::string& statement) {
    return statement.find("INSERT OR IGNORE INTO Statistics") != std::string::npos;
}

struct Scenario {
    const char* name;
    std::function<void(const std::string& path)> prepare;
    std::function<std::vector<Entry>()> expected;
    bool rebuilt;
};
}  // namespace

class DatabaseStartupCheckTest : public DatabaseFixture {
protected:
    // The manager of a scene, checked on its own first frame, with only the check's lines logged.
    void CheckOnFirstFrame() {
        manager = DatabaseManager::Instance();
        log.Clear();
        Frames(1);
    }
    std::shared_ptr<DatabaseManager> manager;
};

TEST_F(DatabaseStartupCheckTest, EachKindOfFileTakesItsPathWithItsExactLines) {
    const std::vector<Scenario> scenarios = {
        {"no file", [](const std::string&) {}, [] { return std::vector<Entry>{kMissing}; }, true},
        {"seeded file with progress",
         [](const std::string& path) {
             Seeded(path);
             RunSql(path, "UPDATE Statistics SET UserMoney = 500, IsSoundEffectsMuted = 1");
         },
         [] { return std::vector<Entry>{}; }, false},
        {"empty file", [](const std::string& path) { WriteBytes(path, ""); },
         [] { return std::vector<Entry>{kCorrupted}; }, true},
        {"foreign database", [](const std::string& path) { RunSql(path, "CREATE TABLE Notes (Id INTEGER, Text TEXT)"); },
         [] { return std::vector<Entry>{kCorrupted}; }, true},
        {"table named in other letter case",
         [](const std::string& path) {
             RunSql(path, "CREATE TABLE statistics (Id INTEGER, IsSoundEffectsMuted BOOLEAN);"
                          "INSERT INTO statistics VALUES (1, 0);");
         },
         [] { return std::vector<Entry>{kCorrupted}; }, true},
        {"statistics without rows",
         [](const std::string& path) {
             Seeded(path);
             RunSql(path, "DELETE FROM Statistics");
         },
         [] { return std::vector<Entry>{kEmpty, kCorrupted}; }, true},
        {"statistics without the probed column",
         [](const std::string& path) { RunSql(path, "CREATE TABLE Statistics (Id INTEGER); INSERT INTO Statistics VALUES (1);"); },
         [] { return std::vector<Entry>{FailedToOpen("no such column: IsSoundEffectsMuted"), kCorrupted}; }, true},
        {"NULL in the last row only",
         [](const std::string& path) {
             Seeded(path);
             RunSql(path, "INSERT INTO Statistics (Id, IsSoundEffectsMuted) VALUES (2, NULL)");
         },
         [] { return std::vector<Entry>{kNullValue, kCorrupted}; }, true},
        {"0 in the last row after a NULL",
         [](const std::string& path) {
             Seeded(path);
             RunSql(path, "UPDATE Statistics SET IsSoundEffectsMuted = NULL;"
                          "INSERT INTO Statistics (Id, IsSoundEffectsMuted) VALUES (2, 0);");
         },
         [] { return std::vector<Entry>{}; }, false},
        {"random bytes", [](const std::string& path) { WriteBytes(path, RandomBytes()); },
         [] { return std::vector<Entry>{FailedToOpen("file is not a database"), kCorrupted}; }, true},
    };

    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        TearDown();
        SetUp();
        scenario.prepare(DatabaseFile());
        const bool hadFile = fs::exists(DatabaseFile());
        const std::string before = ReadBytes(DatabaseFile());

        CheckOnFirstFrame();

        EXPECT_EQ(log.Entries(), scenario.expected());
        EXPECT_TRUE(DatabaseManager::IsInitialized());
        if (scenario.rebuilt) {
            EXPECT_TRUE(HoldsSeed(DatabaseFile()));
            // A file that failed is kept aside as it was, not deleted.
            EXPECT_EQ(fs::exists(BrokenFile()), hadFile);
            if (hadFile) {
                EXPECT_EQ(ReadBytes(BrokenFile()), before);
            }
        } else {
            EXPECT_EQ(ReadBytes(DatabaseFile()), before);
            EXPECT_FALSE(fs::exists(BrokenFile()));
        }
    }
}

TEST_F(DatabaseStartupCheckTest, AKeptFileKeepsItsProgress) {
    Seeded(DatabaseFile());
    RunSql(DatabaseFile(), "UPDATE Statistics SET UserMoney = 1234.5");
    CheckOnFirstFrame();
    EXPECT_EQ(manager->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 1234.5f);
}

TEST_F(DatabaseStartupCheckTest, ARebuildThatFailsOnceIsTriedOnceMore) {
    int failures = 0;
    DatabaseManager::afterRebuildStatementForTests = [&](const std::string& statement) {
        if (IsStatisticsInsert(statement) && failures++ == 0) throw std::runtime_error("disk full");
    };
    CheckOnFirstFrame();
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{kMissing, CheckError("disk full"), kRetry}));
    EXPECT_TRUE(DatabaseManager::IsInitialized());
    EXPECT_TRUE(HoldsSeed(DatabaseFile()));
    EXPECT_FALSE(fs::exists(BrokenFile()));
}

TEST_F(DatabaseStartupCheckTest, AFailedRebuildOfABrokenFileStillKeepsThePlayersFileAside) {
    const std::string original = RandomBytes();
    WriteBytes(DatabaseFile(), original);
    int failures = 0;
    DatabaseManager::afterRebuildStatementForTests = [&](const std::string& statement) {
        if (IsStatisticsInsert(statement) && failures++ == 0) throw std::runtime_error("disk full");
    };
    CheckOnFirstFrame();
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{FailedToOpen("file is not a database"), kCorrupted,
                                                 CheckError("disk full"), kRetry}));
    EXPECT_TRUE(HoldsSeed(DatabaseFile()));
    // What the failed rebuild left was removed; the player's file is the one kept.
    EXPECT_EQ(ReadBytes(BrokenFile()), original);
}

TEST_F(DatabaseStartupCheckTest, ARebuildThatFailsTwiceLeavesTheFlagDownAndNeverChecksAgain) {
    DatabaseManager::afterRebuildStatementForTests = [](const std::string& statement) {
        if (IsStatisticsInsert(statement)) throw std::runtime_error("disk full");
    };
    CheckOnFirstFrame();
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{kMissing, CheckError("disk full"), kRetry,
                                                 {Level::Error, "Exception in Start of \"DatabaseManager\" "
                                                                "DatabaseManager: disk full"}}));
    EXPECT_FALSE(DatabaseManager::IsInitialized());
    log.Clear();
    Frames(3);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(DatabaseManager::IsInitialized());
}

TEST_F(DatabaseStartupCheckTest, AManagerMadeAfterTheFlagWasRaisedNeverChecks) {
    auto first = StartDatabase();
    RunSql(DatabaseFile(), "DELETE FROM Statistics");
    Destroy(first->gameObject());
    Frames(1);
    log.Clear();
    auto second = DatabaseManager::Instance();
    ASSERT_NE(second, first);
    Frames(2);
    // Only the connection string: the empty table would have made a check rebuild the file.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{Level::Info, second->dbName()}}));
    EXPECT_EQ(Count(DatabaseFile(), "Statistics"), 0);
}

// ---- the rebuild runs in one transaction ------------------------------------------------------

TEST_F(DatabaseStartupCheckTest, AFailedRebuildLeavesNoHalfSeededFile) {
    manager = DatabaseManager::Instance();
    DatabaseManager::afterRebuildStatementForTests = [](const std::string& statement) {
        if (IsStatisticsInsert(statement)) throw std::runtime_error("disk full");
    };
    EXPECT_THROW(manager->InitializeDatabase(manager->dbName()), std::runtime_error);
    EXPECT_EQ(TableCount(DatabaseFile()), 0);
}

TEST_F(DatabaseStartupCheckTest, AStartKilledInsideTheRebuildIsRebuiltOnTheNextStart) {
    manager = DatabaseManager::Instance();
    EXPECT_EXIT(
        {
            DatabaseManager::afterRebuildStatementForTests = [](const std::string& statement) {
                // Statistics is seeded, hooks, treasures and equipment are not yet.
                if (IsStatisticsInsert(statement)) ::_exit(0);
            };
            // The game's own start, on a first run without a file.
            DatabaseManager::CreateAndCheckAtStartup();
        },
        ::testing::ExitedWithCode(0), "");
    // The kill left the transaction's journal; SQLite rolls the file back when it is next read.
    EXPECT_TRUE(fs::exists(DatabaseFile() + "-journal"));

    log.Clear();
    Frames(1);
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{kCorrupted}));
    EXPECT_TRUE(HoldsSeed(DatabaseFile()));
    EXPECT_FALSE(fs::exists(DatabaseFile() + "-journal"));
}

// ---- a broken file is kept aside --------------------------------------------------------------

TEST_F(DatabaseStartupCheckTest, TheNewestBrokenFileReplacesAnOlderOneWithoutItsStaleJournal) {
    WriteBytes(BrokenFile(), "an older broken file");
    WriteBytes(BrokenFile() + "-journal", "its journal");
    const std::string original = RandomBytes();
    WriteBytes(DatabaseFile(), original);
    CheckOnFirstFrame();
    EXPECT_EQ(ReadBytes(BrokenFile()), original);
    EXPECT_FALSE(fs::exists(BrokenFile() + "-journal"));
    EXPECT_TRUE(HoldsSeed(DatabaseFile()));
}
