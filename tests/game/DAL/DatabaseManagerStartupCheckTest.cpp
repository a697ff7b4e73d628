/*
 * Tests the check that decides at start whether the save file is kept, moved aside and rebuilt, or
 * left alone while the start stops. A test prepares the file or its surroundings, starts a manager
 * by its first frame or by CreateAndCheckAtStartup, then compares the log lines, the bytes on disk
 * and the initialized flag. Damage leads to a fresh seeded file with the old one kept under a
 * ".broken" name, while locks and refused permissions raise SaveProblem and leave the files as
 * they were. A static hook called during the rebuild's statements lets tests fail or kill a
 * rebuild partway. Tests that loop over cases call TearDown and SetUp themselves, so that a case
 * starts from a fresh fixture.
 */
#include "DAL/DatabaseManager.h"
#include "DAL/Helpers/InitDatabaseComands.h"
#include "DAL/SaveProblem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/AsUnprivilegedUser.h"
#include "support/DatabaseFixture.h"
#include "support/LogEntryPrinting.h"
#include "support/TempFolder.h"
#include "support/TestDataFolder.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Assets::Scripts::DAL::Helpers::InitDatabaseComands;
using Level = LogCapture::Level;
using Entry = LogCapture::Entry;

namespace {
// These entries are compared whole, level and text, and in order, so rewording a message in the
// manager means changing it here too.
const Entry kMissing{Level::Info, "Database file does not exist. Initializing..."};
const Entry kCorrupted{Level::Info, "Database file is corrupted or not initialized. Deleting and re-initializing..."};
const Entry kEmpty{Level::Warning, "Statistics table exists, but is empty. Database will be re-initialized."};
const Entry kNullValue{Level::Warning, "Query for user money returned null or empty result. Re-initializing database."};
const Entry kRetry{Level::Warning, "Attempting to re-initialize the database by deleting the existing file."};
const Entry kEmptyRemoved{Level::Info, "The database file was empty (a start cut short) and was removed."};
Entry FailedToOpen(const std::string& message) { return {Level::Warning, "Failed to open or query database: " + message}; }
Entry KeptAs(const std::string& path) { return {Level::Warning, "The old database file was kept as " + path}; }
Entry FailedIntegrity(const std::string& problem) {
    return {Level::Warning, "Database file failed its integrity check: " + problem + ". Re-initializing..."};
}
// The names arrive already joined, as in "Hooks, CurrentEquipment", because several missing tables
// share one line.
Entry LacksTables(const std::string& names) {
    return {Level::Warning, "Database file lacks the table(s) " + names + ". Re-initializing..."};
}
Entry CheckError(const std::string& message) { return {Level::Error, "An error occurred during database check: " + message}; }

// Opens a connection of its own and closes it on return, so no handle or lock is left when the
// manager looks at the file. The text may hold several statements separated by semicolons, and a
// missing file is created.
void RunSql(const std::string& path, const std::string& sql) {
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

// Uses the game's own rebuild batch, so the seed data is not repeated here and a seeded file
// counts as sound until a test changes it.
void Seeded(const std::string& path) { RunSql(path, InitDatabaseComands::RebuildBatch()); }

// The fixed generator seed gives the same 4096 bytes on each run, so a failure can be repeated.
// The mask keeps the low byte of each 32-bit number.
std::string RandomBytes() {
    std::mt19937 generator(7);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Opening read-only means a missing file throws instead of being created, so counting cannot make
// the file that a test is asking about. The table name is joined into the SQL unescaped, so pass
// only literal names.
int Count(const std::string& path, const std::string& table) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT COUNT(*) FROM " + table).getInt();
}

// The first line of PRAGMA quick_check, read without changing the file.
std::string QuickCheckOf(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA quick_check").getString();
}

// Damages one table while leaving the file's header and schema readable, so the database still
// opens. SQLite numbers pages from 1: root page 5 with pages of 4096 bytes starts at offset 4 *
// 4096 = 16384.
void ZeroRootPageOf(const std::string& path, const std::string& table) {
    std::int64_t page = 0, pageSize = 0;
    {
        // The inner block closes the connection before the file is changed underneath it.
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        page = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'").getInt64();
        pageSize = db.execAndGet("PRAGMA page_size").getInt64();
    }
    // Opening for both reading and writing keeps the existing contents; opening for output alone
    // would cut the file to nothing.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((page - 1) * pageSize);
    const std::string zeros(static_cast<std::size_t>(pageSize), '\0');
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// SQLite treats a file of zero bytes as a valid database without tables, so this gives 0 for a
// rebuild that was rolled back entirely.
int TableCount(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type='table'").getInt();
}

// Compares row counts, not values, so it proves that a rebuild reached its end. A change to the
// amount of seed data has to be made here as well.
bool HoldsSeed(const std::string& path) {
    return Count(path, "Fish") == 53 && Count(path, "Treasure") == 12 && Count(path, "Trap") == 12 &&
           Count(path, "Effect") == 6 && Count(path, "EffectType") == 6 && Count(path, "Hooks") == 20 &&
           Count(path, "Ships") == 5 && Count(path, "Statistics") == 1 && Count(path, "CurrentEquipment") == 1;
}

// Marks the point where tests interrupt a rebuild. The Statistics table must exist by then, so
// something has been written inside the transaction and a missing rollback would show. The match
// is on exact text, including letter case.
bool IsStatisticsInsert(const std::string& statement) {
    return statement.find("INSERT OR IGNORE INTO Statistics") != std::string::npos;
}

// One kind of file found at start. expected is a function because one case reads its message from
// the damaged file, which exists only after prepare has run. rebuilt tells whether a fresh seed
// must replace what was there.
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
        // The order matters: Instance logs the connection string on creation, so the log is
        // cleared after it and before the frame that runs the check.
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
             // Both values differ from a plain start, so a rebuild by mistake would change the
             // bytes compared later.
             RunSql(path, "UPDATE Statistics SET UserMoney = 500, IsSoundEffectsMuted = 1");
         },
         [] { return std::vector<Entry>{}; }, false},
        {"empty file", [](const std::string& path) { WriteBytes(path, ""); },
         [] {
             // A file of zero bytes also counts as not initialized, but it is removed instead of
             // being kept aside.
             return std::vector<Entry>{kCorrupted, kEmptyRemoved};
         },
         true},
        {"foreign database",
         [](const std::string& path) { RunSql(path, "CREATE TABLE Notes (Id INTEGER, Text TEXT)"); },
         [] {
             // The file opens without an error, so no warning comes first; the missing Statistics
             // table alone condemns it.
             return std::vector<Entry>{kCorrupted, KeptAs(BrokenFile())};
         },
         true},
        {"table named in other letter case",
         [](const std::string& path) {
             // SQLite would accept a query on "Statistics" here, since it ignores letter case in
             // table names. The check does not: it takes the file as not initialized before any
             // probe warns.
             RunSql(path, "CREATE TABLE statistics (Id INTEGER, IsSoundEffectsMuted BOOLEAN);"
                          "INSERT INTO statistics VALUES (1, 0);");
         },
         [] {
             return std::vector<Entry>{kCorrupted, KeptAs(BrokenFile())};
         },
         true},
        {"statistics without rows",
         [](const std::string& path) {
             Seeded(path);
             RunSql(path, "DELETE FROM Statistics");
         },
         [] {
             // The empty table is reported first with its own warning, then the general line and
             // the kept name follow, as for the other failures found by a probe.
             return std::vector<Entry>{kEmpty, kCorrupted, KeptAs(BrokenFile())};
         },
         true},
        {"statistics without the probed column",
         [](const std::string& path) {
             RunSql(path, "CREATE TABLE Statistics (Id INTEGER); INSERT INTO Statistics VALUES (1);");
         },
         [] {
             return std::vector<Entry>{FailedToOpen("no such column: IsSoundEffectsMuted"), kCorrupted,
                                       KeptAs(BrokenFile())};
         },
         true},
        {"NULL in the last row only",
         [](const std::string& path) {
             Seeded(path);
             // The seeded row still holds a sound value, so the warning can come only from the
             // added row: for this column the last row decides.
             RunSql(path, "INSERT INTO Statistics (Id, IsSoundEffectsMuted) VALUES (2, NULL)");
         },
         [] {
             return std::vector<Entry>{kNullValue, kCorrupted, KeptAs(BrokenFile())};
         },
         true},
        {"0 in the last row after a NULL",
         [](const std::string& path) {
             // The reverse of the case before: the NULL sits in row 1 and row 2 holds 0. The last
             // value is sound, so the file is kept without a line.
             Seeded(path);
             RunSql(path,
                    "UPDATE Statistics SET IsSoundEffectsMuted = NULL;"
                    "INSERT INTO Statistics VALUES (2, 0, 0, 1, 0, 0, 0, 0, -1);");
         },
         [] { return std::vector<Entry>{}; }, false},
        {"random bytes", [](const std::string& path) { WriteBytes(path, RandomBytes()); },
         [] {
             return std::vector<Entry>{FailedToOpen("file is not a database"), kCorrupted, KeptAs(BrokenFile())};
         },
         true},
        {"a zeroed page of a table the probes never read",
         [](const std::string& path) {
             Seeded(path);
             // Treasure is not among the tables the value probes read, so its damage comes to
             // light only through the integrity check over the whole file.
             ZeroRootPageOf(path, "Treasure");
         },
         [] {
             // The problem text comes from SQLite, so it is read from the same damaged file
             // instead of being written out here. That has to happen before the check moves the
             // file away.
             return std::vector<Entry>{FailedIntegrity(QuickCheckOf(DatabaseFile())), kCorrupted, KeptAs(BrokenFile())};
         },
         true},
        {"a dropped seed table",
         [](const std::string& path) {
             Seeded(path);
             // Two tables are dropped to show that they are reported together on one line, not one
             // start at a time.
             RunSql(path, "DROP TABLE Hooks; DROP TABLE CurrentEquipment;");
         },
         [] {
             return std::vector<Entry>{LacksTables("Hooks, CurrentEquipment"), kCorrupted, KeptAs(BrokenFile())};
         },
         true},
        {"a directory at the file's path", [](const std::string& path) { fs::create_directory(path); },
         [] {
             return std::vector<Entry>{FailedToOpen("the path holds a folder, not a file"), kCorrupted,
                                       KeptAs(BrokenFile())};
         },
         true},
        {"a dangling link, as if no file",
         [](const std::string& path) { fs::create_symlink(TestDataFolder::Path() + "/gone/dorv-fishing.db", path); },
         [] {
             // The link's target does not exist, so the path counts as having no file. SQLite then
             // follows the link into a folder that is not there and cannot create the database.
             // The retry clears the link first, which lets the second rebuild succeed.
             return std::vector<Entry>{kMissing, CheckError("unable to open database file"),
                                       kRetry};
         },
         true},
    };

    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // GoogleTest calls SetUp once per test, not per loop pass. The first pass therefore undoes
        // the framework's own SetUp, and the last SetUp here is undone by the framework's
        // TearDown.
        TearDown();
        SetUp();
        scenario.prepare(DatabaseFile());
        // The state is recorded before the check, because afterwards the path holds the rebuilt
        // file. exists follows links, so a dangling link gives false and no kept file is expected
        // for it.
        const bool hadFile = fs::exists(DatabaseFile());
        const bool isFolder = fs::is_directory(DatabaseFile());
        const std::string before = isFolder ? "" : ReadBytes(DatabaseFile());
        // Must be called after prepare and before the check, since it may read the damaged file at
        // its original path.
        const std::vector<Entry> expected = scenario.expected();

        CheckOnFirstFrame();

        EXPECT_EQ(log.Entries(), expected);
        EXPECT_TRUE(DatabaseManager::IsInitialized());
        if (scenario.rebuilt) {
            // symlink_status looks at the name itself, so a link left at the path fails here even
            // if it leads to a good file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DatabaseFile())));
            EXPECT_TRUE(HoldsSeed(DatabaseFile()));
            // A file that failed is kept aside as it was, not deleted; an empty one holds nothing to keep.
            EXPECT_EQ(fs::exists(BrokenFile()), hadFile && (isFolder || !before.empty()));
            if (hadFile && !isFolder && !before.empty()) {
                EXPECT_EQ(ReadBytes(BrokenFile()), before);
            }
        } else {
            // Equal bytes show that the check of a sound file writes nothing to it, not even a
            // harmless rewrite.
            EXPECT_EQ(ReadBytes(DatabaseFile()), before);
            EXPECT_FALSE(fs::exists(BrokenFile()));
        }
    }
}

// ---- every value the components read at start ------------------------------------------------

TEST_F(DatabaseStartupCheckTest, ABadValueInTheProgressOrEquipmentRowIsDamageAndNamesItsColumn) {
    // Makes one change to a seeded file per case and expects the log to name the column, the value
    // found and what belongs there. These files pass SQLite's own checks; the fault lies in what
    // the values mean to the game.
    struct Case {
        std::string change;
        // What the log says of it; empty: a sound value, the file kept as it is.
        std::string problem;
    };
    // Numbers sit on or just past the limits: 8 is one beyond the last tutorial step 7, 22 one
    // beyond the largest capacity 21. 4294967296 is 2^32, which would become 0 if cut to 32 bits,
    // so it must be refused before narrowing. 1e300 fits SQLite's 64-bit REAL but not a 32-bit
    // float, whose largest value is about 3.4e38.
    const std::vector<Case> cases = {
        {"UPDATE Statistics SET UserMoney = NULL", "Statistics.UserMoney holds NULL, where a number belongs"},
        {"UPDATE Statistics SET UserMoney = 'a lot'",
         "Statistics.UserMoney holds the text \"a lot\", where a number belongs"},
        {"UPDATE Statistics SET UserMoney = 1e300", "Statistics.UserMoney holds 1e+300, where a number belongs"},
        {"UPDATE Statistics SET TotalFish = ''",
         "Statistics.TotalFish holds the text \"\", where a whole number of 32 bits belongs"},
        {"UPDATE Statistics SET CurrentTutorialStep = 8",
         "Statistics.CurrentTutorialStep holds 8, where a whole number from 0 to 7 belongs"},
        {"UPDATE Statistics SET CurrentTutorialStep = 2.5",
         "Statistics.CurrentTutorialStep holds 2.5, where a whole number from 0 to 7 belongs"},
        {"UPDATE Statistics SET Completed = x'01'", "Statistics.Completed holds a blob, where 0 or 1 belongs"},
        {"UPDATE Statistics SET ComicCompleted = 'yes'",
         "Statistics.ComicCompleted holds the text \"yes\", where 0 or 1 belongs"},
        {"UPDATE Statistics SET IsMusicMuted = 2", "Statistics.IsMusicMuted holds 2, where 0 or 1 belongs"},
        {"UPDATE Statistics SET IsSoundEffectsMuted = -1",
         "Statistics.IsSoundEffectsMuted holds -1, where 0 or 1 belongs"},
        {"UPDATE Statistics SET PreferredLanguage = 4294967296",
         "Statistics.PreferredLanguage holds 4294967296, where a whole number of 32 bits belongs"},
        {"UPDATE Statistics SET Id = 4294967296",
         "Statistics.Id holds 4294967296, where a whole number of 32 bits belongs"},
        {"UPDATE CurrentEquipment SET HookId = 99", "CurrentEquipment.HookId holds 99, the id of no row of Hooks"},
        {"UPDATE CurrentEquipment SET ShipId = NULL",
         "CurrentEquipment.ShipId holds NULL, where a whole number of 32 bits belongs"},
        {"UPDATE CurrentEquipment SET ShipId = 0", "CurrentEquipment.ShipId holds 0, the id of no row of Ships"},
        {"UPDATE CurrentEquipment SET LineLength = 10",
         "CurrentEquipment.LineLength holds 10, where a number from -1500 to 0 belongs"},
        {"UPDATE CurrentEquipment SET LineLength = -1e9",
         "CurrentEquipment.LineLength holds -1e+09, where a number from -1500 to 0 belongs"},
        {"UPDATE CurrentEquipment SET HookCapacity = 'many'",
         "CurrentEquipment.HookCapacity holds the text \"many\", where a whole number from 0 to 21 belongs"},
        {"UPDATE CurrentEquipment SET HookCapacity = 22",
         "CurrentEquipment.HookCapacity holds 22, where a whole number from 0 to 21 belongs"},
        {"DELETE FROM CurrentEquipment", "CurrentEquipment has no row"},
        // The first row is the one read; a bad later one is never read.
        {"INSERT INTO CurrentEquipment VALUES (0, 1, 7, -75, 1)",
         "CurrentEquipment.ShipId holds 7, the id of no row of Ships"},
        // The ends of every range, and a rounded sum of money just below zero, are the game's own.
        {"UPDATE Statistics SET UserMoney = -0.000001, CurrentTutorialStep = 7, PreferredLanguage = 40", ""},
        // A language outside the list is taken as none, as the loader takes it.
        {"UPDATE Statistics SET PreferredLanguage = -2", ""},
        {"UPDATE Statistics SET CurrentTutorialStep = 0, Completed = 1, ComicCompleted = 1, IsMusicMuted = 1", ""},
        {"UPDATE CurrentEquipment SET LineLength = -1500, HookCapacity = 21, HookId = 20, ShipId = 5", ""},
        {"UPDATE CurrentEquipment SET LineLength = 0, HookCapacity = 0", ""},
        {"INSERT INTO CurrentEquipment VALUES (2, NULL, NULL, NULL, NULL)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TearDown();
        SetUp();
        Seeded(DatabaseFile());
        RunSql(DatabaseFile(), c.change);
        // Read after the change, so this is the damaged content that must turn up unaltered under
        // the kept name.
        const std::string before = ReadBytes(DatabaseFile());

        CheckOnFirstFrame();

        if (c.problem.empty()) {
            EXPECT_EQ(log.Entries(), std::vector<Entry>{});
            EXPECT_EQ(ReadBytes(DatabaseFile()), before);
        } else {
            // One bad value gives one warning with the column, followed by the same two lines as
            // for other damage.
            EXPECT_EQ(log.Entries(),
                      (std::vector<Entry>{
                          {Level::Warning, "Database file has a bad value: " + c.problem + ". Re-initializing..."},
                          kCorrupted,
                          KeptAs(BrokenFile())}));
            EXPECT_EQ(ReadBytes(BrokenFile()), before);
            EXPECT_TRUE(HoldsSeed(DatabaseFile()));
        }
        // Holds for both branches: a kept file and a rebuilt one each count as a finished check.
        EXPECT_TRUE(DatabaseManager::IsInitialized());
    }
}

// ---- what is at the file's or the journal's name is not a file --------------------------------

TEST_F(DatabaseStartupCheckTest, AFifoAtTheFilesNameIsKeptAsideUnreadAndAFreshSaveBegins) {
    // Opening a FIFO for reading normally blocks until a writer appears. The check must tell its
    // type from the name alone, or the start, and this test, would hang.
    ASSERT_EQ(::mkfifo(DatabaseFile().c_str(), 0600), 0);
    CheckOnFirstFrame();
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{FailedToOpen("the path holds a FIFO, not a file"), kCorrupted,
                                                 KeptAs(BrokenFile())}));
    // The kept name is itself a FIFO, so the object was renamed and not read into a new file.
    EXPECT_TRUE(fs::is_fifo(BrokenFile()));
    EXPECT_TRUE(HoldsSeed(DatabaseFile()));
}

// SQLite looks for a rollback journal beside the database and would trip over something there that
// it cannot read as a file. The obstacle is moved away and the sound database stays, because
// rebuilding would throw away the player's progress.
TEST_F(DatabaseStartupCheckTest, WhatIsNoFileAtTheJournalsNameIsKeptAsideAndTheProgressStays) {
    struct Case {
        const char* name;
        std::function<void(const std::string& journal)> make;
        // The words the log line uses for the obstacle. For a link they describe what it leads to,
        // so a link to a FIFO is reported as "a FIFO".
        const char* is;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const std::string& journal) { ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0); }, "a FIFO"},
        {"a folder", [](const std::string& journal) { fs::create_directories(journal + "/inside"); }, "a folder"},
        {"a link to a FIFO",
         [](const std::string& journal) {
             ASSERT_EQ(::mkfifo((journal + "-target").c_str(), 0600), 0);
             fs::create_symlink(journal + "-target", journal);
         },
         "a FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Seeded(DatabaseFile());
        // 640 is the progress to look for after the check.
        RunSql(DatabaseFile(), "UPDATE Statistics SET UserMoney = 640");
        const std::string journal = DatabaseFile() + "-journal";
        c.make(journal);

        CheckOnFirstFrame();

        // The suffix follows the journal's full name, giving "-journal.broken", which differs from
        // the name a journal gets when it moves along with a broken database.
        const std::string kept = journal + ".broken";
        EXPECT_EQ(log.Entries(), (std::vector<Entry>{{Level::Warning, "The database journal is " + std::string(c.is) +
                                                                          ", not a file, and was kept as " + kept}}));
        // symlink_status checks the names themselves, so for the link case the link has to have
        // moved, whatever became of its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
        EXPECT_FALSE(fs::exists(BrokenFile()));
        EXPECT_EQ(manager->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 640.0f);
        // Only the link case makes this target; for the others remove finds nothing and returns
        // false without throwing.
        fs::remove(journal + "-target");
    }
}

TEST_F(DatabaseStartupCheckTest, AKeptFileKeepsItsProgress) {
    Seeded(DatabaseFile());
    // 1234.5 has an exact binary form, so it survives the trip through a 32-bit float and can be
    // compared with EXPECT_EQ.
    RunSql(DatabaseFile(), "UPDATE Statistics SET UserMoney = 1234.5");
    CheckOnFirstFrame();
    EXPECT_EQ(manager->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 1234.5f);
}

TEST_F(DatabaseStartupCheckTest, ARebuildThatFailsOnceIsTriedOnceMore) {
    int failures = 0;
    DatabaseManager::afterRebuildStatementForTests = [&](const std::string& statement) {
        // The counter moves only when the statement matches. At the first match it is 0, so the
        // rebuild fails and the counter becomes 1; at the second match 1 == 0 is false and the
        // retry runs through. The hook is static and refers to this local counter, so it must not
        // run after the test returns.
        if (IsStatisticsInsert(statement) && failures++ == 0) throw std::runtime_error("disk full");
    };
    CheckOnFirstFrame();
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{kMissing, CheckError("disk full"), kRetry}));
    EXPECT_TRUE(DatabaseManager::IsInitialized());
    EXPECT_TRUE(HoldsSeed(DatabaseFile()));
    // There was no player's file to begin with, and what a failed rebuild leaves is not worth
    // keeping.
    EXPECT_FALSE(fs::exists(BrokenFile()));
}

// The broken file has to be moved aside before the first rebuild starts. If the retry handled the
// leftovers as it does a player's file, they would appear among the kept files, or the original
// would be lost.
TEST_F(DatabaseStartupCheckTest, AFailedRebuildOfABrokenFileStillKeepsThePlayersFileAside) {
    const std::string original = RandomBytes();
    WriteBytes(DatabaseFile(), original);
    int failures = 0;
    DatabaseManager::afterRebuildStatementForTests = [&](const std::string& statement) {
        if (IsStatisticsInsert(statement) && failures++ == 0) throw std::runtime_error("disk full");
    };
    CheckOnFirstFrame();
    // The kept name is logged once, before the failure, so the retry adds no second kept file.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{FailedToOpen("file is not a database"), kCorrupted,
                                                 KeptAs(BrokenFile()), CheckError("disk full"), kRetry}));
    EXPECT_TRUE(HoldsSeed(DatabaseFile()));
    // What the failed rebuild left was removed; the player's file is the one kept.
    EXPECT_EQ(ReadBytes(BrokenFile()), original);
}

// The hook throws on both attempts. The second exception is not caught by the check, so it leaves
// Start and appears as the engine's own error line.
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
    // Further frames must stay silent: a failed check is not repeated frame after frame.
    Frames(3);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(DatabaseManager::IsInitialized());
}

TEST_F(DatabaseStartupCheckTest, AManagerMadeAfterTheFlagWasRaisedNeverChecks) {
    auto first = StartDatabase();
    // Empties the table after the first check has passed. A second check would report this and
    // rebuild, so its silence is easy to tell apart.
    RunSql(DatabaseFile(), "DELETE FROM Statistics");
    Destroy(first->gameObject());
    // The frame carries out the destruction, so that the next Instance call makes a new manager.
    Frames(1);
    log.Clear();
    auto second = DatabaseManager::Instance();
    ASSERT_NE(second, first);
    Frames(2);
    // Only the connection string: the empty table would have made a check rebuild the file.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{Level::Info, second->dbName()}}));
    // Still 0 rows: the file was neither repaired nor replaced.
    EXPECT_EQ(Count(DatabaseFile(), "Statistics"), 0);
}

// ---- the rebuild runs in one transaction ------------------------------------------------------

TEST_F(DatabaseStartupCheckTest, AFailedRebuildLeavesNoHalfSeededFile) {
    manager = DatabaseManager::Instance();
    DatabaseManager::afterRebuildStatementForTests = [](const std::string& statement) {
        if (IsStatisticsInsert(statement)) throw std::runtime_error("disk full");
    };
    // Calls the rebuild directly, without the check around it, so there is no retry and the
    // exception reaches the test.
    EXPECT_THROW(manager->InitializeDatabase(manager->dbName()), std::runtime_error);
    // The tables were created before the failing insert, so finding none shows that their creation
    // was rolled back too and not just the rows.
    EXPECT_EQ(TableCount(DatabaseFile()), 0);
}

TEST_F(DatabaseStartupCheckTest, AStartKilledInsideTheRebuildIsRebuiltOnTheNextStart) {
    manager = DatabaseManager::Instance();
    // The statement runs in a child process, so its exit leaves the test running and the hook set
    // there does not exist here. _exit skips destructors, so the transaction is neither committed
    // nor rolled back, much as if the game had been killed. If the hook were never reached, the
    // child would not exit with 0 and the test would fail.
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
    // The manager made before the child ran has not had its first frame yet, so its check happens
    // here, on the file the child left.
    Frames(1);
    // Rolled back, the file is empty again: nothing worth keeping.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{kCorrupted, kEmptyRemoved}));
    EXPECT_TRUE(HoldsSeed(DatabaseFile()));
    // A journal left behind could be applied to the new database on a later open and undo it, so
    // it must be gone.
    EXPECT_FALSE(fs::exists(DatabaseFile() + "-journal"));
    EXPECT_FALSE(fs::exists(BrokenFile()));
}

// ---- a broken file is kept aside --------------------------------------------------------------

TEST_F(DatabaseStartupCheckTest, AKeptFileIsNeverOverwrittenAndTheNextFreeNameIsTaken) {
    struct Case {
        const char* name;
        // What is at the kept names already; the check must leave it all as it was.
        std::function<void()> occupy;
        // The name the new broken file must get, given what already occupies the others.
        std::string keptAs;
    };
    // The first kept file has no number and the next ones get ".2" and ".3". These paths are
    // worked out once, so the loop relies on SetUp giving the same data folder path each time.
    const std::string second = BrokenFile() + ".2", third = BrokenFile() + ".3";
    // A name counts as taken if something sits there or at its "-journal" name. The lone journal
    // shows why: a database moved next to it would be paired with a journal that is not its own. A
    // dangling link also takes its name, although exists would report nothing there.
    const std::vector<Case> cases = {
        {"an older kept file with its journal",
         [] {
             WriteBytes(BrokenFile(), "an older broken file");
             WriteBytes(BrokenFile() + "-journal", "its journal");
         },
         second},
        {"a directory at the first name", [] { fs::create_directory(BrokenFile()); }, second},
        {"a lone journal at the first name", [] { WriteBytes(BrokenFile() + "-journal", "stale"); }, second},
        {"the first name taken, a dangling link at the second",
         [&] {
             WriteBytes(BrokenFile(), "first");
             fs::create_symlink(TestDataFolder::Path() + "/nowhere", second);
         },
         third},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.occupy();
        // Collected before the broken database is written, so it holds what must stay untouched.
        // Folders and dangling links are not regular files and are left out.
        std::vector<std::pair<std::string, std::string>> before;
        for (const auto& entry : fs::directory_iterator(TestDataFolder::Path()))
            if (entry.is_regular_file()) before.emplace_back(entry.path().string(), ReadBytes(entry.path().string()));
        const std::string original = RandomBytes();
        WriteBytes(DatabaseFile(), original);
        // Empty, so SQLite has nothing to roll back from it, yet it still belongs to the database
        // and has to move with it.
        WriteBytes(DatabaseFile() + "-journal", "");

        CheckOnFirstFrame();

        EXPECT_EQ(log.Entries(),
                  (std::vector<Entry>{FailedToOpen("file is not a database"), kCorrupted, KeptAs(c.keptAs)}));
        // SQLite finds a journal by adding "-journal" to the database's path, so the two must be
        // kept under matching names.
        EXPECT_EQ(ReadBytes(c.keptAs), original);
        // The journal goes with its file.
        EXPECT_TRUE(fs::exists(c.keptAs + "-journal"));
        for (const auto& [path, bytes] : before) EXPECT_EQ(ReadBytes(path), bytes) << path;
        EXPECT_TRUE(HoldsSeed(DatabaseFile()));
        EXPECT_TRUE(DatabaseManager::IsInitialized());
    }
}

// Repeats whole starts without clearing the folder, so the kept names have to count upwards: the
// first start takes the plain name, the third takes ".3".
TEST_F(DatabaseStartupCheckTest, EachFailedStartKeepsItsOwnFile) {
    for (int start = 1; start <= 3; ++start) {
        WriteBytes(DatabaseFile(), "broken " + std::to_string(start));
        // A start of its own: a fresh manager and the flag down.
        Destroy(DatabaseManager::CreateAndCheckAtStartup()->gameObject());
        Frames(1);
        // The flag stays raised after a finished check and would make the next start skip its own,
        // so it is put down here.
        DatabaseManager::ResetStaticStateForTests();
    }
    EXPECT_EQ(ReadBytes(BrokenFile()), "broken 1");
    EXPECT_EQ(ReadBytes(BrokenFile() + ".2"), "broken 2");
    EXPECT_EQ(ReadBytes(BrokenFile() + ".3"), "broken 3");
}

// ---- a file held by another program is not broken ---------------------------------------------

class LockedFileTest : public DatabaseStartupCheckTest {
protected:
    void SetUp() override {
        DatabaseStartupCheckTest::SetUp();
        // With 1 ms a statement on a locked file gives up almost at once, instead of holding up
        // the tests for the game's normal waiting time.
        DatabaseManager::busyTimeoutMs = 1;
    }
    void TearDown() override {
        // The timeout is static, so without this later tests in the same process would run with 1
        // ms.
        DatabaseManager::busyTimeoutMs = DatabaseManager::kBusyTimeoutMs;
        DatabaseStartupCheckTest::TearDown();
    }
};

TEST_F(LockedFileTest, ALockedFileIsLeftUntouchedAndTheStartSaysItIsInUse) {
    struct Case {
        const char* name;
        const char* lock;
    };
    // An exclusive lock keeps even the probes out; a writer's reserved lock lets them read.
    for (const Case& c : {Case{"exclusive lock", "BEGIN EXCLUSIVE"},
                          Case{"reserved lock", "BEGIN IMMEDIATE; UPDATE Statistics SET UserMoney = 9"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Seeded(DatabaseFile());
        RunSql(DatabaseFile(), "UPDATE Statistics SET UserMoney = 77");
        // Read before the other connection takes its lock, as the state to compare with after it
        // has let go.
        const std::string before = ReadBytes(DatabaseFile());
        {
            // The lock lasts as long as this object. Closing the connection at the end of the
            // block rolls back its open transaction, so the 9 written under the reserved lock
            // never reaches the saved progress and 77 remains.
            SQLite::Database other(DatabaseFile(), SQLite::OPEN_READWRITE);
            other.exec(c.lock);
            try {
                DatabaseManager::CreateAndCheckAtStartup();
                ADD_FAILURE() << "the start went on";
            } catch (const SaveProblem& problem) {
                // The message has to give both the reason and the folder, so the player knows what
                // to close and where the save lies.
                EXPECT_NE(std::string(problem.what()).find("in use by another program"), std::string::npos);
                EXPECT_NE(std::string(problem.what()).find(TestDataFolder::Path()), std::string::npos);
            }
            EXPECT_FALSE(DatabaseManager::IsInitialized());
            // This fragment is part of the line logged when a file is given up as corrupted, so
            // its absence shows that the lock was not mistaken for damage.
            EXPECT_FALSE(log.ContainsFragment(Level::Info, "re-initializing"));
        }
        EXPECT_EQ(ReadBytes(DatabaseFile()), before);
        EXPECT_FALSE(fs::exists(BrokenFile()));

        // Once the other program lets go, the next start keeps the progress.
        DatabaseManager::ResetStaticStateForTests();
        // Runs the check directly on a new manager, without waiting for a frame.
        DatabaseManager::Instance()->RunStartupCheck();
        EXPECT_TRUE(DatabaseManager::IsInitialized());
        EXPECT_EQ(DatabaseManager::Instance()->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 77.0f);
    }
}

TEST_F(LockedFileTest, TheQueryHelpersWaitForALockOnlyAsLongAsTheTimeout) {
    auto manager = StartDatabase();
    SQLite::Database other(DatabaseFile(), SQLite::OPEN_READWRITE);
    // An exclusive lock in the default journal mode keeps out other readers and writers alike.
    other.exec("BEGIN EXCLUSIVE");
    try {
        manager->ExecuteQuery("UPDATE Statistics SET UserMoney = 1");
        ADD_FAILURE() << "wrote through an exclusive lock";
    } catch (const SQLite::Exception& e) {
        // SQLite may report an extended code that holds the plain one in its low byte. For
        // example, SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF = 5, which is SQLITE_BUSY.
        EXPECT_EQ(e.getErrorCode() & 0xFF, SQLITE_BUSY);
    }
    // Once the lock is released the same statement works through the same manager, so a timeout
    // leaves it usable.
    other.exec("ROLLBACK");
    manager->ExecuteQuery("UPDATE Statistics SET UserMoney = 1");
    EXPECT_EQ(manager->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 1.0f);
}

// ---- a save that cannot be made is said -------------------------------------------------------

TEST_F(DatabaseStartupCheckTest, ASaveThatCannotBeMadeStopsTheStartNamingTheFolder) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // Becomes a regular file in the second case, and no folder can be created below a regular
    // file. The lambda holds it by reference, so it must be declared outside the loop.
    const std::string blocked = TestDataFolder::Path() + "/blocked";
    const std::vector<Case> cases = {
        {"both rebuilds fail",
         [] {
             DatabaseManager::afterRebuildStatementForTests = [](const std::string& statement) {
                 if (IsStatisticsInsert(statement)) throw std::runtime_error("disk full");
             };
         }},
        {"the save folder lies under a regular file",
         [&] {
             WriteBytes(blocked, "x");
             ::setenv("FISHING_DATA_DIR", (blocked + "/save").c_str(), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.prepare();
        try {
            DatabaseManager::CreateAndCheckAtStartup();
            ADD_FAILURE() << "the start went on";
        } catch (const SaveProblem& problem) {
            EXPECT_NE(std::string(problem.what()).find("cannot be made or written"), std::string::npos)
                << problem.what();
        }
        EXPECT_FALSE(DatabaseManager::IsInitialized());
        // With an error_code, remove_all reports trouble there instead of throwing. In the first
        // case the path does not exist and nothing is removed.
        std::error_code ignored;
        fs::remove_all(blocked, ignored);
    }
}

// ---- what the player may not touch, tried as an ordinary user ---------------------------------

TEST_F(DatabaseStartupCheckTest, WhatThePlayerMayNotWriteOrOpenStopsTheStartAndIsLeftAsItWas) {
    struct Case {
        const char* name;
        // Run by the test as it is (root in CI): makes the files, and gives the player's to the player.
        std::function<void(const fs::path& folder)> prepare;
        // Run as the player, just before the start.
        std::function<void()> beforeStart;
        std::string says;
        // The file the message must name; the folder when empty.
        std::string names;
    };
    // Ownership is handed over last, so in the cases built on this the player starts with a sound
    // file of their own and only the later restriction stands in the way.
    const auto seeded = [](const fs::path& folder) {
        Seeded((folder / "dorv-fishing.db").string());
        RunSql((folder / "dorv-fishing.db").string(), "UPDATE Statistics SET UserMoney = 321");
        AsUnprivilegedUser::GiveToPlayer(folder / "dorv-fishing.db");
    };
    // Leaves reading and entering but no writing, mode 0555. In such a folder files can be listed
    // and opened, but none can be created, renamed or removed.
    const auto readOnly = [](const fs::path& path) {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    };
    const std::string cannotWrite = "cannot be made or written", cannotOpen = "cannot be opened (Permission denied)";
    const std::vector<Case> cases = {
        {"a save folder that refuses writes, with no file yet", [&](const fs::path& folder) { readOnly(folder); },
         [] {}, cannotWrite, ""},
        {"a sound file in a folder that refuses writes",
         [&](const fs::path& folder) {
             // The file itself is writable here, but SQLite must create its journal beside it
             // before changing anything, so a folder without write permission is enough to stop a
             // save.
             seeded(folder);
             readOnly(folder);
         },
         [] {}, cannotWrite, ""},
        {"a sound file on a full disk", seeded,
         [] {
             // Not one more byte may be written: what a full disk says.
             ::signal(SIGXFSZ, SIG_IGN);
             // With the signal ignored, a write beyond the limit returns an error instead of
             // ending the process, so the start can report it. The hard limit is zero too, which
             // an ordinary user cannot raise again.
             const rlimit none{0, 0};
             ::setrlimit(RLIMIT_FSIZE, &none);
         },
         cannotWrite, ""},
        {"a file the player may not read",
         [&](const fs::path& folder) {
             seeded(folder);
             // Set after seeding, because the file has to be filled while it can still be opened.
             fs::permissions(folder / "dorv-fishing.db", fs::perms::none);
         },
         [] {}, cannotOpen, "dorv-fishing.db"},
        {"a file the player may read but not write",
         [&](const fs::path& folder) {
             seeded(folder);
             // The probes could read this file, but the game could not save progress to it, so the
             // start must stop instead of going on without saving.
             fs::permissions(folder / "dorv-fishing.db",
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         [] {}, cannotOpen, "dorv-fishing.db"},
        {"a hot journal of another user",
         [&](const fs::path& folder) {
             seeded(folder);
             // An empty journal would be ignored, so this one has content. SQLite would have to
             // read it before trusting the database, which is why the message must name the
             // journal and not the database file.
             WriteBytes((folder / "dorv-fishing.db-journal").string(), std::string(4096, '\x7f'));
             // Another user's, where there is one to stand for; the player's, unreadable, elsewhere.
             fs::permissions(folder / "dorv-fishing.db-journal", AsUnprivilegedUser::IsRoot()
                                                                     ? fs::perms::owner_read | fs::perms::owner_write
                                                                     : fs::perms::none);
         },
         [] {}, cannotOpen, "dorv-fishing.db-journal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder save;
        // A subfolder is used so that its permissions can be taken away without touching the
        // temporary folder itself.
        const fs::path folder = save.path() / "save";
        fs::create_directories(folder);
        // Comes before prepare, so that the restrictions of the case are the last thing applied.
        AsUnprivilegedUser::GiveToPlayer(folder);
        c.prepare(folder);
        std::vector<std::pair<std::string, std::string>> before;
        for (const auto& entry : fs::directory_iterator(folder))
            before.emplace_back(entry.path().string(), ReadBytes(entry.path().string()));

        AsUnprivilegedUser::Run([&] {
            ::setenv("FISHING_DATA_DIR", folder.c_str(), 1);
            // Puts the initialized flag down, so that this start really checks.
            DatabaseManager::ResetStaticStateForTests();
            c.beforeStart();
            try {
                DatabaseManager::CreateAndCheckAtStartup();
                ADD_FAILURE() << "the start went on";
            } catch (const SaveProblem& problem) {
                const std::string message = problem.what();
                EXPECT_NE(message.find(c.says), std::string::npos) << message;
                // The quotes make the match exact: the folder in quotes is not found inside a
                // longer path such as that of the database file, so naming the wrong one fails.
                const std::string named = c.names.empty() ? folder.string() : (folder / c.names).string();
                EXPECT_NE(message.find("\"" + named + "\""), std::string::npos) << message;
            }
            EXPECT_FALSE(DatabaseManager::IsInitialized());
        });

        // Nothing was moved, kept aside or rebuilt: mending the permissions is all it takes.
        std::vector<std::pair<std::string, std::string>> after;
        for (const auto& entry : fs::directory_iterator(folder))
            after.emplace_back(entry.path().string(), ReadBytes(entry.path().string()));
        // Compares names as well as bytes, so a new ".broken" file or a leftover journal would
        // fail here just like a changed database.
        EXPECT_EQ(after, before);
        // Removing files needs write permission on their folder, so it is given back before the
        // temporary folder is cleaned up at the end of the pass.
        fs::permissions(folder, fs::perms::owner_all);
    }
}
