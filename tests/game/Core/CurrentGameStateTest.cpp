/*
 * Checks what a dive gathers in CurrentGameState and what EndGame turns it into. The state is
 * static: catches are added to its lists within the caps, and EndGame writes them as counts, flags
 * and one money change, then updates the money in memory. Database triggers note these writes in a
 * journal table, so a test can compare the order of the statements and not only the final rows.
 * RecordStatements therefore has to be called before the writes a test wants to see.
 */
#include "Core/CurrentGameState.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "StateNameController.h"
#include "support/DatabaseFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <vector>

using Assets::Scripts::Core::CurrentGameState;
namespace Models = Assets::Scripts::DAL::Models;

namespace {
// Where a test goes on to EndGame, the id must belong to a row of the save: the update triggers
// fire per changed row, so an unknown id would leave no journal entry.
std::shared_ptr<Models::Fish> FishRecord(int id, float price) {
    auto f = std::make_shared<Models::Fish>();
    f->Id = id;
    f->Price = price;
    return f;
}
std::shared_ptr<Models::Treasure> TreasureRecord(int id, float price) {
    auto t = std::make_shared<Models::Treasure>();
    t->Id = id;
    t->Price = price;
    return t;
}
// Each call makes a new object, so two records with the same id are still different pointers. The
// test of identity depends on that.
std::shared_ptr<Models::EffectType> EffectRecord(int id) {
    auto e = std::make_shared<Models::EffectType>();
    e->Id = id;
    return e;
}

class CurrentGameStateTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        StartDatabase();
    }

    // Triggers write every catch-count, flag and money update into a journal, in statement order.
    void RecordStatements() {
        // This is a separate connection to the save's file. The triggers are stored in the file
        // itself, so they also fire for updates made through the game's own connection. The tables
        // must already exist, because CREATE TRIGGER fails without them.
        SQLite::Database db(DatabaseFile(), SQLite::OPEN_READWRITE);
        // An UPDATE OF trigger fires whenever the statement sets that column, even to the value it
        // already had, which is why a dive without a catch still leaves "money +0". Counts and
        // money are logged as new minus old, so the entries don't depend on what the save held
        // before. The cast drops any fraction of the money.
        db.exec(
            "CREATE TABLE Journal (Seq INTEGER PRIMARY KEY AUTOINCREMENT, Entry TEXT);"
            "CREATE TRIGGER FishCountLog AFTER UPDATE OF FishCount ON Fish BEGIN "
            "  INSERT INTO Journal (Entry) VALUES ('fish ' || NEW.Id || ' count +' || (NEW.FishCount - OLD.FishCount)); END;"
            "CREATE TRIGGER FishFlagLog AFTER UPDATE OF WasCaught ON Fish BEGIN "
            "  INSERT INTO Journal (Entry) VALUES ('fish ' || NEW.Id || ' caught'); END;"
            "CREATE TRIGGER TreasureCountLog AFTER UPDATE OF TreasureCount ON Treasure BEGIN "
            "  INSERT INTO Journal (Entry) VALUES ('treasure ' || NEW.Id || ' count +' || (NEW.TreasureCount - OLD.TreasureCount)); END;"
            "CREATE TRIGGER TreasureFlagLog AFTER UPDATE OF WasCaught ON Treasure BEGIN "
            "  INSERT INTO Journal (Entry) VALUES ('treasure ' || NEW.Id || ' found'); END;"
            "CREATE TRIGGER MoneyLog AFTER UPDATE OF UserMoney ON Statistics BEGIN "
            "  INSERT INTO Journal (Entry) VALUES ('money +' || CAST(NEW.UserMoney - OLD.UserMoney AS INTEGER)); END;");
    }
    std::vector<std::string> Journal() {
        SQLite::Database db(DatabaseFile(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, "SELECT Entry FROM Journal ORDER BY Seq");
        std::vector<std::string> out;
        while (q.executeStep()) out.push_back(q.getColumn(0).getString());
        return out;
    }
};
}  // namespace

TEST_F(CurrentGameStateTest, EndGameWritesCountsThenFlagsPerDistinctCatchThenTheMoney) {
    RecordStatements();
    // The cap has to be raised before the first AddFish, since a fish over the cap is left out.
    // Three are added here.
    CurrentGameState::maxFishCount = 5;
    auto a = FishRecord(1, 10), b = FishRecord(2, 25);
    CurrentGameState::AddFish(a);
    CurrentGameState::AddFish(b);
    CurrentGameState::AddFish(a);
    auto t = TreasureRecord(3, 100);
    CurrentGameState::AddTreasure(t);
    CurrentGameState::AddTreasure(t);
    StateNameController::gameStarted = true;
    // Memory starts at 7 so that the total and the gain differ: 2 x 10 + 25 + 2 x 100 = 245 is
    // earned, and 7 + 245 = 252 is held afterwards.
    StateNameController::userMoney = 7;

    CurrentGameState::EndGame();

    // Repeated catches are merged: fish 1 was added before and after fish 2, yet it gives a single
    // "+2". Each count comes directly before its own flag, fish come before treasures, and the
    // money is last.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"fish 1 count +2", "fish 1 caught", "fish 2 count +1",
                                                   "fish 2 caught", "treasure 3 count +2", "treasure 3 found",
                                                   "money +245"}));
    EXPECT_FALSE(StateNameController::gameStarted);
    EXPECT_FLOAT_EQ(CurrentGameState::obtainedMoney, 245.0f);
    EXPECT_FLOAT_EQ(StateNameController::userMoney, 252.0f);
}

TEST_F(CurrentGameStateTest, ADiveWithoutCatchWritesOnlyAZeroMoneyChange) {
    RecordStatements();
    float before = Assets::Scripts::DAL::Repositories::StatisticsRepository::Instance().GetUserMoney();
    StateNameController::userMoney = before;
    CurrentGameState::EndGame();
    // The money update is written even when nothing was earned, and no count or flag is touched.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"money +0"}));
    EXPECT_FLOAT_EQ(StateNameController::userMoney, before);
    EXPECT_FLOAT_EQ(CurrentGameState::GetCoinsAmount(), 0.0f);
}

TEST_F(CurrentGameStateTest, CapsOnCreaturesAndTraps) {
    // A cap of 0 refuses even the first fish.
    CurrentGameState::maxFishCount = 0;
    CurrentGameState::AddFish(FishRecord(1, 10));
    EXPECT_TRUE(CurrentGameState::fishesCaugth.empty());

    // Traps don't use the fish cap, which is still 0 here. They have a limit of 3, so the fourth
    // of these is refused.
    for (int i = 1; i <= 4; ++i) {
        auto trap = std::make_shared<Models::Trap>();
        trap->Id = i;
        CurrentGameState::AddTrap(trap);
    }
    EXPECT_EQ(CurrentGameState::trapsCaugth.size(), 3u);
    EXPECT_EQ(log.Texts(LogCapture::Level::Info).back(), "Trap count 3");

    // Removing from an empty list is allowed and just logs the count of 0.
    CurrentGameState::RemoveLastFish();
    EXPECT_EQ(log.Texts(LogCapture::Level::Info).back(), "Fish count 0");
}

// Nothing is added without its row, so the end of the dive never reads through a hole.
TEST_F(CurrentGameStateTest, ACatchWithoutItsRecordIsLoggedAndLeftOut) {
    RecordStatements();
    // With room for five fish, the null record can't be turned away by the cap, so the null check
    // itself is what gets tested.
    CurrentGameState::maxFishCount = 5;
    CurrentGameState::AddFish(nullptr);
    CurrentGameState::AddTreasure(nullptr);
    CurrentGameState::AddTrap(nullptr);
    EXPECT_TRUE(CurrentGameState::fishesCaugth.empty());
    EXPECT_TRUE(CurrentGameState::treasuresCaugth.empty());
    EXPECT_TRUE(CurrentGameState::trapsCaugth.empty());
    // One error for each of the three null records.
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 3u);
    CurrentGameState::EndGame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"money +0"}));
}

TEST_F(CurrentGameStateTest, EffectTypesAreToldApartByIdentityAndRaiseTheEvent) {
    int raised = 0;
    // The counter is compared after each step: two accepted records make 2, one removal makes 3
    // and the reset makes 4. Calls that change nothing must leave it alone.
    CurrentGameState::OnEffectsChanged.AddListener([&] { ++raised; });
    auto first = EffectRecord(4), second = EffectRecord(4);
    CurrentGameState::AddEffectType(first);
    CurrentGameState::AddEffectType(first);  // the same record again: nothing
    CurrentGameState::AddEffectType(second);
    CurrentGameState::AddEffectType(nullptr);
    EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 2u);
    EXPECT_EQ(raised, 2);

    CurrentGameState::RemoveEffectTypeById(9);
    EXPECT_EQ(raised, 2) << "an id not in the list raises nothing";
    // Both records carry id 4, and one call removes just the first match.
    CurrentGameState::RemoveEffectTypeById(4);
    ASSERT_EQ(CurrentGameState::activeEffectsType.size(), 1u);
    EXPECT_EQ(CurrentGameState::activeEffectsType[0], second) << "only the first of two goes";
    EXPECT_EQ(raised, 3);

    // The caps are given values of their own to show that ResetStateValues empties the catches and
    // effects but leaves the caps in place.
    CurrentGameState::maxFishCount = 3;
    CurrentGameState::maxLineLength = -120;
    CurrentGameState::AddFish(FishRecord(1, 10));
    CurrentGameState::ResetStateValues();
    EXPECT_TRUE(CurrentGameState::fishesCaugth.empty());
    EXPECT_TRUE(CurrentGameState::activeEffectsType.empty());
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(CurrentGameState::maxFishCount, 3);
    EXPECT_FLOAT_EQ(CurrentGameState::maxLineLength, -120.0f);
}

TEST_F(CurrentGameStateTest, RemoveTrapByIdTakesEveryEntryOfThatRow) {
    auto trap = std::make_shared<Models::Trap>();
    trap->Id = 2;
    auto other = std::make_shared<Models::Trap>();
    other->Id = 5;
    CurrentGameState::AddTrap(trap);
    CurrentGameState::AddTrap(other);
    // The same trap goes in twice with another between, which just fills the limit of three.
    // RemoveTrapById must take out both entries, unlike RemoveEffectTypeById, which stops at the
    // first match.
    CurrentGameState::AddTrap(trap);
    CurrentGameState::RemoveTrapById(2);
    ASSERT_EQ(CurrentGameState::trapsCaugth.size(), 1u);
    EXPECT_EQ(CurrentGameState::trapsCaugth[0], other);
}

TEST_F(CurrentGameStateTest, SetMaxInfoReadsTheSavedEquipment) {
    // Both caps come from the stored equipment: the hook capacity becomes maxFishCount and the
    // line length, a negative number, becomes maxLineLength.
    CurrentGameState::SetMaxInfo();
    EXPECT_EQ(CurrentGameState::maxFishCount, 1) << "a new save has a capacity of 1";
    EXPECT_FLOAT_EQ(CurrentGameState::maxLineLength, -75.0f);
}
