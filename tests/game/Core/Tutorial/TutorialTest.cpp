#include "Core/CurrentGameState.h"
#include "Core/Tutorial/TutorialController.h"
#include "Core/Tutorial/TutorialManager.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "Scenes/ComicPages.h"
#include "engine/ui/Button.h"
#include "support/MainSceneFixture.h"

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::ShipRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
// A new player's save: the comic unseen, the tutorial at its first step.
class TutorialTest : public MainSceneFixture {
protected:
    void PrepareSave() override {}
    static bool Shown(const std::string& name) { return Named(name)->activeSelf(); }
    static TutorialController& Controller() { return *Scenes::FindObjectOfType<TutorialController>(); }
    static TutorialManager& Manager() { return *TutorialManager::Instance; }
    static void Click(const std::string& button) { Named(button)->GetComponent<Button>()->onClick.Invoke(); }
    static int StoredStep() { return StatisticsRepository::Instance().GetCurrentTutorialStep(); }
};
}  // namespace

TEST_F(TutorialTest, ANewPlayerSeesTheComicThenTheFirstStepWithTheShopHidden) {
    Step();
    EXPECT_TRUE(Shown("ComicCanvas"));
    EXPECT_TRUE(Shown("TutorialStep1") && Shown("SkipTutorialCanvas"));
    EXPECT_FALSE(Shown("ShopButton"));
    for (int step = 2; step <= 7; ++step) EXPECT_FALSE(Shown("TutorialStep" + std::to_string(step))) << step;

    // Pages turn one at a time; the last one offers Continue, which puts the comic away for good.
    auto* pages = Named("ComicCanvas")->GetComponent<ComicPages>();
    EXPECT_FALSE(Shown("ComicContinue"));
    for (int i = 0; i < 3; ++i) pages->Next();
    EXPECT_TRUE(Shown("Page4") && !Shown("Page1") && Shown("ComicContinue"));
    Click("ComicContinue");
    EXPECT_FALSE(Shown("ComicCanvas"));
    EXPECT_TRUE(StatisticsRepository::Instance().GetComicCompleted());
    LoadScene();
    Step();
    EXPECT_FALSE(Shown("ComicCanvas"));
}

TEST_F(TutorialTest, EachStepEndsWhenItsTaskIsDoneAndTheSixthCompletesTheTutorialBackFromTheBook) {
    Step();
    Click("PlayButton");
    EXPECT_EQ(StoredStep(), 2);
    EXPECT_TRUE(Shown("ShopButton")) << "the first dive shows the shop";
    EXPECT_TRUE(!Shown("TutorialStep1") && Shown("TutorialStep2") && Shown("SkipTutorialCanvas"));

    // Holding sinks the hook: the second step is done; a catch ends the third.
    hook->transform().SetPosition({0.0f, -4.0f, 0.0f});
    Step();
    EXPECT_EQ(Manager().CurrentStep, 3);
    CurrentGameState::maxFishCount = 5;
    Touch(MakeFish("GuppyName"));
    Step();
    EXPECT_EQ(Manager().CurrentStep, 4);
    EXPECT_TRUE(Shown("TutorialStep4"));

    // The result seen and the menu back: the fourth is done.
    contacts->InvokeFinishGame();
    for (int i = 0; i < 70 && !Shown("GameOverPanel"); ++i) Step();
    Step();
    EXPECT_EQ(Manager().CurrentStep, 4) << "still on the result panel";
    Click("MenuButton");
    Step();
    EXPECT_EQ(Manager().CurrentStep, 5);
    EXPECT_TRUE(Shown("TutorialStep5"));

    // The shop's button ends its step; the book's is done in the book, and the sixth completes
    // the tutorial once the menu is back, with the last step's guidance shown.
    Manager().AdvanceTutorial();  // back from the shop, as its button would have left the scene
    EXPECT_EQ(Manager().CurrentStep, 6);
    Click("BookButton");
    EXPECT_EQ(StoredStep(), 6) << "not before the book is seen";
    Step(2);
    ASSERT_EQ(Scenes::ActiveIndex(), SceneRegistry::kBookScene);
    Click("BackButton");
    Step(3);
    ASSERT_EQ(Scenes::ActiveIndex(), SceneRegistry::kMainScene);
    EXPECT_EQ(StoredStep(), 7);
    EXPECT_TRUE(StatisticsRepository::Instance().GetTutorialCompleted());
    EXPECT_TRUE(Manager().IsTutorialCompleted);
    EXPECT_TRUE(Shown("TutorialStep7") && Shown("SkipTutorialCanvas") && !Shown("TutorialStep6"));
    EXPECT_FALSE(Shown("DonateButton"));
    Named("TutorialStep7")->transform().Find("Guidance/Ok")->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Shown("TutorialStep7") || Shown("SkipTutorialCanvas"));
    EXPECT_TRUE(Shown("DonateButton"));
    EXPECT_EQ(Manager().CurrentStep, 7) << "advancing at seven changes nothing";
    EXPECT_EQ(StoredStep(), 7);
}

TEST_F(TutorialTest, SkippingEmptiesTheMoneyAndTheEquipmentEverywhereAndKeepsWhatIsOwned) {
    Step();
    StatisticsRepository::Instance().UpdateUserMoney(500.0f);
    ShipRepository::Instance().BuyShip(2);
    CurrentEquipmentRepository::Instance().UpdateShipSelected(2);
    CurrentEquipmentRepository::Instance().UpdateHookCapacity(4);
    CurrentEquipmentRepository::Instance().UpdateLineLength(-300.0f);
    LoadScene();
    Step();
    ASSERT_EQ(StateNameController::userMoney, 500.0f);
    ASSERT_EQ(StateNameController::boatType, 2);

    Click("SkipButton");
    EXPECT_FALSE(Shown("SkipTutorialCanvas") || Shown("TutorialStep1"));
    EXPECT_TRUE(Shown("ShopButton"));
    EXPECT_EQ(StatisticsRepository::Instance().GetUserMoney(), 0.0f);
    EXPECT_EQ(StoredStep(), 7);
    EXPECT_TRUE(StatisticsRepository::Instance().GetTutorialCompleted());
    EXPECT_EQ(CurrentEquipmentRepository::Instance().GetShipId(), 1);
    EXPECT_EQ(CurrentEquipmentRepository::Instance().GetHookCapacity(), 1);
    EXPECT_FLOAT_EQ(CurrentEquipmentRepository::Instance().GetLineLength(), -75.0f);
    EXPECT_EQ(CurrentGameState::maxFishCount, 1);
    // Memory follows the save, so nothing spends or stores the old values.
    EXPECT_EQ(StateNameController::userMoney, 0.0f);
    EXPECT_EQ(StateNameController::boatType, 1);
    EXPECT_EQ(StateNameController::hookCapacity, 1);
    EXPECT_FLOAT_EQ(StateNameController::lineLength, -75.0f);
    EXPECT_FLOAT_EQ(CurrentGameState::maxLineLength, -75.0f);
    EXPECT_EQ(Named("userMoney")->GetComponent<Text>()->text(), "0 $");
    bool owned = false;
    for (auto& ship : ShipRepository::Instance().GetShips())
        if (ship->Id == 2) owned = ship->IsBought;
    EXPECT_TRUE(owned) << "a bought ship stays bought";
}

TEST_F(TutorialTest, TheControllerShowsTheStoredStepOnceTheManagerHasLoadedIt) {
    Step();
    StatisticsRepository::Instance().UpdateCurrentTutorialStep(3);
    StatisticsRepository::Instance().SetComicCompleted();
    // A fresh run of the game: the manager starts unloaded, as at program start.
    RestartGame();
    Step(2);
    EXPECT_EQ(Manager().CurrentStep, 3);
    EXPECT_TRUE(Shown("TutorialStep3"));
    EXPECT_FALSE(Shown("TutorialStep1") || Shown("ComicCanvas"));
    EXPECT_TRUE(Shown("ShopButton")) << "hidden only while the first step is current";
}
