/*
 * Checks that what the result panel shows, what the game holds in memory and what the save stores
 * agree, whether a catch was paid, refused or doubled. Each test plays a dive to its end, waits
 * for the panel, leaves it by a button or by waiting, and then compares the three. The video
 * service is set up before each test, since doubling the money goes through a clip.
 */
#include "DAL/DatabaseManager.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "ads/RewardedVideoService.h"
#include "e2e/DiveFixture.h"
#include "engine/base/NumberFormat.h"
#include "engine/render/Screenshot.h"
#include "localization/LocalizationService.h"

#include <SQLiteCpp/Database.h>
#include <string>

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
// The result panel of the real scene and the ways a player leaves it, tapped with a finger.
class ResultPanelTest : public DiveFixture {
protected:
    void SetUp() override {
        DiveFixture::SetUp();
        video = app->GetSystem<RewardedVideoService>();
        // Longer than the wait before the end of the game is told.
        video->options.clipSeconds = 2.5f;
        Step(30);  // a video has loaded
    }
    // The timeout is static and one test lowers it to 1 ms. It is put back here so that the value
    // does not reach later tests, even when that test stops early.
    void TearDown() override {
        DatabaseManager::busyTimeoutMs = DatabaseManager::kBusyTimeoutMs;
        DiveFixture::TearDown();
    }
    // False both for an object that does not exist and for one that is inactive itself or through
    // a parent.
    static bool Shown(const std::string& name) {
        GameObject* object = Named(name);
        return object && object->activeInHierarchy();
    }
    static float Stored() { return StatisticsRepository::Instance().GetUserMoney(); }
    static std::string TextOf(const std::string& name) {
        return Named(name)->GetComponentInChildren<Text>(true)->text();
    }
    // Waits up to 120 frames, and leaves as soon as the panel is up.
    void WaitForTheResult() {
        for (int i = 0; i < 30 * 4 && !ResultShown(); ++i) Step();
        ASSERT_TRUE(ResultShown());
    }
    // Sits a video out and taps its close button.
    void WatchAndClose() {
        // At 30 frames a second the 90 frames last 3 seconds, longer than the 2.5 second clip, so
        // the close button is tapped after its end. The video is looked up among the kept roots,
        // by name.
        ASSERT_TRUE(video->IsShowing());
        Step(90);
        for (GameObject* root : Scenes::KeptRoots())
            if (root->name() == "RewardedVideo") Tap(&root->transform().Find("Close")->gameObject());
        Step(2);
        ASSERT_FALSE(video->IsShowing());
    }
    RewardedVideoService* video = nullptr;
};
}  // namespace

TEST_F(ResultPanelTest, ACatchTheSaveCouldNotHoldIsNeitherShownAsPaidNorPaidTwice) {
    // Another program holds the file past the time the game waits for it.
    DatabaseManager::busyTimeoutMs = 1;
    Tap("PlayButton");
    Touch(MakeFish("ClownFishName"));
    {
        SQLite::Database other(DatabaseFile(), SQLite::OPEN_READWRITE);
        // An exclusive transaction keeps the game's connection from writing. The dive has to be
        // ended inside this block, before the rollback, for the payment to fail.
        other.exec("BEGIN EXCLUSIVE");
        Tap("EndGameButton");
        other.exec("ROLLBACK");
    }
    WaitForTheResult();
    EXPECT_FALSE(Shown("CoinText")) << "no total that the save lacks";
    EXPECT_TRUE(Shown("SaveFailedNotice"));
    EXPECT_EQ(TextOf("SaveFailedNotice"), "The catch could not be saved, so it was not paid.");
    EXPECT_FALSE(Shown("DoubleMoneyButton")) << "nothing to double";
    EXPECT_EQ(StateNameController::x2ActualUserMoney, 0.0f);
    EXPECT_FLOAT_EQ(StateNameController::userMoney, Stored());
    EXPECT_FLOAT_EQ(Stored(), 0.0f);
    ASSERT_TRUE(Screenshot::Save("result_not_saved_english.png"));
    app->GetSystem<LocalizationService>()->SetSelectedLocale(1);
    Step();
    EXPECT_EQ(TextOf("SaveFailedNotice"), "No se pudo guardar la captura, así que no se ha pagado.");
    ASSERT_TRUE(Screenshot::Save("result_not_saved_spanish.png"));
    // Back to English, as the texts compared further down are the English ones.
    app->GetSystem<LocalizationService>()->SetSelectedLocale(0);
    Step();

    // The menu shows what the save holds; the next dive is paid and may be doubled again.
    Tap("MenuButton");
    EXPECT_EQ(TextOf("userMoney"), "0 $");
    Tap("PlayButton");
    Touch(MakeFish("ClownFishName"));
    Tap("EndGameButton");
    WaitForTheResult();
    EXPECT_TRUE(Shown("CoinText") && !Shown("SaveFailedNotice") && Shown("DoubleMoneyButton"));
    // The second catch is the same kind of fish. 10 and not 20 shows that the unsaved one was not
    // paid late; doubling then adds another 10.
    EXPECT_EQ(TextOf("CoinText"), "Total: 10");
    EXPECT_FLOAT_EQ(Stored(), 10.0f);
    Tap("DoubleMoneyButton");
    WatchAndClose();
    EXPECT_FLOAT_EQ(Stored(), 20.0f);
}

TEST_F(ResultPanelTest, TheFinalChestsEndOfGameIsToldOnceHoweverTheResultIsLeftButByPlayingAgain) {
    const float chest = TreasureRow("FinalTreasure")->Price;
    struct Case {
        const char* leaveBy;  // none: the player waits on the panel
        bool told;
        float paid;  // in chests
    };
    for (const Case& c : {Case{nullptr, true, 1.0f}, Case{"MenuButton", true, 1.0f},
                          Case{"DoubleMoneyButton", true, 2.0f}, Case{"PlayAgainButton", false, 1.0f}}) {
        SCOPED_TRACE(c.leaveBy ? c.leaveBy : "stayed");
        // The rounds share one save, so adding the negative of the stored sum brings it to 0. This
        // is done before the scene loads, so that the scene starts from the emptied purse.
        StatisticsRepository::Instance().UpdateUserMoney(-Stored());
        LoadScene();
        Step(30);
        ASSERT_TRUE(video->IsRewardedAvailable());
        Tap("PlayButton");
        Touch(MakeTreasure("FinalTreasure"));
        WaitForTheResult();
        if (c.leaveBy) Tap(c.leaveBy);
        if (c.leaveBy && std::string(c.leaveBy) == "DoubleMoneyButton") {
            WatchAndClose();
            EXPECT_TRUE(Shown("SuccessDonationPanel"));
            EXPECT_EQ(TextOf("moneyText"), "+ " + NumberFormat::Plain(2.0f * chest) + "$") << "the dive, not the gift";
            Tap(&Named("SuccessDonationPanel")->transform().Find("Box/Ok")->gameObject());
        }
        // Two seconds, enough for the end of the game to be told. After PlayAgainButton the same
        // wait shows that it stays away.
        Step(60);
        EXPECT_EQ(Shown("EndGamePanel"), c.told);
        EXPECT_EQ(StateNameController::gameStarted, !c.told) << "only a new dive goes on without it";
        // The chest is paid once in each round and a second time only for the watched video: 2
        // chests after DoubleMoneyButton, 1 otherwise.
        EXPECT_FLOAT_EQ(Stored(), c.paid * chest);
        if (!c.told) continue;
        EXPECT_TRUE(Shown("MainMenuPanel") && !ResultShown());
        EXPECT_FLOAT_EQ(StateNameController::userMoney, Stored());
        Tap(&Named("EndGamePanel")->transform().Find("Panel/Close")->gameObject());
        // Longer than the 60 frames in which the panel first came up, so a second telling would
        // show by now.
        Step(90);
        EXPECT_FALSE(Shown("EndGamePanel")) << "told once";
    }
}
