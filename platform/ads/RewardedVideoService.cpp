/*
 * Plays the part of a video-ad service with a timer queue and an overlay. Init, then LoadRewarded,
 * then ShowRewarded must each have taken effect before the next does anything; a call out of turn
 * returns silently. Answers are queued by Later and run by PollInput once clock_ reaches their
 * time, while RewardGranted is raised directly from the clip's update. PollInput drives both, so
 * without it neither the clip nor a queued answer moves.
 */
#include "ads/RewardedVideoService.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
constexpr int kFrames = 8;
constexpr float kFrameSeconds = 0.15f;
}  // namespace

RewardedVideoService::RewardedVideoService() : RewardedVideoService(Options{}) {}

RewardedVideoService::RewardedVideoService(Options options) : options(options) {}

RewardedVideoService::~RewardedVideoService() = default;

// Uppercase A to F is refused. The unsigned char parameter matters: std::isdigit is undefined for
// negative values, which a plain char can hold.
bool RewardedVideoService::IsValidAppKey(const std::string& key) {
    return key.size() == 9 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

// The due time is on clock_, which stands still while paused, so a pause lengthens the wait by its
// own length.
void RewardedVideoService::Later(float seconds, std::function<void()> what) {
    pending_.push_back({clock_ + seconds, std::move(what)});
}

void RewardedVideoService::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    if (!IsValidAppKey(appKey)) {
        Log::Error("Rewarded videos: the application key is missing or malformed; no videos will be served");
        return;
    }
    // Without the rewarded unit in the list, initialized_ stays false and no event tells of it;
    // LoadRewarded then returns at its first check.
    const bool rewarded = std::find(adUnits.begin(), adUnits.end(), kRewardedVideoUnit) != adUnits.end();
    Later(0.0f, [this, rewarded] {
        initialized_ = rewarded;
        if (rewarded) InitializationCompleted.Invoke();
    });
}

void RewardedVideoService::ValidateIntegration() const {
    Log::Info("Rewarded videos: local service, rewarded-video unit only, no network");
}

void RewardedVideoService::LoadRewarded() {
    // One load at a time, and none while a video is waiting to be shown. A load during a playing
    // clip is allowed, because ShowRewarded has already cleared available_.
    if (!initialized_ || loading_ || available_) return;
    loading_ = true;
    Later(options.loadSeconds, [this] {
        loading_ = false;
        // The answer is read when the load ends, not when it was asked for, so a change to options
        // during the wait still counts.
        if (options.answer == Answer::NoFill) {
            RewardedVideoUnavailable.Invoke();
            return;
        }
        available_ = true;
        RewardedVideoAvailable.Invoke();
    });
}

void RewardedVideoService::ShowRewarded() {
    if (!available_ || IsShowing()) return;
    // The loaded video is used up even when the show then fails; another LoadRewarded is needed
    // before the next try.
    available_ = false;
    if (options.answer == Answer::ShowFails) {
        Later(0.0f, [this] { ShowFailed.Invoke("the video could not be played"); });
        return;
    }
    OpenClip();
}

void RewardedVideoService::OnApplicationPause(bool paused) { paused_ = paused; }

void RewardedVideoService::OpenClip() {
    overlay_ = std::make_unique<ModalOverlay>("RewardedVideo");
    shownFor_ = 0.0f;
    rewarded_ = false;
    Image& frame = overlay_->Box("Frame", {0.0f, 0.0f}, {720.0f, 1280.0f}, Color::white);
    frame.preserveAspect = true;
    frame_ = &frame;
    countdown_ = &overlay_->Label("Countdown", {-250.0f, 590.0f}, {200.0f, 70.0f}, "", 40.0f, Color::white);
    Button& close = overlay_->TextButton("Close", {290.0f, 590.0f}, {110.0f, 80.0f}, "X",
                                         Color{0.1f, 0.1f, 0.1f, 0.7f}, [this] { CloseClip(); });
    closeCaption_ = close.gameObject().transform().Find("Caption")->gameObject().GetComponent<Text>();
    // Fills in the first picture and the countdown now, rather than leaving them blank until the
    // next PollInput.
    UpdateClip(0.0f);
}

void RewardedVideoService::UpdateClip(float dt) {
    shownFor_ += dt;
    // Pictures run from 1 to 8 and start over every 1.2 seconds: at 0.5 s, 0.5 / 0.15 gives 3, so
    // picture 4; at 1.3 s the quotient 8 wraps to picture 1.
    const int frame = static_cast<int>(shownFor_ / kFrameSeconds) % kFrames + 1;
    if (frame_) frame_->sprite = Resources::LoadSprite("Images/Ads/AdFrame" + std::to_string(frame));
    const float left = options.clipSeconds - shownFor_;
    // Rounded up, so 4.2 seconds left reads "5" and the last second reads "1" until the text goes
    // blank at zero.
    if (countdown_) countdown_->SetText(left > 0.0f ? std::to_string(static_cast<int>(std::ceil(left))) : "");
    // rewarded_ limits this to one reward per clip, as the overlay stays open and keeps updating
    // after the end until it is closed.
    if (!rewarded_ && left <= 0.0f) {
        rewarded_ = true;
        RewardGranted.Invoke();
    }
}

void RewardedVideoService::CloseClip() {
    // A repeated close stops here, so each clip sends VideoClosed once.
    if (!overlay_) return;
    overlay_.reset();
    frame_.Reset();
    countdown_.Reset();
    closeCaption_.Reset();
    // A real service tells of the close after the viewer's tap has been handled.
    Later(0.0f, [this] { VideoClosed.Invoke(); });
}

void RewardedVideoService::PollInput() {
    // Paused, nothing plays on and nothing arrives (a phone in the background).
    if (paused_) return;
    clock_ += Time::deltaTime;
    if (IsShowing()) UpdateClip(Time::deltaTime);
    // Due entries leave pending_ before any of them runs: a callback may call Later, and growing
    // the vector inside the loop would invalidate its iterator. What a callback adds waits for a
    // later PollInput, even with zero delay. Entries due together run in the order they were
    // queued.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= clock_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.what();
}
