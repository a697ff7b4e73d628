/*
 * Plays the tutorial from the comic to its seventh step with simulated taps and touches, once for
 * language 0 and once for language 1. Every stage starts from the scene the previous tap left, so
 * the order of taps is part of the test. What the screen shows is checked against the step and the
 * completed flag read from the statistics repository, and ScreenCover must report nothing over the
 * objects the player needs. A second, shorter walk ends the dive while step 2 is still open and
 * checks that its guidance goes away and later returns.
 */
#include "Core/Tutorial/TutorialManager.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "ads/RewardedVideoService.h"
#include "e2e/DiveFixture.h"
#include "engine/render/Screenshot.h"
#include "localization/LocalizationService.h"
#include "support/ScreenCover.h"

#include <string>
#include <vector>

using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
// A new player's save walked through the whole tutorial in the real scenes, tapped with a finger,
// in each language: at every step its guidance shows, and it covers nothing the player needs.
class TutorialWalkTest : public DiveFixture, public ::testing::WithParamInterface<int> {
protected:
    // The comic unseen, the tutorial at its start, a hook for one creature; the language chosen.
    void PrepareSave() override { StatisticsRepository::Instance().SetPreferredLanguage(GetParam()); }
    // The suffix keeps the two language runs from overwriting each other's pictures: with
    // parameter 1, "tutorial_step_1" becomes "tutorial_step_1_spanish.png".
    std::string Shot(const std::string& name) const {
        return name + (GetParam() == 0 ? "_english" : "_spanish") + ".png";
    }
    // A null object counts as not shown, so a false result does not tell a hidden object from one
    // that is absent.
    static bool Shown(GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const std::string& name) { return Shown(Named(name)); }
    // The search starts at a named parent because names such as "Guidance" repeat under the step
    // objects. The result is null when either the parent or the path is not found.
    static GameObject* In(const std::string& parent, const std::string& path) {
        GameObject* object = Named(parent);
        Transform* found = object ? object->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // Read from the repository and not from TutorialManager, so a step the manager has reached but
    // not stored makes the checks fail.
    static int StoredStep() { return StatisticsRepository::Instance().GetCurrentTutorialStep(); }
    static bool StoredCompleted() { return StatisticsRepository::Instance().GetTutorialCompleted(); }
    // The step's guidance is what shows of the tutorial, with the skip control, and it is seen.
    static void ExpectGuidanceOf(int step) {
        // For the other steps an absent guidance object is as good as a hidden one; for the
        // current step it fails, because Shown(nullptr) is false.
        for (int other = 1; other <= 7; ++other) {
            GameObject* content = In("TutorialStep" + std::to_string(other), "Guidance");
            EXPECT_EQ(Shown(content), other == step) << "guidance of step " << other << " at step " << step;
        }
        // The null check must come before the dereference below. A failed ASSERT leaves this
        // helper only, and the calling test goes on.
        GameObject* bubble = In("TutorialStep" + std::to_string(step), "Guidance/Bubble");
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(ScreenCover::CoveredBy(*bubble), "") << "the bubble of step " << step;
    }
    // Each of these is in sight, whole, with nothing of the tutorial (or anything else) over it.
    static void ExpectUncovered(const std::vector<GameObject*>& needed, const std::string& when) {
        // CoveredBy answers with text, and an empty text means nothing lies over the object.
        // Comparing with "" puts whatever it reports into the failure message.
        for (GameObject* object : needed) {
            ASSERT_NE(object, nullptr) << when;
            EXPECT_TRUE(object->activeInHierarchy()) << object->name() << " " << when;
            EXPECT_EQ(ScreenCover::CoveredBy(*object), "") << object->name() << " " << when;
        }
    }
    static std::vector<GameObject*> Menu() {
        std::vector<GameObject*> menu = {In("MainMenuPanel", "Title"), In("MainMenuPanel", "Money"),
                                         Named("PlayButton"),          Named("BookButton"),
                                         Named("SettingsButton"),      Named("FreeCoinsButton")};
        // These buttons come and go with the tutorial: the shop is hidden at step 1 and the donate
        // button at step 7. They are required to be uncovered only while shown, whereas the six
        // above must be there at every call.
        for (const char* maybe : {"ShopButton", "DonateButton", "SkipButton"})
            if (Shown(maybe)) menu.push_back(Named(maybe));
        return menu;
    }
    static std::vector<GameObject*> Dive() {
        return {In("StatisticsPanel", "FishesCount"), In("DepthCount", "Depth"), Named("EndGameButton"),
                Named("SkipButtonInDive")};
    }
    void ReadTheComic() {
        for (int page = 1; page <= 3; ++page) Tap("Page" + std::to_string(page));
        Tap("ComicContinue");
    }
    // The scene change needs a few frames after the tap, so the active scene is compared only
    // after three steps.
    void LoadedAgain(int scene) {
        Step(3);
        ASSERT_EQ(Scenes::ActiveIndex(), scene);
    }
    void WatchAVideo() {
        // The clip length is set before the tap that starts the clip, so the 40 steps below run
        // against a clip of one second. Closing it is what leads to the reward panel the caller
        // expects.
        auto* video = app->GetSystem<RewardedVideoService>();
        video->options.clipSeconds = 1.0f;
        Tap("FreeCoinsButton");
        ASSERT_TRUE(video->IsShowing());
        Step(40);
        video->CloseClip();
        Step(2);
    }
};
}  // namespace

TEST_P(TutorialWalkTest, AFreshSaveMeetsAllSevenStepsEachInSightAndCoveringNothingNeeded) {
    Step(30);  // the stored language applied, a video loaded
    ASSERT_TRUE(Shown("ComicCanvas"));
    ReadTheComic();
    ASSERT_FALSE(Shown("ComicCanvas"));

    // 1: Play, with the shop hidden. Panels opened meanwhile are above the guidance.
    ExpectGuidanceOf(1);
    // With the shop hidden, Menu() leaves its button out of the list checked next.
    EXPECT_FALSE(Shown("ShopButton"));
    ExpectUncovered(Menu(), "at step 1");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_step_1")));
    WatchAVideo();
    ASSERT_TRUE(Shown("SuccessDonationPanel"));
    ExpectUncovered({In("SuccessDonationPanel", "Box/Ok"), In("SuccessDonationPanel", "Box/Title"),
                     In("SuccessDonationPanel", "moneyText")},
                    "on the reward");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_reward_panel")));
    Tap(In("SuccessDonationPanel", "Box/Ok"));
    Tap("DonateButton");
    ASSERT_TRUE(Shown("DonationsPanel"));
    ExpectUncovered({In("DonationsPanel", "Panel/Close"), In("DonationsPanel", "Panel/Title"),
                     In("DonationsPanel", "Panel/donation.small"), In("DonationsPanel", "Panel/donation.large")},
                    "on the donations");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_donations_panel")));
    Tap(In("DonationsPanel", "Panel/Close"));
    // Read after the video's reward and just before the dive, so the reward does not count as
    // earnings of the dive. If this were 500 and the result left 540, divePaid would be 40.
    const float beforeTheDive = StatisticsRepository::Instance().GetUserMoney();

    // 2 and 3: hold to sink the hook, then catch; the counters and End dive stay in sight.
    Tap("PlayButton");
    EXPECT_EQ(StoredStep(), 2);
    ExpectGuidanceOf(2);
    ExpectUncovered(Dive(), "at step 2");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_step_2")));
    // The finger stays down through step 3 and the catch, and is lifted only after the fish has
    // touched the hook.
    input->TouchDown(1, {360.0f, 700.0f});
    // Stops at the first frame in which the manager leaves step 2, and after 90 frames at the
    // latest, so a stuck step fails below instead of hanging. The loop reads the manager and the
    // assertion reads the store, so both have to move on.
    for (int i = 0; i < 90 && TutorialManager::Instance->CurrentStep == 2; ++i) Step();
    ASSERT_EQ(StoredStep(), 3);
    ExpectGuidanceOf(3);
    ExpectUncovered(Dive(), "at step 3");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_step_3")));
    // The hook of this save holds one creature, so a single touch is enough to bring the dive to
    // its result.
    Touch(MakeFish("GuppyName"));
    input->TouchUp(1, {360.0f, 700.0f});
    Step();

    // 4: the first result, explained from above it; nothing sits on its rows.
    EXPECT_EQ(StoredStep(), 4);
    // The step is already 4 before the panel is up, so the panel is awaited separately, for at
    // most 120 frames.
    for (int i = 0; i < 30 * 4 && !ResultShown(); ++i) Step();
    ASSERT_TRUE(ResultShown());
    ExpectGuidanceOf(4);
    ExpectUncovered({In("GameOverPanel", "Panel/Title"), In("Content", "ResultRow"), Named("CoinText"),
                     Named("PlayAgainButton"), Named("MenuButton"), Named("DoubleMoneyButton")},
                    "on the first result");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_step_4_result")));
    const float divePaid = StatisticsRepository::Instance().GetUserMoney() - beforeTheDive;

    // 5: the shop, whose first step the first dive pays for.
    Tap("MenuButton");
    EXPECT_EQ(StoredStep(), 5);
    ExpectGuidanceOf(5);
    ExpectUncovered(Menu(), "at step 5");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_step_5")));
    Tap("ShopButton");
    LoadedAgain(SceneRegistry::kShopScene);
    // Entering the shop is what ends step 5; nothing has to be bought for it.
    EXPECT_EQ(StoredStep(), 6);
    // std::stof reads the leading number and ignores what follows, so a text like "10 $" gives 10.
    // The price must therefore begin with its number.
    const std::string price = In("HookCapacity", "Price")->GetComponentInChildren<Text>()->text();
    EXPECT_LE(std::stof(price), divePaid) << price << " for the first capacity step";
    Tap(In("HookCapacity", "BuyButton"));
    EXPECT_EQ(CurrentEquipmentRepository::Instance().GetHookCapacity(), 3) << "the first visit buys a step";
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_first_shop_visit")));
    Tap("BackButton");
    LoadedAgain(SceneRegistry::kMainScene);

    // 6: the book; its step ends back in the menu.
    ExpectGuidanceOf(6);
    ExpectUncovered(Menu(), "at step 6");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_step_6")));
    Tap("BookButton");
    LoadedAgain(SceneRegistry::kBookScene);
    // Opening the book does not end step 6. The step moves to 7 on the way back to the menu,
    // unlike the shop's, which moves on entry.
    EXPECT_EQ(StoredStep(), 6);
    Tap("BackButton");
    LoadedAgain(SceneRegistry::kMainScene);

    // 7: Support us, shown where it will be; the tutorial is stored completed already.
    ExpectGuidanceOf(7);
    EXPECT_EQ(StoredStep(), 7);
    // The flag is set while the last guidance still shows, so it cannot be used to tell that the
    // guidance is gone.
    EXPECT_TRUE(StoredCompleted());
    // The real button stays hidden while DonatePreview stands in for it, and appears once Ok is
    // tapped.
    EXPECT_FALSE(Shown("DonateButton"));
    EXPECT_TRUE(Shown("SkipTutorialCanvas"));
    ExpectUncovered(Menu(), "at step 7");
    ExpectUncovered({In("TutorialStep7", "Guidance/DonatePreview"), In("TutorialStep7", "Guidance/Ok")}, "at step 7");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_step_7")));
    Tap(In("TutorialStep7", "Guidance/Ok"));
    EXPECT_FALSE(Shown("TutorialStep7") || Shown("SkipTutorialCanvas"));
    EXPECT_TRUE(Shown("DonateButton") && Shown("ShopButton"));
    // Ok closes the guidance but leaves the stored step at 7, the last number there is.
    EXPECT_EQ(StoredStep(), 7);
    EXPECT_TRUE(StoredCompleted());
    ExpectUncovered(Menu(), "after the tutorial");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_done")));
}

TEST_P(TutorialWalkTest, ADiveEndedBeforeItsStepLeavesNoGuidanceOverTheResultOrTheMenu) {
    Step(30);
    ReadTheComic();
    Tap("PlayButton");
    ASSERT_EQ(StoredStep(), 2);
    // Ending the dive without a touch in the water leaves step 2 undone, which is the state the
    // rest of this test needs.
    Tap("EndGameButton");
    for (int i = 0; i < 30 * 4 && !ResultShown(); ++i) Step();
    ASSERT_TRUE(ResultShown());
    EXPECT_FALSE(Shown(In("TutorialStep2", "Guidance")) || Shown("SkipButton") || Shown("SkipButtonInDive"));
    ExpectUncovered({In("GameOverPanel", "Panel/Title"), Named("PlayAgainButton"), Named("MenuButton")},
                    "on a result at step 2");
    Tap("MenuButton");
    EXPECT_FALSE(Shown(In("TutorialStep2", "Guidance")));
    ExpectUncovered(Menu(), "in the menu at step 2");
    ASSERT_TRUE(Screenshot::Save(Shot("tutorial_step_2_menu")));
    // The next dive picks the step up again.
    Tap("PlayButton");
    // Guidance has to come back because the step was not completed, only interrupted.
    ExpectGuidanceOf(2);
}

// The values are the language numbers PrepareSave stores. Both Shot and the name function below
// treat any value other than 0 as Spanish, so a third language needs a name in both places; gtest
// also requires the names to be unique.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialWalkTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? "English" : "Spanish";
                         });
