/*
 * Fills a save with progress through the repositories, loads the main scene on it, resets it
 * through the buttons of the settings and compares everything with the defaults. The stored rows
 * and the copies in StateNameController are checked separately, because a reset that cleared only
 * the database would leave the old money and equipment in memory. No frame is run after Yes is
 * pressed, so all of it has to be done when the click returns.
 */
#include "Core/Configuration/RestartController.h"
#include "Core/Tutorial/TutorialManager.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/HookRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "engine/ui/Button.h"
#include "support/MainSceneFixture.h"

using namespace Assets::Scripts::DAL::Repositories;

namespace {
class RestartControllerTest : public MainSceneFixture {};
}  // namespace

TEST_F(RestartControllerTest, AResetRestoresEveryDefaultAtOnceAndMemoryFollows) {
    auto& stats = StatisticsRepository::Instance();
    auto& equipment = CurrentEquipmentRepository::Instance();
    // The values set here differ from the defaults expected below, for example ship 3 against 1
    // and language 1 against -1, so one that the reset missed would show.
    stats.UpdateUserMoney(5000.0f);
    stats.SetMusicMuted();
    stats.SetPreferredLanguage(1);
    ShipRepository::Instance().BuyShip(3);
    HookRepository::Instance().BuyHook(4);
    equipment.UpdateShipSelected(3);
    equipment.UpdateHookSelected(4);
    equipment.UpdateHookCapacity(6);
    FishRepository::Instance().UpdateFishCount(1, 4);
    FishRepository::Instance().UpdateWasCaught(1);
    TreasureRepository::Instance().UpdateWasFound(1);
    LoadScene();
    Step();
    // Proves that the old money did reach memory. Without this, the zero expected at the end could
    // simply never have changed.
    ASSERT_EQ(StateNameController::userMoney, 5000.0f);

    // From the settings: the reset button asks, Yes resets.
    Named("ResetButton")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(Named("ResetQuestion")->activeSelf());
    Named("ResetQuestion")->transform().Find("Box/Yes")->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Named("ResetQuestion")->activeSelf());

    EXPECT_EQ(stats.GetUserMoney(), 0.0f);
    EXPECT_FALSE(stats.GetIsMusicMuted());
    // A stored -1 means that no language has been chosen yet.
    EXPECT_EQ(stats.GetPreferredLanguage(), -1);
    EXPECT_FALSE(stats.GetComicCompleted());
    EXPECT_EQ(equipment.GetShipId(), 1);
    EXPECT_EQ(equipment.GetHookId(), 1);
    EXPECT_EQ(equipment.GetHookCapacity(), 1);
    EXPECT_FLOAT_EQ(equipment.GetLineLength(), -75.0f);
    EXPECT_TRUE(FishRepository::Instance().GetFishCaught().empty());
    EXPECT_TRUE(TreasureRepository::Instance().GetTreasuresCaught().empty());
    // IsBought adds 0 or 1, so the sums count the owned rows. A total of 2 would mean a bought
    // ship or hook survived, and 0 that the starting one was lost too.
    int ownedShips = 0, ownedHooks = 0;
    for (auto& ship : ShipRepository::Instance().GetShips()) ownedShips += ship->IsBought;
    for (auto& hook : HookRepository::Instance().GetHooks()) ownedHooks += hook->IsBought;
    EXPECT_EQ(ownedShips, 1);
    EXPECT_EQ(ownedHooks, 1);
    EXPECT_EQ(TutorialManager::Instance->CurrentStep, 1);
    EXPECT_FALSE(TutorialManager::Instance->IsTutorialCompleted);

    // What memory held of the old progress is gone too: the old money can no longer be spent.
    EXPECT_EQ(StateNameController::userMoney, 0.0f);
    EXPECT_EQ(StateNameController::boatType, 1);
    EXPECT_EQ(StateNameController::hookType, 1);
    EXPECT_EQ(StateNameController::hookCapacity, 1);
    EXPECT_EQ(Named("userMoney")->GetComponent<Text>()->text(), "0 $");
}
