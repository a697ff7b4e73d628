/*
 * Plays whole dives by touch and checks that the catch, the result panel and the stored money
 * agree. The first test steers the dive itself so that it can take pictures on the way; RoundTest
 * leaves steering to DiveUntilTheResult and follows the menu, two dives and the way back. Both
 * read the repositories after the result is shown, and rely on a save that starts without money.
 */
#include "Core/CurrentGameState.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "Scenes/MainScene.h"
#include "e2e/DiveFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/base/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <cmath>
#include <limits>
#include <string>

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::FishRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
// Whole dives in the real scene, steered by a finger as a player would.
class CatchTest : public DiveFixture {
protected:
};
}  // namespace

TEST_F(CatchTest, ADiveCatchesUntilTheHookIsFullAndTheResultIsPaidSavedAndListed) {
    ASSERT_TRUE(Screenshot::Save("hook_at_rest.png"));
    EXPECT_FLOAT_EQ(HookY(), MainScene::kHookRestY);

    StartDive();
    // Chase only moves finger 1, so that finger has to be down before the loop starts.
    input->TouchDown(1, {360.0f, 900.0f});
    Step();
    int frames = 0;
    // Time is counted at 30 frames a second, so this allows two minutes. The wait for the result
    // goes on with the same counter up to 4500: a hook filled at frame 1200 leaves 3300 frames, or
    // 110 seconds, for the haul.
    while (StateNameController::gameStarted && frames++ < 30 * 120) {
        Chase();
        Step();
    }
    ASSERT_FALSE(StateNameController::gameStarted) << "no catch filled the hook in two minutes";
    // Three is the hook capacity that the fixture writes into the save.
    EXPECT_EQ(CurrentGameState::fishesCaugth.size(), 3u);
    // Half-way up, the catch hangs under the hook.
    Step(30);
    ASSERT_TRUE(Screenshot::Save("full_hook_hauled_up.png"));
    while (!ResultShown() && frames++ < 30 * 150) Step();
    // The finger is held through the whole haul, so the result has to appear without a release.
    input->TouchUp(1, {360.0f, 900.0f});
    Step(10);
    ASSERT_TRUE(ResultShown());
    ASSERT_TRUE(Screenshot::Save("result_panel.png"));

    // Added up from the catch itself, then compared with both the panel's text and the stored
    // money. The latter equals one dive's sum only because the save began at zero.
    float sum = 0.0f;
    for (auto& fish : CurrentGameState::fishesCaugth) sum += fish->Price;
    EXPECT_EQ(Scenes::Find("CoinText")->GetComponent<Text>()->text(), "Total: " + NumberFormat::Plain(sum));
    EXPECT_FLOAT_EQ(StatisticsRepository::Instance().GetUserMoney(), sum);
    // Adds the counts rather than the rows, since one row can stand for several fish: counts of 2
    // and 1 make the three caught.
    int counted = 0;
    for (auto& row : FishRepository::Instance().GetFishCaught()) counted += row->FishCount;
    EXPECT_EQ(counted, 3);
}

namespace {
class RoundTest : public CatchTest {
protected:
    std::string MoneyShown() const { return Scenes::Find("userMoney")->GetComponent<Text>()->text(); }
};
}  // namespace

TEST_F(RoundTest, FromTheMenuThroughTwoDivesAndBackTheMoneyShownIsTheMoneyStored) {
    Step(2);
    ASSERT_TRUE(Screenshot::Save("menu.png"));
    EXPECT_EQ(MoneyShown(), "0 $");

    Tap("PlayButton");
    EXPECT_TRUE(StateNameController::gameStarted);
    EXPECT_FALSE(Scenes::Find("MainMenuPanel")) << "the menu makes way for the dive";
    DiveUntilTheResult();
    ASSERT_TRUE(ResultShown());
    // Kept so that the second dive can be shown to add to the money, not just leave it above zero.
    const float first = StatisticsRepository::Instance().GetUserMoney();
    EXPECT_GT(first, 0.0f);

    Tap("PlayAgainButton");
    EXPECT_TRUE(StateNameController::gameStarted);
    EXPECT_FALSE(ResultShown());
    EXPECT_NE(Scenes::Find("EndGameButton"), nullptr) << "the new dive can be ended by hand";
    EXPECT_TRUE(CurrentGameState::fishesCaugth.empty()) << "the last catch is gone";
    DiveUntilTheResult();
    ASSERT_TRUE(ResultShown());
    EXPECT_GT(StatisticsRepository::Instance().GetUserMoney(), first);

    Tap("MenuButton");
    EXPECT_FALSE(ResultShown());
    EXPECT_FALSE(StateNameController::playing);
    ASSERT_NE(Scenes::Find("MainMenuPanel"), nullptr);
    // The menu must show the total of both dives, formatted as the label does it, so a label left
    // at the old "0 $" fails here.
    EXPECT_EQ(MoneyShown(), NumberFormat::Plain(StatisticsRepository::Instance().GetUserMoney()) + " $");
}
