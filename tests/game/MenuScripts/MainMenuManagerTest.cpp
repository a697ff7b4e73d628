/*
 * Loads the main scene on a save and checks what the menu makes of it: sprites, positions, money
 * label, dive counters and visible panels. Values go from the repositories into the static fields
 * of StateNameController, and from there to the objects in the scene. A test that wants a changed
 * save on the first frame therefore writes it first and calls LoadScene afterwards. The moves
 * between menu and dive are made by calling the manager's methods directly.
 */
#include "Core/ObjectsScripts/BoatAnimationLoader.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "MenuScripts/MainMenuManager.h"
#include "Scenes/MainScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/MainSceneFixture.h"

#include <string>

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
class MainMenuManagerTest : public MainSceneFixture {
protected:
    // Looked up on each call, because LoadScene builds the scene again and a kept reference would
    // point at the old manager.
    MainMenuManager& Menu() const { return *Scenes::Find("EventSystem")->GetComponent<MainMenuManager>(); }
    static std::string SpriteOf(const std::string& object) {
        // A missing renderer or sprite gives an empty name, so the test fails on a comparison
        // instead of a null pointer. The object itself must exist.
        auto* renderer = Named(object)->GetComponent<SpriteRenderer>();
        return renderer && renderer->sprite ? renderer->sprite->name() : "";
    }
    static std::string TextOf(const std::string& object) {
        return Named(object)->GetComponentInChildren<Text>(true)->text();
    }
    static glm::vec3 At(const std::string& object) { return Named(object)->transform().position(); }
    // Writes the save alone; the boat on screen changes at the next LoadScene.
    static void SetShip(int id) { CurrentEquipmentRepository::Instance().UpdateShipSelected(id); }
};
}  // namespace

TEST_F(MainMenuManagerTest, ANewSaveDressesTheSceneWithTheFirstBoatAndHook) {
    // Lengths run downwards and are kept negative, so the first line reaches 75 below the surface.
    EXPECT_FLOAT_EQ(StateNameController::lineLength, -75.0f);
    EXPECT_EQ(StateNameController::hookCapacity, 1);
    EXPECT_EQ(StateNameController::boatType, 1);
    EXPECT_EQ(StateNameController::hookType, 1);
    EXPECT_FLOAT_EQ(StateNameController::userMoney, 0.0f);
    EXPECT_EQ(TextOf("userMoney"), "0 $");
    EXPECT_EQ(SpriteOf("Hook"), "Images/HookImages/HookBase2");
    EXPECT_EQ(SpriteOf("BoatManager"), "Images/Boats/FirstBoat");
    EXPECT_EQ(Named("BoatManager")->GetComponent<BoatAnimationLoader>()->animationClipAddress, "FirstBoat");
    EXPECT_NEAR(At("BoatManager").y, MainScene::kBoatY, 1e-3f) << "no offset for the first boat";
    EXPECT_TRUE(Named("MainMenuPanel")->activeSelf());
    EXPECT_FALSE(Named("StatisticsPanel")->activeSelf());
}

TEST_F(MainMenuManagerTest, EachShipMovesTheBoatAndTheThoughtBubbleByItsOwnOffsetsAndSomeLoadTheirClip) {
    struct Case {
        int ship;
        glm::vec2 boat, thoughts;
        const char* picture;
        const char* clip;
    };
    // Both offsets are measured from the MainScene constants. For ship 4 the boat is expected at
    // kBoatY + 1.0 and the bubble at kThoughtsX + 1.6. Of these four ships it alone changes the
    // clip address; the others keep "FirstBoat" although their pictures differ.
    const Case cases[] = {
        {2, {0, 0}, {-0.4f, 0}, "SecondBoat", "FirstBoat"},
        {3, {0, 0.3f}, {-1.2f, 0.25f}, "ThirdBoat", "FirstBoat"},
        {4, {-0.2f, 1.0f}, {1.6f, 0.35f}, "FourthBoat", "FourthBoat"},
        {5, {-0.4f, 0.5f}, {1.6f, 0.35f}, "FifthBoat", "FirstBoat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        SetShip(c.ship);
        // Where the scene puts them before the menu's first frame moves them; the boat rocks a little.
        LoadScene();
        const glm::vec3 boat = At("BoatManager"), thoughts = At("ThoughtManager");
        EXPECT_NEAR(boat.x, c.boat.x, 0.05f);
        EXPECT_NEAR(boat.y, MainScene::kBoatY + c.boat.y, 0.05f);
        // The bubble is held to 1e-4, so unlike the boat it must not rock.
        EXPECT_NEAR(thoughts.x, MainScene::kThoughtsX + c.thoughts.x, 1e-4f);
        EXPECT_NEAR(thoughts.y, MainScene::kThoughtsY + c.thoughts.y, 1e-4f);
        EXPECT_EQ(SpriteOf("BoatManager"), std::string("Images/Boats/") + c.picture);
        EXPECT_EQ(Named("BoatManager")->GetComponent<BoatAnimationLoader>()->animationClipAddress, c.clip);
        // The line leaves from the rod in this angler's hands.
        const glm::vec3 tip = At("RodTip");
        EXPECT_GT(tip.y, MainScene::kHookRestY + 1.0f);
    }
}

TEST_F(MainMenuManagerTest, ASavedHookAndMoneyShowOnTheFirstFrame) {
    CurrentEquipmentRepository::Instance().UpdateHookSelected(8);
    StatisticsRepository::Instance().UpdateUserMoney(1234.5f);
    LoadScene();
    EXPECT_EQ(SpriteOf("Hook"), "Images/HookImages/HookSkull");
    // The label shows the fraction when there is one, while a whole amount such as 0 reads "0 $"
    // with no decimals.
    EXPECT_EQ(TextOf("userMoney"), "1234.5 $");
    EXPECT_FLOAT_EQ(StateNameController::userMoney, 1234.5f);
}

TEST_F(MainMenuManagerTest, TheCountersShowTheCatchAgainstTheSavedCapacityAndTheDepthBelowTheSurface) {
    StateNameController::hookCapacity = 5;
    CurrentGameState::fishesCaugth = {FishRow("GuppyName"), FishRow("ClownFishName")};
    struct Case {
        float y;
        const char* depth;
    };
    // At or above the surface the label keeps what it last showed.
    const Case cases[] = {{-12.9f, "12m"}, {0.0f, "12m"}, {3.0f, "12m"}, {-0.4f, "0m"}, {-75.99f, "75m"}};
    // The order of the cases matters: 0 and 3 expect the "12m" left by the first one. Below the
    // surface the depth is cut, not rounded, so 0.4 gives "0m" and 75.99 gives "75m".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        hook->transform().SetPosition({0.0f, c.y, 0.0f});
        // Called directly instead of running a frame, so nothing else can move the hook between
        // placing it and reading the label.
        Menu().Update();
        EXPECT_EQ(TextOf("DepthCount"), c.depth);
    }
    EXPECT_EQ(TextOf("FishesCount"), "2/5");
}

TEST_F(MainMenuManagerTest, PlayStartsADiveAndTheReturnShowsTheStoredMoney) {
    // Set as a finished dive could leave them, so that the checks below prove StartGame clears
    // them.
    StateNameController::endGameButtonTriggered = StateNameController::disableFishing = true;
    StateNameController::x2ActualUserMoney = 40.0f;
    Menu().StartGame(Named("MainMenuPanel"));
    EXPECT_TRUE(StateNameController::gameStarted && StateNameController::playing);
    EXPECT_FALSE(StateNameController::endGameButtonTriggered || StateNameController::disableFishing);
    EXPECT_EQ(StateNameController::x2ActualUserMoney, 0.0f);
    EXPECT_FALSE(Named("MainMenuPanel")->activeSelf());
    EXPECT_TRUE(Named("StatisticsPanel")->activeSelf() && Named("DepthCount")->activeSelf());

    // Whatever memory held, the menu shows what is stored.
    StatisticsRepository::Instance().UpdateUserMoney(75.0f);
    StateNameController::userMoney = 9999.0f;
    // The return clears this amount without paying it in: the total stays 75 and does not become
    // 150.
    StateNameController::x2ActualUserMoney = 75.0f;
    Menu().ReturnToMainMenu(Named("MainMenuPanel"));
    EXPECT_FLOAT_EQ(StateNameController::userMoney, 75.0f);
    EXPECT_EQ(TextOf("userMoney"), "75 $");
    EXPECT_FALSE(StateNameController::playing);
    EXPECT_EQ(StateNameController::x2ActualUserMoney, 0.0f);
    EXPECT_TRUE(Named("MainMenuPanel")->activeSelf());
    EXPECT_FALSE(Named("StatisticsPanel")->activeSelf() || Named("DepthCount")->activeSelf());
}

TEST_F(MainMenuManagerTest, TheReturnAfterARewardHidesTheCountersAndKeepsThePlayingFlag) {
    Menu().StartGame(Named("MainMenuPanel"));
    // Set in memory only. This way back shows the amount held in memory, where ReturnToMainMenu
    // reads the stored one again, and it also leaves the playing flag set.
    StateNameController::userMoney = 300.0f;
    MainMenuManager::ReturnToMainMenuWithOutGivingMoney(Named("MainMenuPanel"),
                                                        Named("userMoney")->GetComponent<Text>());
    EXPECT_EQ(TextOf("userMoney"), "300 $");
    EXPECT_TRUE(Named("MainMenuPanel")->activeSelf());
    EXPECT_FALSE(Named("StatisticsPanel")->activeSelf() || Named("DepthCount")->activeSelf())
        << "the menu's title shows, not the dive's counters";
    EXPECT_TRUE(StateNameController::playing);
}
