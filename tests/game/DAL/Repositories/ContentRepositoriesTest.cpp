/*
 * Tests the repositories for the game's content (fish, treasures, traps, effects and effect types)
 * against the rows the database is seeded with. SetUp starts a manager, the tests then read and
 * write through the shared repository objects, and db serves for what a repository does not offer,
 * such as emptying a table. The expected counts, names and ids are those of the seed, so changed
 * seed content needs matching numbers here. The last test covers lifetime: a repository must go on
 * working after the manager's scene object is destroyed.
 */
#include "DAL/Repositories/EffectRepository.h"
#include "DAL/Repositories/EffectTypeRepository.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/TrapRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "support/DatabaseFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Assets::Scripts::DAL;
using namespace Assets::Scripts::DAL::Repositories;

namespace {
// Takes any record type with a Name and keeps the order of the list, which matters because the
// result is compared as a whole.
template <typename Record>
std::vector<std::string> Names(const std::vector<std::shared_ptr<Record>>& records) {
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(record->Name);
    return names;
}

// Lets one list of cases cover three repositories with different record types. A table name other
// than "Fish" or "Treasure" goes to the traps.
std::vector<std::string> NamesAtDepth(const std::string& table, float depth) {
    if (table == "Fish") return Names(FishRepository::Instance().GetFishByDepth(depth));
    if (table == "Treasure") return Names(TreasureRepository::Instance().GetTreasureByDepth(depth));
    return Names(TrapRepository::Instance().GetTrapsByDepth(depth));
}

// Equal neighbours count as sorted, so records that share a MinDepth may stand in any order among
// themselves.
template <typename Record>
bool ByShallowestDepth(const std::vector<std::shared_ptr<Record>>& records) {
    return std::is_sorted(records.begin(), records.end(),
                          [](const auto& a, const auto& b) { return a->MinDepth < b->MinDepth; });
}
}  // namespace

class ContentRepositoriesTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db = StartDatabase();
    }
    std::shared_ptr<DatabaseManager> db;
};

TEST_F(ContentRepositoriesTest, ByDepthBandsHoldBothEndsOnTheSeed) {
    struct Case {
        const char* table;
        float depth;
        std::size_t count;
        std::vector<std::string> only;  // when given, exactly these names
    };
    // The depths sit on and just beside the ends of the bands. For traps, 4 finds nothing and 5
    // finds the first, then 1490 still finds twelve and 1491 none, so both ends belong to the
    // band.
    const std::vector<Case> cases = {
        {"Trap", 4, 0, {}},
        {"Trap", 5, 1, {"Broken Hook"}},
        {"Trap", 1490, 12, {}},
        // Bound as a real: a depth just past the band is not rounded back into it.
        {"Trap", 1490.5f, 0, {}},
        {"Trap", 1491, 0, {}},
        {"Treasure", 14, 0, {}},
        {"Treasure", 15, 9, {}},
        {"Treasure", 1500, 1, {"PoseidonsTridentName"}},
        {"Treasure", 1501, 0, {}},
        {"Treasure", 10000, 1, {"FinalTreasure"}},
        {"Fish", 0, 4, {}},
        {"Fish", 1600, 1, {"OgreFishName"}},
        {"Fish", 1601, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " at " + std::to_string(c.depth));
        const auto names = NamesAtDepth(c.table, c.depth);
        // The count is checked for each case; an empty name list means "names not checked", not
        // "no names expected".
        EXPECT_EQ(names.size(), c.count);
        if (!c.only.empty()) {
            EXPECT_EQ(names, c.only);
        }
    }
}

TEST_F(ContentRepositoriesTest, TheBookListsAreOrderedByShallowestDepth) {
    auto fishes = FishRepository::Instance().GetFishes();
    // ASSERT stops the test on a wrong size, so the indexing below cannot run past the end.
    ASSERT_EQ(fishes.size(), 53u);
    EXPECT_TRUE(ByShallowestDepth(fishes));
    // Four fish start at depth 0 and the fifth lies deeper, which agrees with the four found at
    // depth 0 in the band test.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fishes[i]->MinDepth, 0.0f) << i;
    EXPECT_GT(fishes[4]->MinDepth, 0.0f);

    auto treasures = TreasureRepository::Instance().GetTreasures();
    ASSERT_EQ(treasures.size(), 12u);
    EXPECT_TRUE(ByShallowestDepth(treasures));
    EXPECT_EQ(treasures.back()->Name, "FinalTreasure");
}

TEST_F(ContentRepositoriesTest, TheFinalTreasureIsTheDearestAndAbsentFromAnEmptyTable) {
    auto final = TreasureRepository::Instance().GetFinalTreasureInformation();
    ASSERT_TRUE(final);
    EXPECT_EQ(final->Id, 12);
    EXPECT_EQ(final->Name, "FinalTreasure");
    EXPECT_EQ(final->Price, 120000.0f);
    // With no rows left the result is a null pointer and not a record with default values, so a
    // caller has to check it.
    db->ExecuteQuery("DELETE FROM Treasure");
    EXPECT_FALSE(TreasureRepository::Instance().GetFinalTreasureInformation());
}

TEST_F(ContentRepositoriesTest, EffectsAndTheirTypesById) {
    auto effect = EffectRepository::Instance().GetEffectById(4);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Name, "Movement Speed Reduction");
    EXPECT_EQ(effect->Strength, 8.0f);
    // The id comes from the effect just read, so this also checks that the seeded effect points to
    // the right type.
    auto type = EffectTypeRepository::Instance().GetEffectById(effect->EffectTypeId);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->Name, "ReduceHookSpeed");
    EXPECT_EQ(type->Image, "ReduceHookSpeed.png");
    // An id without a row gives a null pointer, both past the last effect and at 0.
    EXPECT_FALSE(EffectRepository::Instance().GetEffectById(7));
    EXPECT_FALSE(EffectTypeRepository::Instance().GetEffectById(0));
    EXPECT_EQ(EffectRepository::Instance().GetAllEffects().size(), 6u);
    // Two reads of one row are two records.
    EXPECT_NE(EffectRepository::Instance().GetEffectById(4), effect);
}

TEST_F(ContentRepositoriesTest, CatchCountsAddUpAndTheResetClearsThem) {
    auto& fish = FishRepository::Instance();
    // Adding 2 twice must give 4; a call that stored the number instead of adding it would leave
    // 2.
    fish.UpdateFishCount(3, 2);
    fish.UpdateFishCount(3, 2);
    fish.UpdateFishCount(99, 5);  // no such row: nothing changes, nothing is raised
    // The caught flag and the count are written by separate calls, so a catch needs both.
    fish.UpdateWasCaught(3);
    fish.UpdateWasCaught(99);
    auto caught = fish.GetFishCaught();
    // A single entry also shows that the writes for id 99 did not create a row.
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0]->Id, 3);
    EXPECT_EQ(caught[0]->FishCount, 4);
    EXPECT_TRUE(caught[0]->WasCaught);
    fish.SetDefaultFish();
    EXPECT_TRUE(fish.GetFishCaught().empty());
    // The empty list alone would not prove that the counts were cleared, so each fish is checked
    // too.
    for (const auto& f : fish.GetFishes()) EXPECT_EQ(f->FishCount, 0) << f->Name;

    auto& treasures = TreasureRepository::Instance();
    // Two different amounts, 1 and 3, must add up to 4.
    treasures.UpdateTreasureCount(10, 1);
    treasures.UpdateTreasureCount(10, 3);
    treasures.UpdateWasFound(10);
    auto found = treasures.GetTreasuresCaught();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Name, "TitanicDoorName");
    EXPECT_EQ(found[0]->TreasureCount, 4);
    treasures.SetDefaultTreasures();
    EXPECT_TRUE(treasures.GetTreasuresCaught().empty());
    for (const auto& t : treasures.GetTreasures()) EXPECT_EQ(t->TreasureCount, 0) << t->Name;
}

// Compares addresses, so a repository returned as a copy or built anew for each call would fail.
TEST_F(ContentRepositoriesTest, EachRepositoryIsOneObject) {
    EXPECT_EQ(&FishRepository::Instance(), &FishRepository::Instance());
    EXPECT_EQ(&TreasureRepository::Instance(), &TreasureRepository::Instance());
    EXPECT_EQ(&TrapRepository::Instance(), &TrapRepository::Instance());
    EXPECT_EQ(&EffectRepository::Instance(), &EffectRepository::Instance());
    EXPECT_EQ(&EffectTypeRepository::Instance(), &EffectTypeRepository::Instance());
}

// A repository outlives the manager it was given (it lives for the whole process); reads and
// writes must still reach the file once that manager's scene object is gone.
TEST_F(ContentRepositoriesTest, RepositoriesKeepWorkingWhenTheManagersObjectIsDestroyed) {
    // Called for its side effect: the repository has to exist before the manager's object goes
    // away.
    FishRepository::Instance();
    Destroy(db->gameObject());
    // A frame is run so that the destruction takes effect; the ASSERT after it makes sure the rest
    // really runs without the object. The test's db pointer still shares ownership of the manager
    // itself.
    Frames(1);
    ASSERT_FALSE(Scenes::Find("DatabaseManager"));
    EXPECT_EQ(FishRepository::Instance().GetFishByDepth(1600).size(), 1u);
    FishRepository::Instance().UpdateFishCount(1, 1);
    auto fishes = FishRepository::Instance().GetFishes();
    // The list is ordered by depth, so the fish is searched by id and not taken from the front.
    auto first = std::find_if(fishes.begin(), fishes.end(), [](const auto& f) { return f->Id == 1; });
    ASSERT_NE(first, fishes.end());
    EXPECT_EQ((*first)->FishCount, 1);
}
