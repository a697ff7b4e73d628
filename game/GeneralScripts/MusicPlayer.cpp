/*
 * Plays randomly chosen clips one after another from a single kept player. OnCreate decides
 * whether this instance is a duplicate, and a duplicate then does nothing in the later steps.
 * Start launches a routine that waits for the database and copies the saved mute flags into
 * StateNameController; from there Update follows the music flag frame by frame.
 */
#include "GeneralScripts/MusicPlayer.h"

#include "DAL/DatabaseManager.h"
#include "StateNameController.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "Utilities/KeptInstance.h"
#include "engine/scene/GameObject.h"

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

void MusicPlayer::OnCreate() {
    duplicate_ = !KeepFirstInstance(instance, *this);
    if (duplicate_) return;
    audioSource = gameObject().GetComponent<AudioSource>();
    if (audioSource) {
        // With looping off, isPlaying turns false when a clip ends, which is Update's cue to
        // choose the next.
        audioSource->loop = false;
        audioSource->playOnAwake = false;
    }
}

void MusicPlayer::Start() {
    if (!duplicate_) StartRoutine(LoadSettingsWhenReady());
}

Routine MusicPlayer::LoadSettingsWhenReady() {
    while (!(DatabaseManager::Instance() && DatabaseManager::IsInitialized())) co_await NextFrame{};
    statisticsRepository = &StatisticsRepository::Instance();
    StateNameController::isMusicMuted = statisticsRepository->GetIsMusicMuted();
    StateNameController::isSoundEffectsMuted = statisticsRepository->GetIsSoundEffectsMuted();
    // Set only after both mute flags have been read, so a reader that sees true finds the saved
    // values in place.
    flagsLoaded = true;
    PlayRandomClip();
}

void MusicPlayer::Update() {
    if (duplicate_ || !audioSource) return;
    if (StateNameController::isMusicMuted) audioSource->Stop();
    // A muted source was stopped, not paused, so unmuting starts a newly drawn clip.
    if (!audioSource->isPlaying() && !StateNameController::isMusicMuted) PlayRandomClip();
}

void MusicPlayer::OnDestroy() {
    // The game is ending (or a test's application): the next player loads the flags afresh.
    if (!duplicate_) flagsLoaded = false;
}

void MusicPlayer::PlayRandomClip() {
    if (musicClips.empty()) {
        Log::Warning("No se han asignado clips de música al script MusicPlayer.");
        return;
    }
    const int previous = currentClipIndex;
    const int count = static_cast<int>(musicClips.size());
    // Draws again while the result equals the last clip: with three clips and index 1 played last,
    // a 1 is rejected and 0 or 2 is taken.
    do {
        currentClipIndex = Random::Range(0, count);
        // A single track can only follow itself.
    } while (currentClipIndex == previous && count > 1);
    if (!audioSource) return;
    audioSource->clip = musicClips[static_cast<std::size_t>(currentClipIndex)];
    audioSource->Play();
    audioSource->SetVolume(1.0f);
}
