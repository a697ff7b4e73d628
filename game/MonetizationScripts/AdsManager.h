#pragma once
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

class GameObject;

// Connects the game to the rewarded-video service: keeps a video loaded, shows one when asked,
// and pays the reward: a fixed gift, or the dive's money once more after a dive.
class AdsManager : public Behaviour {
public:
    static inline Ref<AdsManager> Instance;

    AdsManager();

    // Read from the settings when the component is made: FISHING_ADS_APP_KEY, else
    // Resources/Settings/AdsAppKey.txt. Never written in the code.
    std::string appKey;
    Assets::Scripts::DAL::Repositories::StatisticsRepository* _statisticsRepository = nullptr;
    // Scene settings.
    int giftMoney = 0;
    int gameOverMoneyMultiplier = 2;

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    void ShowRewarded();
    void LoadRewarded();
    void ManageGiveMoney(int moneyToGive, bool addMoneyOnDB);
    void ActiveThoughtManagerObject();
    GameObject* GetHiddenPanel(const std::string& HiddenPanelName);

    void SdkInitialized();
    void RewardedVideoOnAdAvailable();
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdRewardedEvent();
    void RewardedVideoOnAdShowFailedEvent(const std::string& error);
    void RewardedVideoOnAdClosedEvent();

    static std::string ReadAppKeySetting();

private:
    bool duplicate_ = false;
    std::vector<std::uint64_t> subscriptions_;
};
