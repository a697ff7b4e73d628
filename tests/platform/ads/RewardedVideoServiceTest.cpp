/*
 * Drives the rewarded video service through simulated frames of 0.1 s and checks the order of the
 * events it raises. The fixture's listeners append a word per event to one list, which the tests
 * compare or clear. Ready takes the service through initialisation and loading, and must run
 * before a video can be shown. The load and clip times are set short, so that a few dozen frames
 * cover a whole clip.
 */
#include "ads/RewardedVideoService.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// The service on a windowless application, its events written down in order.
class RewardedVideoServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base runs first because the lines below already use app.
        EngineFixture::SetUp();
        RewardedVideoService::Options options;
        // At 0.1 s a frame, loading takes 5 frames and a clip 30.
        options.loadSeconds = 0.5f;
        options.clipSeconds = 3.0f;
        service = &app->AddSystem<RewardedVideoService>(options);
        service->InitializationCompleted.AddListener([this] { events.push_back("initialized"); });
        service->RewardedVideoAvailable.AddListener([this] { events.push_back("available"); });
        service->RewardedVideoUnavailable.AddListener([this] { events.push_back("unavailable"); });
        service->RewardGranted.AddListener([this] { events.push_back("rewarded"); });
        service->ShowFailed.AddListener([this](const std::string&) { events.push_back("failed"); });
        service->VideoClosed.AddListener([this] { events.push_back("closed"); });
    }
    void Step(int frames = 1) { app->RunFrames(frames, 0.1f); }
    // Gives initialisation a frame of its own, then waits 0.6 s, just past the 0.5 s load. With a
    // scripted NoFill answer it ends in "unavailable" instead.
    void Ready() {
        service->Init("0a1b2c3d4", {RewardedVideoService::kRewardedVideoUnit});
        Step();
        service->LoadRewarded();
        Step(6);
    }
    RewardedVideoService* service = nullptr;
    std::vector<std::string> events;
};
}  // namespace

TEST_F(RewardedVideoServiceTest, AClipWatchedToItsEndRewardsThenClosesAndClosingEarlyDoesNot) {
    Ready();
    ASSERT_TRUE(service->IsRewardedAvailable());
    service->ShowRewarded();
    EXPECT_TRUE(service->IsShowing());
    // 2.9 s of the 3 s clip have played; the two frames that follow carry it to 3.1 s, past the
    // end.
    Step(29);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "available"})) << "no reward before the end";
    Step(2);
    EXPECT_EQ(events.back(), "rewarded");
    // The end of the clip grants the reward but does not close it; closing is a separate call.
    service->CloseClip();
    Step();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(service->IsShowing());
    EXPECT_FALSE(service->IsRewardedAvailable()) << "each video is shown once";

    events.clear();
    service->LoadRewarded();
    Step(6);
    service->ShowRewarded();
    Step(5);
    service->CloseClip();
    // Four seconds are longer than the whole clip, so a reward still pending after the early close
    // would show up in the list.
    Step(40);
    EXPECT_EQ(events, (std::vector<std::string>{"available", "closed"}));
}

TEST_F(RewardedVideoServiceTest, ScriptedAnswersAndABadKey) {
    struct Case {
        RewardedVideoService::Answer answer;
        const char* last;
    };
    for (Case c : {Case{RewardedVideoService::Answer::NoFill, "unavailable"},
                   Case{RewardedVideoService::Answer::ShowFails, "failed"}}) {
        SCOPED_TRACE(c.last);
        // The service is shared by both cases, so old events must go, or the last one could come
        // from the case before.
        events.clear();
        service->options.answer = c.answer;
        Ready();
        service->ShowRewarded();
        Step();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), c.last);
        EXPECT_FALSE(service->IsShowing());
    }
    // Beside the nine-character key that Ready uses, these include one in upper case, one a
    // character short and one ending in z.
    for (const char* key : {"", "0A1B2C3D4", "0a1b2c3d", "0a1b2c3dz"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(RewardedVideoService::IsValidAppKey(key));
    }
}
