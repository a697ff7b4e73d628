/*
 * Plays rewarded videos through the service's own clip and checks what they pay, in the menu and
 * after a dive, and which panels follow. A press on a watch button starts the show, steps let the
 * clip run, and CloseClip ends it; the reward then shows in the save, in memory and on the labels.
 * A video has to be loaded before each show, so steps are needed between two presses.
 */
#include "DAL/Repositories/StatisticsRepository.h"
#include "GeneralScripts/GameSceneManager.h"
#include "MonetizationScripts/AdsManager.h"
#include "ads/RewardedVideoService.h"
#include "engine/ui/Button.h"
#include "support/MainSceneFixture.h"

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
class AdsManagerTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        video = app->GetSystem<RewardedVideoService>();
        // A short clip, so a fixed number of steps can play it to its end.
        video->options.clipSeconds = 1.0f;
        Step(30);  // initialised and a video loaded
        ASSERT_TRUE(video->IsRewardedAvailable());
    }
    // The player taps a watch button and sits the clip out.
    void WatchToTheEnd(const std::string& button) {
        Named(button)->GetComponent<Button>()->onClick.Invoke();
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(video->IsShowing());
        // These steps have to outlast the one-second clip, because closing it early pays nothing.
        // The two steps after CloseClip let the result reach the save and the panels.
        Step(40);
        video->CloseClip();
        Step(2);
    }
    static std::string TextOf(const std::string& name) {
        return Named(name)->GetComponentInChildren<Text>(true)->text();
    }
    static float Stored() { return StatisticsRepository::Instance().GetUserMoney(); }
    RewardedVideoService* video = nullptr;
};
}  // namespace

TEST_F(AdsManagerTest, AVideoInTheMenuPaysTheGiftAndShowsIt) {
    StatisticsRepository::Instance().UpdateUserMoney(40.0f);
    WatchToTheEnd("FreeCoinsButton");
    // The 40 already stored plus the gift of 100.
    EXPECT_FLOAT_EQ(Stored(), 140.0f);
    EXPECT_FLOAT_EQ(StateNameController::userMoney, 140.0f);
    EXPECT_EQ(TextOf("userMoney"), "140 $");
    EXPECT_TRUE(Named("SuccessDonationPanel")->activeSelf());
    EXPECT_EQ(TextOf("moneyText"), "+ 100$");
    EXPECT_TRUE(video->IsRewardedAvailable() || !video->IsShowing()) << "a new video is loading";
}

TEST_F(AdsManagerTest, AfterADiveTheVideoPaysItsWholeMoneyOnceMoreAndGoesBackToTheMenu) {
    struct Case {
        float pending;
        int stored;
        const char* shown;
    };
    // Only the whole part is paid: 123.5 adds 123, while the panel shows 246, twice that amount.
    // With 0.4 the whole part is 0, and the success panel still appears.
    for (Case c : {Case{123.5f, 123, "+ 246$"}, Case{0.4f, 0, "+ 0$"}}) {
        SCOPED_TRACE(c.pending);
        // Gives the next video time to load, which the second case needs after the first one used
        // its own.
        Step(30);
        // The panels are put by hand into the state at the end of a dive, so each change checked
        // below must come from the reward.
        Named("SuccessDonationPanel")->SetActive(false);
        Named("ThoughtManager")->SetActive(true);
        Named("GameOverPanel")->SetActive(true);
        Named("MainMenuPanel")->SetActive(false);
        StateNameController::x2ActualUserMoney = c.pending;
        // The first case's payment stays in the save, so the second is measured as a difference.
        const float before = Stored();
        WatchToTheEnd("DoubleMoneyButton");
        EXPECT_FLOAT_EQ(Stored() - before, static_cast<float>(c.stored));
        EXPECT_EQ(TextOf("moneyText"), c.shown);
        EXPECT_EQ(StateNameController::x2ActualUserMoney, 0.0f);
        EXPECT_FALSE(Named("ThoughtManager")->activeSelf());
        EXPECT_TRUE(Named("MainMenuPanel")->activeSelf());
        EXPECT_FALSE(Named("GameOverPanel")->activeSelf());
        EXPECT_TRUE(Named("SuccessDonationPanel")->activeSelf());
        EXPECT_FALSE(Named("FailedDonationPanel")->activeSelf()) << "the money was paid: only the success shows";
    }
}

TEST_F(AdsManagerTest, NoVideoReadyAClipClosedEarlyAndAFailedShowPayNothing) {
    const float before = Stored();
    // Closed half-way: no reward.
    Named("FreeCoinsButton")->GetComponent<Button>()->onClick.Invoke();
    // Five steps end well before the clip does, so closing it now counts as giving up.
    Step(5);
    video->CloseClip();
    Step(2);
    EXPECT_FLOAT_EQ(Stored(), before);
    EXPECT_FALSE(Named("SuccessDonationPanel")->activeSelf());
    // Pressed again at once: the next video is still loading, nothing shows.
    Named("FreeCoinsButton")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(video->IsShowing());
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "Rewarded ad is not ready yet. Please try again later."));
    // A show that fails: the failure panel, and a new load.
    Step(30);
    // Makes the next show fail after the video has loaded, a different path from having no video
    // ready.
    video->options.answer = RewardedVideoService::Answer::ShowFails;
    Named("FreeCoinsButton")->GetComponent<Button>()->onClick.Invoke();
    Step(2);
    EXPECT_TRUE(Named("FailedDonationPanel")->activeSelf());
    // Only the start of the message is compared, as the error's own text follows it.
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "Rewarded ad failed to show with error: "));
    EXPECT_FLOAT_EQ(Stored(), before);
}

TEST_F(AdsManagerTest, WithoutTheManagerAWatchButtonOnlyWarns) {
    Destroy(AdsManager::Instance->gameObject());
    // The step lets the destruction take effect, so that ShowAd finds no manager and warns instead
    // of using it.
    Step();
    Scenes::FindObjectOfType<GameSceneManager>()->ShowAd();
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "AdsManager is not initialized"));
}
