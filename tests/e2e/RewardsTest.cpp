#include "DAL/Repositories/StatisticsRepository.h"
#include "ads/RewardedVideoService.h"
#include "e2e/DiveFixture.h"
#include "engine/base/NumberFormat.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRect.h"

#include <string>

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
// The rewards as a player meets them in the real scene, tapped with a finger.
class RewardsTest : public DiveFixture {
protected:
    static GameObject* Kept(const std::string& path) {
        for (GameObject* root : Scenes::KeptRoots()) {
            if (root->name() == path) return root;
            const auto slash = path.find('/');
            if (slash != std::string::npos && root->name() == path.substr(0, slash))
                if (Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->gameObject();
        }
        return nullptr;
    }
    void ExpectMoneyEverywhere(float money) {
        EXPECT_FLOAT_EQ(StatisticsRepository::Instance().GetUserMoney(), money);
        EXPECT_FLOAT_EQ(StateNameController::userMoney, money);
        EXPECT_EQ(Named("userMoney")->GetComponent<Text>()->text(), NumberFormat::Plain(money) + " $");
    }
};
}  // namespace

TEST_F(RewardsTest, AVideoForTheGiftAnotherAfterADiveAndADonation) {
    Step(30);  // a video has loaded
    Tap(Scenes::Find("FreeCoinsButton"));
    Step(45);
    ASSERT_TRUE(Screenshot::Save("rewarded_video.png"));
    Step(120);
    Tap(Kept("RewardedVideo/Close"));
    ASSERT_NE(Scenes::Find("SuccessDonationPanel"), nullptr);
    ASSERT_TRUE(Screenshot::Save("reward_success.png"));
    ExpectMoneyEverywhere(100.0f);
    Tap(&Scenes::Find("SuccessDonationPanel")->transform().Find("Box/Ok")->gameObject());

    // A dive, then the video pays its money once more.
    Tap(Scenes::Find("PlayButton"));
    Touch(MakeFish("BlueTangName"));
    Tap(Scenes::Find("EndGameButton"));
    for (int i = 0; i < 80 && !Scenes::Find("GameOverPanel"); ++i) Step();
    ASSERT_NE(Scenes::Find("GameOverPanel"), nullptr);
    const float afterDive = StatisticsRepository::Instance().GetUserMoney();
    Tap(Scenes::Find("DoubleMoneyButton"));
    Step(170);
    Tap(Kept("RewardedVideo/Close"));
    EXPECT_FLOAT_EQ(StatisticsRepository::Instance().GetUserMoney(), afterDive + 20.0f);
    EXPECT_NE(Scenes::Find("MainMenuPanel"), nullptr) << "back in the menu";
    ExpectMoneyEverywhere(afterDive + 20.0f);
    EXPECT_FALSE(Named("DepthCount")->activeSelf() || Named("StatisticsPanel")->activeSelf())
        << "the menu's title, not the dive's counters";
    ASSERT_TRUE(Screenshot::Save("doubled_dive_success.png"));
    Tap(&Scenes::Find("SuccessDonationPanel")->transform().Find("Box/Ok")->gameObject());
    // The bubble the reward put away thinks again: clear at first, then a picture after its pause.
    GameObject* thoughts = Named("ThoughtManager");
    ASSERT_TRUE(thoughts->activeInHierarchy());
    const auto* bubble = thoughts->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(bubble->color.a, 0.0f);
    Step(30 * 12);
    EXPECT_GT(bubble->color.a, 0.5f);

    // A donation, confirmed in the store's dialog.
    Tap(Scenes::Find("DonateButton"));
    ASSERT_TRUE(Screenshot::Save("donations_panel.png"));
    Tap(&Scenes::Find("DonationsPanel")->transform().Find("Panel/donation.small")->gameObject());
    ASSERT_NE(Kept("PurchaseDialog"), nullptr);
    Tap(Kept("PurchaseDialog/Buy"));
    Step(2);
    ASSERT_NE(Scenes::Find("SuccessDonationPanel"), nullptr);
    ExpectMoneyEverywhere(afterDive + 520.0f);
}

TEST_F(RewardsTest, WithoutAVideoBothOffersSaySoAndACancelledPurchaseSaysItDidNotGoThrough) {
    app->GetSystem<RewardedVideoService>()->options.answer = RewardedVideoService::Answer::NoFill;
    Step(30);
    auto shown = [](const char* panel) {
        GameObject* object = Named(panel);
        return object && object->activeInHierarchy();
    };
    auto textOf = [](const char* panel) {
        return Named(panel)->transform().Find("Box/Text")->gameObject().GetComponent<Text>()->text();
    };

    // Free coins in the menu, then Double it! on a dive's result: each says there is no video yet,
    // over what it was pressed on, and its OK takes the message away.
    Tap(Scenes::Find("FreeCoinsButton"));
    ASSERT_TRUE(shown("VideoNotReadyPanel"));
    EXPECT_EQ(textOf("VideoNotReadyPanel"), "No video is ready right now. Please try again in a moment.");
    ASSERT_TRUE(Screenshot::Save("video_not_ready.png"));
    Tap(&Named("VideoNotReadyPanel")->transform().Find("Box/Ok")->gameObject());
    EXPECT_FALSE(shown("VideoNotReadyPanel"));
    Tap(Scenes::Find("PlayButton"));
    Touch(MakeFish("BlueTangName"));
    Tap(Scenes::Find("EndGameButton"));
    for (int i = 0; i < 80 && !Scenes::Find("GameOverPanel"); ++i) Step();
    ASSERT_NE(Scenes::Find("GameOverPanel"), nullptr);
    Tap(Scenes::Find("DoubleMoneyButton"));
    ASSERT_TRUE(shown("VideoNotReadyPanel")) << "Double it! without a video";
    Tap(&Named("VideoNotReadyPanel")->transform().Find("Box/Ok")->gameObject());
    EXPECT_FALSE(shown("VideoNotReadyPanel"));
    EXPECT_TRUE(shown("GameOverPanel")) << "the result stays for the player";
    Tap(Scenes::Find("MenuButton"));

    // A donation cancelled in the store's dialog: the purchase did not go through, and nothing is
    // said of a video.
    const float before = StatisticsRepository::Instance().GetUserMoney();
    Tap(Scenes::Find("DonateButton"));
    Tap(&Scenes::Find("DonationsPanel")->transform().Find("Panel/donation.small")->gameObject());
    ASSERT_NE(Kept("PurchaseDialog"), nullptr);
    Tap(Kept("PurchaseDialog/Cancel"));
    Step(2);
    ASSERT_TRUE(shown("PurchaseFailedPanel"));
    EXPECT_FALSE(shown("FailedDonationPanel"));
    EXPECT_EQ(textOf("PurchaseFailedPanel"), "The purchase did not go through. Nothing was charged.");
    ASSERT_TRUE(Screenshot::Save("purchase_cancelled.png"));
    ExpectMoneyEverywhere(before);
}
