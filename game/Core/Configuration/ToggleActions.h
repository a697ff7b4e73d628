#pragma once
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/scene/Behaviour.h"

// The music and sound-effects toggles: each change is stored, then copied into the mute flags.
class ToggleActions : public Behaviour {
public:
    Assets::Scripts::DAL::Repositories::StatisticsRepository* statisticsRepository = nullptr;

    void OnCreate() override;
    void OnMusicToggleChanged(bool isOn);
    void OnSoundEffectsToggleChanged(bool isOn);
};
