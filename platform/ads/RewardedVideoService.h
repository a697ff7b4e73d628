#pragma once
#include "engine/base/CurrentInstance.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Event.h"
#include "engine/ui/ModalOverlay.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Image;
class Text;

// The rewarded-video service on this machine: no network, a short full-screen clip of the game's
// own ad frames with a countdown and a close control. The reward comes only when the clip has run
// to its end. Its events arrive on the main thread in a later frame than what caused them, as a
// real service's do; tests script what it answers.
class RewardedVideoService : public EngineSystem {
public:
    // What a test (or a flaky network) makes of the next load and show.
    enum class Answer { Normal, NoFill, ShowFails };
    struct Options {
        float loadSeconds = 0.5f;
        float clipSeconds = 5.0f;
        Answer answer = Answer::Normal;
    };

    RewardedVideoService();
    explicit RewardedVideoService(Options options);
    ~RewardedVideoService() override;

    static RewardedVideoService* TryInstance() { return CurrentInstance<RewardedVideoService>::Get(); }

    // A key of nine lowercase hexadecimal characters and the ad units to serve (the rewarded one).
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    // Logs what this build serves; a real service checks its adapters here.
    void ValidateIntegration() const;
    void LoadRewarded();
    bool IsRewardedAvailable() const { return available_; }
    void ShowRewarded();
    void OnApplicationPause(bool paused);

    bool IsShowing() const { return overlay_ && overlay_->IsOpen(); }
    // The viewer's close control (also for tests): before the clip's end, no reward.
    void CloseClip();

    Options options;
    Event<> InitializationCompleted;
    Event<> RewardedVideoAvailable;
    Event<> RewardedVideoUnavailable;
    Event<> RewardGranted;
    Event<const std::string&> ShowFailed;
    Event<> VideoClosed;

    static bool IsValidAppKey(const std::string& key);
    static constexpr const char* kRewardedVideoUnit = "REWARDED_VIDEO";

    void PollInput() override;

private:
    void Later(float seconds, std::function<void()> what);
    void OpenClip();
    void UpdateClip(float dt);

    struct Pending {
        float due;
        std::function<void()> what;
    };
    std::vector<Pending> pending_;
    float clock_ = 0.0f;
    bool initialized_ = false;
    bool loading_ = false;
    bool available_ = false;
    bool paused_ = false;
    std::unique_ptr<ModalOverlay> overlay_;
    float shownFor_ = 0.0f;
    bool rewarded_ = false;
    Ref<Image> frame_;
    Ref<Text> countdown_;
    Ref<Text> closeCaption_;
    CurrentInstance<RewardedVideoService> current_{this};
};
