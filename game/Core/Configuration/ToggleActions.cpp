/*
 * Stores each toggle change and then mirrors it in the static mute flags. The toggles say "on"
 * while the flags say "muted", so the value is inverted: isOn true sets the flag to false.
 */
#include "Core/Configuration/ToggleActions.h"

#include "StateNameController.h"

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

// Both handlers use this pointer unchecked, so it must be set before a toggle reports a change.
void ToggleActions::OnCreate() { statisticsRepository = &StatisticsRepository::Instance(); }

void ToggleActions::OnMusicToggleChanged(bool isOn) {
    if (isOn) {
        statisticsRepository->SetMusicUnMuted();
        StateNameController::isMusicMuted = false;
    } else {
        statisticsRepository->SetMusicMuted();
        StateNameController::isMusicMuted = true;
    }
}

void ToggleActions::OnSoundEffectsToggleChanged(bool isOn) {
    if (isOn) {
        statisticsRepository->SetSoundEffectsUnMuted();
        StateNameController::isSoundEffectsMuted = false;
    } else {
        statisticsRepository->SetSoundEffectsMuted();
        StateNameController::isSoundEffectsMuted = true;
    }
}
