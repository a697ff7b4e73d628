/*
 * Tests the stored progress of the player: statistics, current equipment, and the hooks and ships
 * owned. The write tests bring the tables to a known state with plain SQL, call one repository
 * method, and read the result back as text over a separate read-only connection. Comparing a whole
 * row this way shows both a wrong value and a change to a column that should have stayed as it
 * was. Getters are tested on their own, including on empty tables, with a second row, and with a
 * NULL whose exception has to end up in the engine's log.
 */
#include "engine/scene/Behaviour.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/HookRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/scene/GameObject.h"
#include "support/DatabaseFixture.h"

#include <SQLiteCpp/Database.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Assets::Scripts::DAL;
using namespace Assets::Scripts::DAL::Repositories;
using Level = LogCapture::Level;

namespace {
// A component that reads the money on its first frame, as the main menu does.
class MoneyReader : public Behaviour {
public:
    // Stays at -1 when Start fails before the assignment, which the test of the logged exception
    // relies on. A successful read of an empty account would give 0, so the two can be told apart.
    float money = -1.0f;
    void Start() override { money = StatisticsRepository::Instance().GetUserMoney(); }
};

// These short names capture nothing and fetch the shared object at each call, so the lambdas in
// the case tables can use them freely.
StatisticsRepository& statistics() { return StatisticsRepository::Instance(); }
CurrentEquipmentRepository& equipment() { return CurrentEquipmentRepository::Instance(); }
HookRepository& hooks() { return HookRepository::Instance(); }
ShipRepository& ships() { return ShipRepository::Instance(); }

// The whole stored row, so a statement that changes a column it should not is caught too.
constexpr const char* kStatisticsRow =
    "SELECT UserMoney || ',' || TotalFish || ',' || CurrentTutorialStep || ',' || Completed || ',' || "
    "ComicCompleted || ',' || IsMusicMuted || ',' || IsSoundEffectsMuted || ',' || PreferredLanguage "
    "FROM Statistics WHERE Id = 1";
// Joins the columns into one text, such as "1,1,-75.0,1". Real columns print with a decimal point,
// which is why the length reads -75.0. In SQL a NULL in any part makes the whole result NULL, so
// all the joined columns must hold a value.
constexpr const char* kEquipmentRow =
    "SELECT HookId || ',' || ShipId || ',' || LineLength || ',' || HookCapacity FROM CurrentEquipment WHERE Id = 1";

// The starting row for writes that raise a value or switch something on. It reads back as
// "0.0,0,1,0,0,0,0,-1". Without a WHERE the statement applies to every row of the table.
constexpr const char* kSeedStatistics =
    "UPDATE Statistics SET UserMoney = 0, TotalFish = 0, CurrentTutorialStep = 1, Completed = 0, ComicCompleted = 0,"
    " IsMusicMuted = 0, IsSoundEffectsMuted = 0, PreferredLanguage = -1";
// Every value away from the seed.
constexpr const char* kPlayedStatistics =
    "UPDATE Statistics SET UserMoney = 1000, TotalFish = 3, CurrentTutorialStep = 4, Completed = 1, ComicCompleted = 1,"
    " IsMusicMuted = 1, IsSoundEffectsMuted = 1, PreferredLanguage = 2";
}  // namespace

class ProgressRepositoriesTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db = StartDatabase();
    }
    // Reads the file past the game's reading code.
    static std::string Stored(const std::string& sql) {
        // Opened for each call and closed on return, so this connection holds no lock while the
        // game's code writes. The text is copied out before the statement behind it is gone.
        SQLite::Database file(DatabaseFile(), SQLite::OPEN_READONLY);
        return file.execAndGet(sql).getString();
    }
    static std::string Owned(const std::string& table) {
        // The inner query fixes the order, since group_concat by itself promises none; hooks 1, 7
        // and 20 give "1,7,20". With nothing owned, group_concat yields NULL, which is read here
        // as the empty text.
        return Stored("SELECT group_concat(Id) FROM (SELECT Id FROM " + table + " WHERE IsBought = 1 ORDER BY Id)");
    }
    std::shared_ptr<DatabaseManager> db;
};

TEST_F(ProgressRepositoriesTest, EachStatisticsWriteChangesItsOwnColumnsOnly) {
    struct Case {
        const char* name;
        const char* from;
        std::function<void()> write;
        const char* row;  // UserMoney,TotalFish,Step,Completed,Comic,Music,Effects,Language
    };
    // A write only shows if it changes something. Switching on is therefore tested from the seed
    // row, and switching off or resetting from the played row. The sums can be checked by hand:
    // 1000 - 600 = 400, and for money and fish together 1000 + 10 = 1010 and 3 + 2 = 5.
    // SetDefaultStatistics touches only the money, while ResetStatistics restores all eight
    // columns.
    const std::vector<Case> cases = {
        {"money added", kSeedStatistics, [] { statistics().UpdateUserMoney(12.5f); }, "12.5,0,1,0,0,0,0,-1"},
        {"money paid", kPlayedStatistics, [] { statistics().UpdateUserMoney(-600.0f); }, "400.0,3,4,1,1,1,1,2"},
        {"money unchanged", kPlayedStatistics, [] { statistics().UpdateUserMoney(0.0f); }, "1000.0,3,4,1,1,1,1,2"},
        {"tutorial step", kSeedStatistics, [] { statistics().UpdateCurrentTutorialStep(4); }, "0.0,0,4,0,0,0,0,-1"},
        {"next step", kPlayedStatistics, [] { statistics().IncrementCurrentTutorialStep(); }, "1000.0,3,5,1,1,1,1,2"},
        {"tutorial completed", kSeedStatistics, [] { statistics().SetTutorialCompleted(); }, "0.0,0,1,1,0,0,0,-1"},
        {"tutorial complated", kSeedStatistics, [] { statistics().SetTutorialComplated(); }, "0.0,0,1,1,0,0,0,-1"},
        {"comic completed", kSeedStatistics, [] { statistics().SetComicCompleted(); }, "0.0,0,1,0,1,0,0,-1"},
        {"music muted", kSeedStatistics, [] { statistics().SetMusicMuted(); }, "0.0,0,1,0,0,1,0,-1"},
        {"music unmuted", kPlayedStatistics, [] { statistics().SetMusicUnMuted(); }, "1000.0,3,4,1,1,0,1,2"},
        {"effects muted", kSeedStatistics, [] { statistics().SetSoundEffectsMuted(); }, "0.0,0,1,0,0,0,1,-1"},
        {"effects unmuted", kPlayedStatistics, [] { statistics().SetSoundEffectsUnMuted(); }, "1000.0,3,4,1,1,1,0,2"},
        {"language", kSeedStatistics, [] { statistics().SetPreferredLanguage(2); }, "0.0,0,1,0,0,0,0,2"},
        {"money and fish added", kPlayedStatistics, [] { statistics().UpdateUserStatistics(10.0f, 2); },
         "1010.0,5,4,1,1,1,1,2"},
        {"money only to 0", kPlayedStatistics, [] { statistics().SetDefaultStatistics(); }, "0.0,3,4,1,1,1,1,2"},
        {"full reset", kPlayedStatistics, [] { statistics().ResetStatistics(); }, "0.0,0,1,0,0,0,0,-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All eight columns are set again for each case, so no case depends on the one before it.
        db->ExecuteQuery(c.from);
        c.write();
        EXPECT_EQ(Stored(kStatisticsRow), c.row);
    }
}

TEST_F(ProgressRepositoriesTest, EachStatisticsReadGivesItsOwnColumn) {
    // Two rows that differ in every flag, so a getter reading a neighbour's column is caught.
    db->ExecuteQuery("UPDATE Statistics SET UserMoney = 12.5, CurrentTutorialStep = 4, Completed = 1, ComicCompleted = 0,"
                     " IsMusicMuted = 1, IsSoundEffectsMuted = 0, PreferredLanguage = 2");
    EXPECT_EQ(statistics().GetUserMoney(), 12.5f);
    EXPECT_EQ(statistics().GetCurrentTutorialStep(), 4);
    EXPECT_TRUE(statistics().GetTutorialCompleted());
    EXPECT_FALSE(statistics().GetComicCompleted());
    EXPECT_TRUE(statistics().GetIsMusicMuted());
    EXPECT_FALSE(statistics().GetIsSoundEffectsMuted());
    EXPECT_EQ(statistics().GetPreferredLanguage(), 2);

    // The flags went 1, 0, 1, 0 in the first row and go 0, 1, 0, 1 here. Neighbouring flags differ
    // both times, and a getter that returned a constant would fail in one of the two rounds.
    db->ExecuteQuery("UPDATE Statistics SET UserMoney = -3, CurrentTutorialStep = 7, Completed = 0, ComicCompleted = 1,"
                     " IsMusicMuted = 0, IsSoundEffectsMuted = 1, PreferredLanguage = -1");
    EXPECT_EQ(statistics().GetUserMoney(), -3.0f);
    EXPECT_EQ(statistics().GetCurrentTutorialStep(), 7);
    EXPECT_FALSE(statistics().GetTutorialCompleted());
    EXPECT_TRUE(statistics().GetComicCompleted());
    EXPECT_FALSE(statistics().GetIsMusicMuted());
    EXPECT_TRUE(statistics().GetIsSoundEffectsMuted());
    EXPECT_EQ(statistics().GetPreferredLanguage(), -1);
}

TEST_F(ProgressRepositoriesTest, EmptyProgressTablesGiveTheDefaults) {
    // Both deletions go through one call, which runs several statements in order.
    db->ExecuteQuery("DELETE FROM Statistics; DELETE FROM CurrentEquipment;");
    // The language is the one default that is not zero: -1, the same value as in the seed. The
    // tutorial step falls back to 0, although a seeded row starts at 1.
    EXPECT_EQ(statistics().GetPreferredLanguage(), -1);
    EXPECT_EQ(statistics().GetUserMoney(), 0.0f);
    EXPECT_EQ(statistics().GetCurrentTutorialStep(), 0);
    EXPECT_FALSE(statistics().GetTutorialCompleted());
    EXPECT_FALSE(statistics().GetComicCompleted());
    EXPECT_FALSE(statistics().GetIsMusicMuted());
    EXPECT_FALSE(statistics().GetIsSoundEffectsMuted());
    EXPECT_EQ(equipment().GetHookCapacity(), 0);
    EXPECT_EQ(equipment().GetLineLength(), 0.0f);
    EXPECT_EQ(equipment().GetShipId(), 0);
    EXPECT_EQ(equipment().GetHookId(), 0);
    // Writes on empty tables change nothing and are no error.
    statistics().UpdateUserMoney(5.0f);
    statistics().ResetStatistics();
    equipment().UpdateHookCapacity(3);
    equipment().SetDefaultCurrentEquipment();
    // The two counts are added up, so "0" means that none of the writes inserted a row into either
    // table.
    EXPECT_EQ(Stored("SELECT (SELECT COUNT(*) FROM Statistics) + (SELECT COUNT(*) FROM CurrentEquipment)"), "0");
}

TEST_F(ProgressRepositoriesTest, StatisticsAddressesTheLastRowAndEquipmentReadsTheFirst) {
    db->ExecuteQuery("INSERT INTO Statistics (Id, UserMoney, TotalFish, CurrentTutorialStep, Completed, ComicCompleted,"
                     " IsMusicMuted, IsSoundEffectsMuted) VALUES (5, 50, 0, 3, 0, 0, 0, 0);"
                     "INSERT INTO CurrentEquipment (Id, HookId, ShipId, LineLength, HookCapacity) VALUES (5, 2, 2, -90, 4);");
    // Of the rows 1 and 5 the one with the highest id counts, for reading and for writing: 50 + 1
    // = 51 in row 5, while row 1 keeps 0.0.
    EXPECT_EQ(statistics().GetUserMoney(), 50.0f);
    statistics().UpdateUserMoney(1.0f);
    EXPECT_EQ(Stored("SELECT group_concat(UserMoney) FROM (SELECT UserMoney FROM Statistics ORDER BY Id)"), "0.0,51.0");

    // Row 5 holds capacity 4, but the getter answers from row 1.
    EXPECT_EQ(equipment().GetHookCapacity(), 1);
    equipment().UpdateHookCapacity(7);
    EXPECT_EQ(equipment().GetHookCapacity(), 1);
    // The update went to row 5, where 4 became 7, and row 1 still holds 1; that is why the getter
    // gives the same answer before and after.
    EXPECT_EQ(Stored("SELECT group_concat(HookCapacity) FROM (SELECT HookCapacity FROM CurrentEquipment ORDER BY Id)"),
              "1,7");
}

TEST_F(ProgressRepositoriesTest, EachEquipmentWriteChangesItsOwnColumnAndTheLengthIsStoredNegative) {
    struct Case {
        const char* name;
        std::function<void()> write;
        const char* row;  // HookId,ShipId,LineLength,HookCapacity
    };
    // The sign of the given length does not matter: 100 and -100 are both stored as -100.0. A
    // length of 0 must read back as plain 0.0, and 150.5 shows that fractions are kept.
    const std::vector<Case> cases = {
        {"hook", [] { equipment().UpdateHookSelected(5); }, "5,1,-75.0,1"},
        {"ship", [] { equipment().UpdateShipSelected(3); }, "1,3,-75.0,1"},
        {"capacity", [] { equipment().UpdateHookCapacity(6); }, "1,1,-75.0,6"},
        {"length 100", [] { equipment().UpdateLineLength(100.0f); }, "1,1,-100.0,1"},
        {"length -100", [] { equipment().UpdateLineLength(-100.0f); }, "1,1,-100.0,1"},
        {"length 0", [] { equipment().UpdateLineLength(0.0f); }, "1,1,0.0,1"},
        {"length 150.5", [] { equipment().UpdateLineLength(150.5f); }, "1,1,-150.5,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the row back before each write, so the three columns a case does not touch have
        // known values.
        db->ExecuteQuery("UPDATE CurrentEquipment SET HookId = 1, ShipId = 1, LineLength = -75, HookCapacity = 1");
        c.write();
        EXPECT_EQ(Stored(kEquipmentRow), c.row);
    }
}

TEST_F(ProgressRepositoriesTest, EquipmentReadsAndItsResetPicksTheCheapest) {
    // None of these values equals the reset's result, so the getters and the reset below are both
    // tested on a real difference.
    db->ExecuteQuery("UPDATE CurrentEquipment SET HookId = 5, ShipId = 3, LineLength = -300, HookCapacity = 6");
    EXPECT_EQ(equipment().GetHookId(), 5);
    EXPECT_EQ(equipment().GetShipId(), 3);
    EXPECT_EQ(equipment().GetHookCapacity(), 6);
    EXPECT_EQ(equipment().GetLineLength(), -300.0f);

    // In the seed the cheapest hook and the cheapest ship both have id 1. Length and capacity
    // return to the fixed values -75 and 1.
    equipment().SetDefaultCurrentEquipment();
    EXPECT_EQ(Stored(kEquipmentRow), "1,1,-75.0,1");

    // By price, not by id; and the ownership flags stay as they are.
    db->ExecuteQuery("UPDATE Hooks SET Price = 10 WHERE Id = 9; UPDATE Ships SET Price = 10 WHERE Id = 4;");
    // Hook 9 and ship 4 are now the cheapest, so the same call must select them; a reset that
    // simply wrote id 1 would fail here.
    equipment().SetDefaultCurrentEquipment();
    EXPECT_EQ(Stored(kEquipmentRow), "9,4,-75.0,1");
    // Hook 9 is equipped now without being owned: the reset writes the equipment row and leaves
    // buying to the other repositories.
    EXPECT_EQ(Owned("Hooks"), "1");
    EXPECT_EQ(Owned("Ships"), "1");
}

TEST_F(ProgressRepositoriesTest, BuyingAndListing) {
    // Hook 1 and ship 1 are owned from the seed, so they appear in the lists below beside the ones
    // bought here.
    hooks().BuyHook(7);
    hooks().BuyHook(20);
    hooks().BuyHook(21);  // no such hook: nothing changes
    ships().BuyShip(5);
    EXPECT_EQ(Owned("Hooks"), "1,7,20");
    EXPECT_EQ(Owned("Ships"), "1,5");
    auto allHooks = hooks().GetHooks();
    ASSERT_EQ(allHooks.size(), 20u);
    // The list is expected in id order, with hook 7 at index 6. Its neighbour at index 7 was not
    // bought and shows that the flag is read for each row.
    EXPECT_TRUE(allHooks[6]->IsBought);
    EXPECT_FALSE(allHooks[7]->IsBought);
    auto allShips = ships().GetShips();
    ASSERT_EQ(allShips.size(), 5u);
    EXPECT_TRUE(allShips[4]->IsBought);
}

TEST_F(ProgressRepositoriesTest, TheOwnershipResetsKeepOnlyTheCheapestWithItsOwnFlag) {
    struct Case {
        const char* name;
        const char* setup;  // "T" stands for the table
        const char* owned;
    };
    // The reset takes ownership away from all but the cheapest row and never grants it. With ids 3
    // and 5 both at price 1, the lower id stays. In the last case the cheapest was not owned and
    // number 2 loses its flag, so nothing is owned afterwards.
    const std::vector<Case> cases = {
        {"all owned", "UPDATE T SET IsBought = 1", "1"},
        {"lowest id among the cheapest", "UPDATE T SET IsBought = 1; UPDATE T SET Price = 1 WHERE Id IN (5, 3)", "3"},
        {"the cheapest keeps its own flag", "UPDATE T SET IsBought = 0 WHERE Id = 1; UPDATE T SET IsBought = 1 WHERE Id = 2",
         ""},
    };
    // Hooks and ships follow the same rule, so one list of cases runs against both tables.
    const std::vector<std::pair<std::string, std::function<void()>>> resets = {
        {"Hooks", [] { hooks().SetDefaultHooks(); }}, {"Ships", [] { ships().SetShipsDefault(); }}};
    for (const auto& [table, reset] : resets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(table + ": " + c.name);
            // Initializes the database again for each case. The second case lowers prices, and the
            // third counts on id 1 being the cheapest once more.
            db->InitializeDatabase(db->dbName());
            std::string setup = c.setup;
            // The search includes the blanks around "T", so the letter inside words such as UPDATE
            // or SET is left alone. Replacing from at + 1 keeps the leading blank. The search can
            // resume at the same place, because the table's name now stands there and no longer
            // matches.
            for (std::size_t at = setup.find(" T "); at != std::string::npos; at = setup.find(" T ", at))
                setup.replace(at + 1, 1, table);
            db->ExecuteQuery(setup);
            reset();
            EXPECT_EQ(Owned(table), c.owned);
        }
    }
}

TEST_F(ProgressRepositoriesTest, AHookImageByIdOrTheEmptyText) {
    EXPECT_EQ(hooks().GetHookImageById(11), "Hookstar.png");
    // There are 20 hooks, so 21 has no row; the result is an empty text and not an exception.
    EXPECT_EQ(hooks().GetHookImageById(21), "");
}

TEST_F(ProgressRepositoriesTest, ANullInANumberColumnFailsTheReadAndTheEngineLogsIt) {
    // A NULL is not treated like a missing row: with an empty table the same getter returns 0,
    // here it throws.
    db->ExecuteQuery("UPDATE Statistics SET UserMoney = NULL");
    EXPECT_THROW(statistics().GetUserMoney(), std::invalid_argument);
    // Empties the log, so the single error expected below can only come from the frame that
    // follows.
    log.Clear();
    auto& reader = GameObject::Create("EventSystem").AddComponent<MoneyReader>();
    // The exception leaves Start during this frame. The engine has to catch and log it, otherwise
    // it would end the test here.
    Frames(1);
    EXPECT_EQ(reader.money, -1.0f);
    const auto errors = log.Texts(Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests whether the text starts with the given words.
    EXPECT_EQ(errors[0].rfind("Exception in Start of \"EventSystem\"", 0), 0u) << errors[0];
    // The message must name the column and show the rejected text, which for a NULL is empty.
    EXPECT_NE(errors[0].find("Column UserMoney: Not a number: \"\""), std::string::npos) << errors[0];
}

// The short functions at the top must return the shared objects themselves, not copies.
TEST_F(ProgressRepositoriesTest, EachRepositoryIsOneObject) {
    EXPECT_EQ(&statistics(), &StatisticsRepository::Instance());
    EXPECT_EQ(&equipment(), &CurrentEquipmentRepository::Instance());
    EXPECT_EQ(&hooks(), &HookRepository::Instance());
    EXPECT_EQ(&ships(), &ShipRepository::Instance());
}
