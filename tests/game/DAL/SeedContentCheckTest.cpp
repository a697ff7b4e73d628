/*
 * Compares the rows of a save's content tables with those of the seed, and checks what the game
 * does at startup when they differ. The first test edits freshly seeded files one by one and looks
 * at the list of tables reported. The second starts the database manager on such a file and
 * expects it to be kept aside, byte for byte, while a new seeded one takes its place.
 */
#include "DAL/SeedContentCheck.h"
#include "DAL/DatabaseManager.h"
#include "DAL/Helpers/InitDatabaseComands.h"
#include "DAL/Repositories/FishRepository.h"
#include "support/DatabaseFixture.h"
#include "support/LogEntryPrinting.h"
#include "support/TempFolder.h"

#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Assets::Scripts::DAL::Helpers::InitDatabaseComands;
using Assets::Scripts::DAL::Repositories::FishRepository;
using Entry = LogCapture::Entry;
using Level = LogCapture::Level;

namespace {
// Creatures of every depth, as a hand-edited save adds them: enough to show what a spawn then reads.
constexpr const char* kThreeThousandCreatures =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
    "INSERT INTO Fish (Name, Image, Animation, MinDepth, MaxDepth, WasCaught, Price, Description, FishCount, "
    "AnimationSpeed) SELECT 'Extra' || i, 'AngelFish.png', 'AngelFish', 0, 2000, 1, 5, 'x', 1, 1 FROM n;";

// Builds the full seed and then applies the edit. The connection closes on return, so callers open
// or read a finished file. Turning synchronous off skips waiting for the disk, which matters
// little for files that live as long as a test.
void Seeded(const std::string& path, const std::string& edit) {
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA synchronous = OFF;");
    db.exec(InitDatabaseComands::RebuildBatch());
    db.exec(edit);
}
}  // namespace

// Separates changes to values from changes to the set of rows. Progress, a new price and further
// Statistics rows are accepted; creatures, treasures, traps, hooks, ships or effects added or
// removed are reported. Moving trap 5 to Id 1000 leaves the number of rows as it was, so counting
// rows would not be enough to notice it.
TEST(SeedContentCheckTest, NamesEachContentTableWhoseRowsAreNotTheSeeds) {
    struct Case {
        const char* name;
        const char* edit;
        std::vector<std::string> foreign;
    };
    const Case cases[] = {
        {"the seed as it is", "", {}},
        {"progress in every table that has some",
         "UPDATE Fish SET WasCaught = 1, FishCount = 9; UPDATE Treasure SET WasCaught = 1, TreasureCount = 2;"
         "UPDATE Hooks SET IsBought = 1; UPDATE Ships SET IsBought = 1; UPDATE Statistics SET UserMoney = 99;"
         "UPDATE CurrentEquipment SET HookId = 3, LineLength = -150;",
         {}},
        // Not rows of their own: the game reads such a file as it reads the seed.
        {"a price edited by hand", "UPDATE Treasure SET Price = 1 WHERE Id = 12;", {}},
        {"more rows of progress", "INSERT INTO Statistics (Id, IsSoundEffectsMuted) VALUES (2, 0);", {}},
        {"thousands of creatures added", kThreeThousandCreatures, {"Fish"}},
        {"one treasure added",
         "INSERT INTO Treasure (Name, Image, Animation, MinDepth, MaxDepth, WasCaught, Price, Description, "
         "TreasureCount) VALUES ('Coin', 'Coin.png', '', 0, 10, 0, 1, 'x', 0);",
         {"Treasure"}},
        {"a trap in place of another", "UPDATE Trap SET Id = 1000 WHERE Id = 5;", {"Trap"}},
        {"a hook taken out", "DELETE FROM Hooks WHERE Id = 20;", {"Hooks"}},
        {"several tables, in the rebuild's order",
         "INSERT INTO Ships (Id, Name) VALUES (6, 'Raft'); INSERT INTO Effect (Id, Name) VALUES (7, 'Odd');"
         "DELETE FROM EffectType WHERE Id = 1;",
         {"EffectType", "Effect", "Ships"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a file named after it, so no edit carries over into the next one.
        const std::string path = (folder.path() / (std::string(c.name) + ".db")).string();
        Seeded(path, c.edit);
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        EXPECT_EQ(SeedContentCheck::TablesNotOfTheSeed(db), c.foreign);
    }
}

class SeedContentStartupTest : public DatabaseFixture {};

TEST_F(SeedContentStartupTest, ASaveWithAddedContentIsKeptAsideAndAFreshOneBegins) {
    // The 700 marks the player's old progress, so the final check for 0 can tell a fresh save from
    // the old one. The query adds Extra1 to Extra3000 with depths from 0 to 2000, a range that
    // includes the surface depth read below.
    Seeded(DatabaseFile(), std::string(kThreeThousandCreatures) + "UPDATE Statistics SET UserMoney = 700;");
    const std::string before = ReadBytes(DatabaseFile());

    auto manager = DatabaseManager::CreateAndCheckAtStartup();

    // The whole log is compared, so the order counts too: the reason is given before the rebuild
    // is announced, and the place of the kept file comes last.
    EXPECT_EQ(log.Entries(),
              (std::vector<Entry>{
                  {Level::Info, manager->dbName()},
                  {Level::Warning,
                   "Database file does not hold the game's own rows in the table(s) Fish. Re-initializing..."},
                  {Level::Info, "Database file is corrupted or not initialized. Deleting and re-initializing..."},
                  {Level::Warning, "The old database file was kept as " + BrokenFile()},
              }));
    // The player's file as it was, for a look or a repair by hand.
    EXPECT_EQ(ReadBytes(BrokenFile()), before);
    // A spawn at the surface reads the seed's four creatures, not three thousand more.
    EXPECT_EQ(FishRepository::Instance().GetFishByDepth(0).size(), 4u);
    EXPECT_EQ(manager->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 0.0f);
}
