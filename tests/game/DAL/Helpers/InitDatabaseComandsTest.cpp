/*
 * Starts the game's database through the fixture, then queries the same file over a second, direct
 * SQLite connection. The checks compare single values with the seed, or count the rows that break
 * a rule and expect none. Tests may write to the file. The rebuild test closes its own connection
 * before it runs the manager again. The last test looks only at the batch text and the order of
 * its statements.
 */
#include "DAL/DatabaseManager.h"
#include "DAL/Helpers/InitDatabaseComands.h"
#include "support/DatabaseFixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Assets::Scripts::DAL::Helpers::InitDatabaseComands;

// What the rebuild batch leaves in a new file, read past the game's own reading code.
class InitDatabaseComandsTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        StartDatabase();
        // Without OPEN_CREATE a missing file makes this throw, instead of giving the tests a new
        // empty database.
        file = std::make_unique<SQLite::Database>(DatabaseFile(), SQLite::OPEN_READWRITE);
    }
    // Undoes SetUp in reverse, so the direct connection is closed before the fixture takes down
    // its part. The reset does nothing if the pointer is already empty.
    void TearDown() override {
        file.reset();
        DatabaseFixture::TearDown();
    }
    // These helpers return the first column of the first row and throw if there is no row. An SQL
    // NULL comes back as 0, 0.0 or an empty string, so a zero alone doesn't prove that a value is
    // stored.
    int Int(const std::string& sql) { return file->execAndGet(sql).getInt(); }
    double Real(const std::string& sql) { return file->execAndGet(sql).getDouble(); }
    std::string Text(const std::string& sql) { return file->execAndGet(sql).getString(); }
    std::unique_ptr<SQLite::Database> file;
};

TEST_F(InitDatabaseComandsTest, EveryTableHoldsItsSeedRows) {
    struct Case {
        const char* table;
        int rows;
    };
    // Only the first element names Case. That is enough to deduce the type of the list, and the
    // other elements are converted to it.
    for (const Case& c : {Case{"Fish", 53}, {"Treasure", 12}, {"Trap", 12}, {"Effect", 6}, {"EffectType", 6},
                          {"Hooks", 20}, {"Ships", 5}, {"Statistics", 1}, {"CurrentEquipment", 1}}) {
        SCOPED_TRACE(c.table);
        const std::string table = c.table;
        EXPECT_EQ(Int("SELECT COUNT(*) FROM " + table), c.rows);
        // Ids 1..n with no gap.
        EXPECT_EQ(Int("SELECT MIN(Id) FROM " + table), 1);
        // As long as no id repeats, the three checks together rule out a gap: twelve different ids
        // between 1 and 12 must be all of them.
        EXPECT_EQ(Int("SELECT MAX(Id) FROM " + table), c.rows);
    }
}

TEST_F(InitDatabaseComandsTest, CreaturesAndTreasuresFollowTheirBaseWord) {
    // Name, picture, clip and description are one word with their endings; the final treasure aside.
    for (const char* table : {"Fish", "Treasure"}) {
        SCOPED_TRACE(table);
        // For AngelFish the row must hold AngelFishName, AngelFish.png and AngelFishDescription. A
        // NULL in one of these columns makes the condition NULL, so that row drops out and the
        // count falls short. Of the 12 treasures, the last has no clip name and is left out, which
        // gives 11.
        EXPECT_EQ(Int(std::string("SELECT COUNT(*) FROM ") + table +
                      " WHERE Name = Animation || 'Name' AND Image = Animation || '.png'"
                      " AND Description = Animation || 'Description' AND Animation <> ''"),
                  std::string(table) == "Fish" ? 53 : 11);
    }
    // The count above would still hold with rows swapped. These lines tie the words to their ids
    // at the ends of the lists.
    EXPECT_EQ(Text("SELECT Animation FROM Fish WHERE Id = 1"), "AngelFish");
    EXPECT_EQ(Text("SELECT Animation FROM Fish WHERE Id = 53"), "Oyster");
    EXPECT_EQ(Text("SELECT Animation FROM Treasure WHERE Id = 11"), "VikingHelmet");
}

TEST_F(InitDatabaseComandsTest, DepthsPricesAndSpeedsAreReals) {
    // typeof names how each single value is stored, not how its column is declared. An integer or
    // a NULL would be counted here and fail the check.
    for (const char* check :
         {"SELECT COUNT(*) FROM Fish WHERE typeof(MinDepth) <> 'real' OR typeof(MaxDepth) <> 'real' "
          "OR typeof(Price) <> 'real' OR typeof(AnimationSpeed) <> 'real'",
          "SELECT COUNT(*) FROM Treasure WHERE typeof(MinDepth) <> 'real' OR typeof(Price) <> 'real'",
          "SELECT COUNT(*) FROM Trap WHERE typeof(MinDepth) <> 'real' OR typeof(MaxDepth) <> 'real'",
          "SELECT COUNT(*) FROM Hooks WHERE typeof(Price) <> 'real'",
          "SELECT COUNT(*) FROM Ships WHERE typeof(Price) <> 'real'",
          "SELECT COUNT(*) FROM Effect WHERE typeof(Strength) <> 'real'",
          "SELECT COUNT(*) FROM CurrentEquipment WHERE typeof(LineLength) <> 'real'"}) {
        SCOPED_TRACE(check);
        EXPECT_EQ(Int(check), 0);
    }
    EXPECT_EQ(Real("SELECT MinDepth FROM Treasure WHERE Id = 10"), 200.0);
    EXPECT_EQ(Real("SELECT AnimationSpeed FROM Fish WHERE Id = 20"), 0.5);
    // Together with the line above, this makes fish 20 the only one with a speed other than 1.0.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Fish WHERE AnimationSpeed <> 1.0"), 1);
}

TEST_F(InitDatabaseComandsTest, TheFinalTreasureIsTheDeepestAndDearest) {
    EXPECT_EQ(Text("SELECT Name FROM Treasure WHERE Id = 12"), "FinalTreasure");
    EXPECT_EQ(Text("SELECT Image FROM Treasure WHERE Id = 12"), "Chest.png");
    // The result is exactly "text" only for a stored empty string. A word would follow the type
    // name, and a NULL would turn the whole joined value into NULL.
    EXPECT_EQ(Text("SELECT typeof(Animation) || Animation FROM Treasure WHERE Id = 12"), "text");
    EXPECT_EQ(Real("SELECT MinDepth FROM Treasure WHERE Id = 12"), 10000.0);
    EXPECT_EQ(Real("SELECT MaxDepth FROM Treasure WHERE Id = 12"), 10000.0);
    EXPECT_EQ(Int("SELECT Id FROM Treasure ORDER BY Price DESC LIMIT 1"), 12);
    EXPECT_EQ(Real("SELECT MAX(Price) FROM Treasure"), 120000.0);
}

TEST_F(InitDatabaseComandsTest, EffectTextsHoldOneApostropheAndEffectKHasTypeK) {
    for (int id : {2, 4, 6}) {
        SCOPED_TRACE(id);
        const std::string description = Text("SELECT Description FROM Effect WHERE Id = " + std::to_string(id));
        // An apostrophe is doubled inside an SQL literal and stored once, so a doubled one in the
        // stored text would mean it was escaped twice.
        EXPECT_NE(description.find("hook's"), std::string::npos) << description;
        EXPECT_EQ(description.find("''"), std::string::npos);
    }
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Effect WHERE EffectTypeId = Id"), 6);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Trap WHERE EffectId NOT BETWEEN 1 AND 6"), 0);
}

TEST_F(InitDatabaseComandsTest, ProgressStartsEmptyWithTheFirstHookAndBoatOwned) {
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Fish WHERE WasCaught <> 0 OR FishCount <> 0"), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Treasure WHERE WasCaught <> 0 OR TreasureCount <> 0"), 0);
    // group_concat joins the matching ids with commas, so a second owned hook would give a text
    // such as "1,2".
    EXPECT_EQ(Text("SELECT group_concat(Id) FROM Hooks WHERE IsBought = 1"), "1");
    EXPECT_EQ(Text("SELECT group_concat(Id) FROM Ships WHERE IsBought = 1"), "1");
    // Joining the columns checks the whole row at once. The real shows as 0.0, and one NULL column
    // would make the whole text empty.
    EXPECT_EQ(Text("SELECT UserMoney || ',' || TotalFish || ',' || CurrentTutorialStep || ',' || Completed || ',' || "
                   "ComicCompleted || ',' || IsMusicMuted || ',' || IsSoundEffectsMuted || ',' || PreferredLanguage "
                   "FROM Statistics"),
              "0.0,0,1,0,0,0,0,-1");
    EXPECT_EQ(Text("SELECT HookId || ',' || ShipId || ',' || LineLength || ',' || HookCapacity FROM CurrentEquipment"),
              "1,1,-75.0,1");
    // A row added without a language has none chosen either.
    file->exec("INSERT INTO Statistics (UserMoney) VALUES (0)");
    EXPECT_EQ(Int("SELECT PreferredLanguage FROM Statistics WHERE Id = 2"), -1);
}

TEST_F(InitDatabaseComandsTest, ARebuildOfAFileWithProgressGivesTheSeedAgain) {
    file->exec("UPDATE Statistics SET UserMoney = 99; UPDATE Fish SET FishCount = 3; DELETE FROM Hooks WHERE Id > 2;");
    // The direct connection must not hold the file open while the manager rebuilds it.
    file.reset();
    DatabaseManager::Instance()->InitializeDatabase(DatabaseManager::Instance()->dbName());
    file = std::make_unique<SQLite::Database>(DatabaseFile(), SQLite::OPEN_READWRITE);
    EXPECT_EQ(Real("SELECT UserMoney FROM Statistics"), 0.0);
    EXPECT_EQ(Int("SELECT SUM(FishCount) FROM Fish"), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Hooks"), 20);
    // The ids start from 1 again, as the tables were dropped with their sequence.
    EXPECT_EQ(Int("SELECT MAX(Id) FROM Fish"), 53);
}

TEST_F(InitDatabaseComandsTest, TheBatchDropsCreatesAndFillsInItsOrder) {
    const std::string& batch = InitDatabaseComands::RebuildBatch();
    // The space after "Effect " matters: without it the mark would also match the EffectType
    // insert.
    std::vector<std::string> marks = {"DROP TABLE IF EXISTS Fish;", "DROP TABLE IF EXISTS Statistics;",
                                      "CREATE TABLE IF NOT EXISTS Fish", "CREATE TABLE IF NOT EXISTS Statistics",
                                      "INSERT OR IGNORE INTO Fish", "INSERT OR IGNORE INTO EffectType",
                                      "INSERT OR IGNORE INTO Effect ", "INSERT OR IGNORE INTO Trap",
                                      "INSERT OR IGNORE INTO Ships", "INSERT OR IGNORE INTO Statistics",
                                      "INSERT OR IGNORE INTO Hooks", "INSERT OR IGNORE INTO Treasure",
                                      "INSERT OR IGNORE INTO CurrentEquipment"};
    std::size_t at = 0;
    for (const std::string& mark : marks) {
        SCOPED_TRACE(mark);
        const std::size_t found = batch.find(mark, at);
        // This has to stop the test, because the position found is where the next search starts. A
        // statement that stands only before the previous mark counts as missing.
        ASSERT_NE(found, std::string::npos);
        at = found;
    }
    // The search is case-sensitive and covers the whole batch, seed texts included.
    EXPECT_EQ(batch.find("PRAGMA"), std::string::npos);
    EXPECT_EQ(batch.find("BEGIN"), std::string::npos);
}
