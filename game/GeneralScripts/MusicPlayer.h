#pragma once
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

// Background music for the whole run: random tracks, never the same twice in a row, silent while
// music is muted. It also loads both stored mute flags once the database is ready.
class MusicPlayer : public Behaviour {
public:
    static inline Ref<MusicPlayer> instance;
    // True once the stored mute flags are in StateNameController, so the settings can show them.
    static inline bool flagsLoaded = false;

    Ref<AudioSource> audioSource;
    // Scene setting.
    std::vector<std::shared_ptr<AudioClip>> musicClips;
    Assets::Scripts::DAL::Repositories::StatisticsRepository* statisticsRepository = nullptr;
    int currentClipIndex = -1;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void PlayRandomClip();

private:
    Routine LoadSettingsWhenReady();
    bool duplicate_ = false;
};
