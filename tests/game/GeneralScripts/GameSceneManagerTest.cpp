/*
 * Covers the search for objects by name and the clean-up between two dives. Small scenes are built
 * by hand with the object names and the tag that the code looks for. The tests then check what the
 * clean-up removes, what it leaves alone and which shared state it resets. That state is static,
 * in CurrentGameState and StateNameController, so the tests set the values they depend on first.
 */
#include "GeneralScripts/GameSceneManager.h"

#include "Core/CurrentGameState.h"
#include "StateNameController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "support/EngineFixture.h"

using Assets::Scripts::Core::CurrentGameState;

namespace {
class GameSceneManagerTest : public EngineFixture {};
}  // namespace

// Two objects named "X" and two named "Deep" make the order visible. The first "Deep" lies three
// levels down in the first root and the second just one level down in the next, so a search level
// by level would return the wrong one.
TEST_F(GameSceneManagerTest, TheSearchGoesDepthFirstThroughTheRootsAndFindsHiddenButNotKeptObjects) {
    GameObject& first = GameObject::Create("First");
    GameObject& parentX = first.AddChild("X");
    parentX.AddChild("X");
    GameObject& deep = first.AddChild("A").AddChild("B").AddChild("Deep");
    GameObject& second = GameObject::Create("Second");
    second.AddChild("Deep");
    GameObject& hidden = second.AddChild("Hidden");
    second.SetActive(false);
    GameObject& kept = GameObject::Create("Kept");
    // Kept objects are left out of the search, although this one is active and its name matches.
    KeepAcrossScenes(kept);

    EXPECT_EQ(GameSceneManager::SearchInactiveGameObject("X"), &parentX) << "the parent before its child";
    EXPECT_EQ(GameSceneManager::SearchInactiveGameObject("Deep"), &deep) << "the first root's whole subtree first";
    EXPECT_EQ(GameSceneManager::SearchInactiveGameObject("Hidden"), &hidden);
    EXPECT_EQ(GameSceneManager::SearchInactiveGameObject("Kept"), nullptr);
    EXPECT_EQ(GameSceneManager::SearchInactiveGameObject("x"), nullptr) << "names match exactly";
}

TEST_F(GameSceneManagerTest, TheCleanUpTakesOnlyTheCatchOffTheHookAndEmptiesThePanelAndTheDive) {
    GameObject& waves = GameObject::Create("BoatWaves");
    waves.SetActive(false);
    auto& thoughts = GameObject::Create("ThoughtManager").AddComponent<SpriteRenderer>();
    // The -1 differs from the expected orders 2 and 1, so the clean-up has to set both itself.
    thoughts.sortingOrder = -1;
    auto& boat = GameObject::Create("BoatManager").AddComponent<SpriteRenderer>();
    boat.sortingOrder = -1;
    GameObject& hook = GameObject::Create("Hook");
    hook.AddChild("Caught").SetTag("CaughtFish");
    // Has no "CaughtFish" tag, so it must still hang on the hook when the catch is gone.
    GameObject& bait = hook.AddChild("Bait");
    GameObject& panel = GameObject::Create("GameOverPanel");
    GameObject& content = panel.AddChild("Content");
    content.AddChild("Row");
    content.AddChild("Row");
    CurrentGameState::obtainedMoney = 50.0f;
    int raised = 0;
    CurrentGameState::OnEffectsChanged.AddListener([&] { ++raised; });

    GameSceneManager::ManageRestart(&panel);
    // The child counts are read after a frame has run, not straight after the call.
    Frames(1);

    EXPECT_TRUE(waves.activeSelf());
    EXPECT_EQ(thoughts.sortingOrder, 2);
    EXPECT_EQ(boat.sortingOrder, 1);
    ASSERT_EQ(hook.transform().childCount(), 1);
    EXPECT_EQ(hook.transform().GetChild(0), &bait.transform());
    EXPECT_EQ(content.transform().childCount(), 0);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(CurrentGameState::obtainedMoney, 0.0f);
    EXPECT_EQ(raised, 1) << "the effect display is told";
}

TEST_F(GameSceneManagerTest, PlayAgainStartsADiveWithoutTheMenu) {
    StateNameController::playing = true;
    // Both flags start as true, so the check below proves that restartGame clears them.
    StateNameController::endGameButtonTriggered = StateNameController::disableFishing = true;
    StateNameController::x2ActualUserMoney = 12.0f;
    // The 30 lives in memory alone here. Were the money loaded again, this value would be
    // replaced.
    StateNameController::userMoney = 30.0f;
    GameObject& panel = GameObject::Create("GameOverPanel");
    panel.AddChild("Content");
    GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>().restartGame(&panel);
    EXPECT_TRUE(StateNameController::gameStarted && StateNameController::playing);
    EXPECT_FALSE(StateNameController::endGameButtonTriggered || StateNameController::disableFishing);
    EXPECT_EQ(StateNameController::x2ActualUserMoney, 0.0f);
    EXPECT_EQ(StateNameController::userMoney, 30.0f) << "the money is not read again";
    EXPECT_FALSE(panel.activeSelf());
}

// Without its list or its panel the clean-up still empties the dive, so no catch is paid twice.
TEST_F(GameSceneManagerTest, TheCleanUpEmptiesTheDiveEvenWithoutItsListOrPanel) {
    CurrentGameState::obtainedMoney = 50.0f;
    CurrentGameState::fishesCaugth.push_back(std::make_shared<Assets::Scripts::DAL::Models::Fish>());
    // A null panel, with no scene objects created by this test, must not stop the clean-up before
    // it reaches the fish list and the money.
    GameSceneManager::ManageRestart(nullptr);
    EXPECT_TRUE(CurrentGameState::fishesCaugth.empty());
    EXPECT_EQ(CurrentGameState::obtainedMoney, 0.0f);
}
