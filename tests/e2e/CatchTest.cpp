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
    // The finger follows the nearest creature below the hook, sideways, while it holds.
    void Chase() {
        GameObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (GameObject* fish : Scenes::FindAllWithTag("Fish")) {
            const glm::vec3 p = fish->transform().position();
            const float dy = HookY() - p.y;
            if (dy < -0.5f || std::abs(p.x) > 3.5f) continue;
            const float d = std::abs(dy) + std::abs(p.x - HookX());
            if (d < best) best = d, nearest = fish;
        }
        const float x = nearest ? nearest->transform().position().x : 0.0f;
        const glm::vec3 screen = camera->WorldToScreenPoint({x, HookY(), 0.0f});
        input->TouchMove(1, {screen.x, 900.0f});
    }
    bool PanelShown() const {
        GameObject* panel = Scenes::Find("GameOverPanel");
        return panel && panel->activeInHierarchy();
    }
};
}  // namespace

TEST_F(CatchTest, ADiveCatchesUntilTheHookIsFullAndTheResultIsPaidSavedAndListed) {
    ASSERT_TRUE(Screenshot::Save("hook_at_rest.png"));
    EXPECT_FLOAT_EQ(HookY(), MainScene::kHookRestY);

    StartDive();
    input->TouchDown(1, {360.0f, 900.0f});
    Step();
    int frames = 0;
    while (StateNameController::gameStarted && frames++ < 30 * 120) {
        Chase();
        Step();
    }
    ASSERT_FALSE(StateNameController::gameStarted) << "no catch filled the hook in two minutes";
    EXPECT_EQ(CurrentGameState::fishesCaugth.size(), 3u);
    // Half-way up, the catch hangs under the hook.
    Step(30);
    ASSERT_TRUE(Screenshot::Save("full_hook_hauled_up.png"));
    while (!PanelShown() && frames++ < 30 * 150) Step();
    input->TouchUp(1, {360.0f, 900.0f});
    Step(10);
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(Screenshot::Save("result_panel.png"));

    float sum = 0.0f;
    for (auto& fish : CurrentGameState::fishesCaugth) sum += fish->Price;
    EXPECT_EQ(Scenes::Find("CoinText")->GetComponent<Text>()->text(), "Total: " + NumberFormat::Plain(sum));
    EXPECT_FLOAT_EQ(StatisticsRepository::Instance().GetUserMoney(), sum);
    int counted = 0;
    for (auto& row : FishRepository::Instance().GetFishCaught()) counted += row->FishCount;
    EXPECT_EQ(counted, 3);
}

namespace {
class RoundTest : public CatchTest {
protected:
    // A tap on the middle of a button, as a finger gives it.
    void Tap(const std::string& button) {
        GameObject* object = Scenes::Find(button);
        ASSERT_NE(object, nullptr) << button;
        const UiArea area = object->GetComponent<UiRect>()->canvasArea();
        const glm::vec2 at = (area.min + area.max) * 0.5f;
        input->TouchDown(7, at);
        Step();
        input->TouchUp(7, at);
        Step();
    }
    // Holds in the water and steers to the creatures until the dive ends, then waits for the panel.
    void DiveUntilTheResult() {
        input->TouchDown(1, {360.0f, 900.0f});
        Step();
        for (int frames = 0; StateNameController::gameStarted && frames < 30 * 120; ++frames) {
            Chase();
            Step();
        }
        input->TouchUp(1, {360.0f, 900.0f});
        for (int frames = 0; !PanelShown() && frames < 30 * 5; ++frames) Step();
    }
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
    ASSERT_TRUE(PanelShown());
    const float first = StatisticsRepository::Instance().GetUserMoney();
    EXPECT_GT(first, 0.0f);

    Tap("PlayAgainButton");
    EXPECT_TRUE(StateNameController::gameStarted);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(CurrentGameState::fishesCaugth.empty()) << "the last catch is gone";
    DiveUntilTheResult();
    ASSERT_TRUE(PanelShown());
    EXPECT_GT(StatisticsRepository::Instance().GetUserMoney(), first);

    Tap("MenuButton");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(StateNameController::playing);
    ASSERT_NE(Scenes::Find("MainMenuPanel"), nullptr);
    EXPECT_EQ(MoneyShown(), NumberFormat::Plain(StatisticsRepository::Instance().GetUserMoney()) + " $");
}
