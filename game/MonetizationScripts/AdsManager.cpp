/*
 * Connects the rewarded video service with the game's money and panels. OnEnable subscribes to the
 * service's events and Start initialises it; loading begins when initialisation is reported, and
 * again after a video closes, fails or becomes unavailable. Money is given only from the reward
 * event, where StateNameController's pending dive money chooses between a fixed gift and the
 * dive's reward. Either way the save is committed before memory and panels change. Without a
 * service the ad calls do nothing beyond logs and the "not ready" panel.
 */
#include "MonetizationScripts/AdsManager.h"

#include "DAL/SaveTransaction.h"
#include "GeneralScripts/GameSceneManager.h"
#include "MenuScripts/MainMenuManager.h"
#include "StateNameController.h"
#include "ads/RewardedVideoService.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "Utilities/KeptInstance.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
GameObject* Find(const char* name) { return GameSceneManager::SearchInactiveGameObject(name); }

void ShowFailurePanel() {
    if (GameObject* failed = Find("FailedDonationPanel")) failed->SetActive(true);
}
}  // namespace

// A non-empty environment variable wins over the settings file. From the file only the first word
// is taken, so surrounding spaces and line ends do not get into the key; a file that cannot be
// opened gives an empty key.
std::string AdsManager::ReadAppKeySetting() {
    if (const char* env = std::getenv("FISHING_ADS_APP_KEY"); env && *env) return env;
    std::ifstream file(Resources::Path("Settings/AdsAppKey.txt"));
    std::string key;
    file >> key;
    return key;
}

AdsManager::AdsManager() : appKey(ReadAppKeySetting()) {}

void AdsManager::OnCreate() {
    // Start and OnEnable test this flag, so a second copy neither initialises the service nor
    // subscribes; otherwise each reward would be paid once per copy.
    duplicate_ = !KeepFirstInstance(Instance, *this);
    if (duplicate_) return;
}

void AdsManager::Start() {
    if (duplicate_) return;
    // Taken before the service check, as the reward handlers use the pointer without testing it.
    _statisticsRepository = &StatisticsRepository::Instance();
    RewardedVideoService* service = RewardedVideoService::TryInstance();
    if (!service) return;
    service->Init(appKey, {RewardedVideoService::kRewardedVideoUnit});
    service->ValidateIntegration();
}

void AdsManager::OnEnable() {
    RewardedVideoService* service = RewardedVideoService::TryInstance();
    if (duplicate_ || !service) return;
    Ref<AdsManager> self(this);
    // Turns a handler without arguments into a listener. It holds a Ref and looks the object up at
    // each event, so an event arriving after the object is gone is dropped.
    auto on = [self](void (AdsManager::*handler)()) {
        return [self, handler] {
            if (AdsManager* ads = self.Get()) (ads->*handler)();
        };
    };
    // OnDisable removes these by position, so the order here and the indexes there must change
    // together.
    subscriptions_ = {
        service->InitializationCompleted.AddListener(on(&AdsManager::SdkInitialized)),
        service->RewardedVideoAvailable.AddListener(on(&AdsManager::RewardedVideoOnAdAvailable)),
        service->RewardedVideoUnavailable.AddListener(on(&AdsManager::RewardedVideoOnAdUnavailable)),
        service->RewardGranted.AddListener(on(&AdsManager::RewardedVideoOnAdRewardedEvent)),
        service->VideoClosed.AddListener(on(&AdsManager::RewardedVideoOnAdClosedEvent)),
        service->ShowFailed.AddListener([self](const std::string& error) {
            if (AdsManager* ads = self.Get()) ads->RewardedVideoOnAdShowFailedEvent(error);
        }),
    };
}

void AdsManager::OnDisable() {
    RewardedVideoService* service = RewardedVideoService::TryInstance();
    // Anything but six entries means OnEnable did not subscribe, as for a duplicate. A new event
    // needs this count raised as well.
    if (!service || subscriptions_.size() != 6) return;
    service->InitializationCompleted.RemoveListener(subscriptions_[0]);
    service->RewardedVideoAvailable.RemoveListener(subscriptions_[1]);
    service->RewardedVideoUnavailable.RemoveListener(subscriptions_[2]);
    service->RewardGranted.RemoveListener(subscriptions_[3]);
    service->VideoClosed.RemoveListener(subscriptions_[4]);
    service->ShowFailed.RemoveListener(subscriptions_[5]);
    // Emptied so that a second OnDisable stops at the size check and the next OnEnable starts
    // afresh.
    subscriptions_.clear();
}

void AdsManager::OnPause(bool paused) {
    if (RewardedVideoService* service = RewardedVideoService::TryInstance()) service->OnApplicationPause(paused);
}

// Only asks for the video. The money comes later through the RewardGranted listener, so nothing
// may be paid here.
void AdsManager::ShowRewarded() {
    Log::Info("Trying to show rewarded ad...");
    RewardedVideoService* service = RewardedVideoService::TryInstance();
    if (service && service->IsRewardedAvailable()) {
        service->ShowRewarded();
        return;
    }
    Log::Info("Rewarded ad is not ready yet. Please try again later.");
    // The player pressed for a video: tell them there is none yet rather than nothing at all.
    if (GameObject* notReady = Find("VideoNotReadyPanel")) notReady->SetActive(true);
}

void AdsManager::LoadRewarded() {
    Log::Info("Loading rewarded ad...");
    if (RewardedVideoService* service = RewardedVideoService::TryInstance()) service->LoadRewarded();
}

// The first load waits for this event; the later ones come from the handlers below.
void AdsManager::SdkInitialized() {
    Log::Info("SDK Initialized!");
    LoadRewarded();
}

void AdsManager::RewardedVideoOnAdAvailable() { Log::Info("Rewarded ad is now available."); }

void AdsManager::RewardedVideoOnAdUnavailable() {
    Log::Info("Rewarded ad is unavailable. Loading a new one...");
    LoadRewarded();
}

// Tells the player about the failure, then requests another video so that a later press can
// succeed.
void AdsManager::RewardedVideoOnAdShowFailedEvent(const std::string& error) {
    Log::Error("Rewarded ad failed to show with error: " + error);
    ShowFailurePanel();
    LoadRewarded();
}

void AdsManager::RewardedVideoOnAdClosedEvent() {
    Log::Info("Rewarded ad was closed. Loading a new one...");
    LoadRewarded();
}

// Pays for a watched video. Pending dive money of 0 means the video was not started for a dive,
// and the fixed gift is given and saved by ManageGiveMoney.
void AdsManager::RewardedVideoOnAdRewardedEvent() {
    const float pending = StateNameController::x2ActualUserMoney;
    if (pending == 0.0f) {
        ManageGiveMoney(giftMoney, true);
        return;
    }
    // Fractions are dropped before saving: 120.7 pays 120.
    const int whole = static_cast<int>(std::trunc(pending));
    // The success panel and the money in memory only once the reward is saved.
    float saved = 0.0f;
    {
        SaveTransaction transaction;
        _statisticsRepository->UpdateUserMoney(static_cast<float>(whole));
        // Read back after the update, so memory later takes the stored total instead of adding up
        // its own.
        saved = _statisticsRepository->GetUserMoney();
        transaction.Commit();
    }
    // False because the payment is already saved. The panel shows the multiplied amount: with a
    // multiplier of 2 and 120 paid it reads "+ 240$".
    ManageGiveMoney(gameOverMoneyMultiplier * whole, false);
    // Must precede the return to the menu, which prints userMoney from memory.
    StateNameController::userMoney = saved;
    // Marks the dive as paid; another reward now takes the gift path.
    StateNameController::x2ActualUserMoney = 0.0f;
    GameObject* menuPanel = Find("MainMenuPanel");
    GameObject* moneyLabel = Find("userMoney");
    Text* moneyText = moneyLabel ? moneyLabel->GetComponent<Text>() : nullptr;
    if (menuPanel && moneyText) {
        MainMenuManager::ReturnToMainMenuWithOutGivingMoney(menuPanel, moneyText);
        return;
    }
    // The money is paid and the success panel says so; a failure panel on top would contradict it.
    Log::Error("ERROR: MainMenuPanel o MoneyText not found");
}

// With true it also stores the money and refreshes the menu's label; with false it only announces
// a payment the caller has saved, and hides the thought bubble.
void AdsManager::ManageGiveMoney(int moneyToGive, bool addMoneyOnDB) {
    if (addMoneyOnDB) {
        float saved = 0.0f;
        {
            SaveTransaction transaction;
            _statisticsRepository->UpdateUserMoney(static_cast<float>(moneyToGive));
            saved = _statisticsRepository->GetUserMoney();
            transaction.Commit();
        }
        // ShowMoney prints this value, so it is set first, and only after the commit.
        StateNameController::userMoney = saved;
        MainMenuManager::ShowMoney();
    } else if (GameObject* thoughts = Find("ThoughtManager")) {
        Log::Info("Se ocultaran los pensamientos");
        thoughts->SetActive(false);
    }
    // The money is settled by now; a missing panel or label only costs the message.
    GameObject* success = Find("SuccessDonationPanel");
    if (!success) {
        Log::Error("ERROR: No SuccessPanel found");
        return;
    }
    success->SetActive(true);
    Transform* amount = success->transform().Find("moneyText");
    Text* text = amount ? amount->gameObject().GetComponent<Text>() : nullptr;
    if (text) text->SetText("+ " + std::to_string(moneyToGive) + "$");
    else Log::Error("The success panel has no \"moneyText\" label");
}

// Brings back the bubble that ManageGiveMoney hides, and sets its drawing order again each time.
void AdsManager::ActiveThoughtManagerObject() {
    GameObject* thoughts = Find("ThoughtManager");
    if (!thoughts) return;
    Log::Info("Se mostraran los pensamientos");
    thoughts->SetActive(true);
    if (auto* renderer = thoughts->GetComponent<SpriteRenderer>()) renderer->sortingOrder = 2;
}

GameObject* AdsManager::GetHiddenPanel(const std::string& HiddenPanelName) {
    return GameSceneManager::SearchInactiveGameObject(HiddenPanelName);
}
