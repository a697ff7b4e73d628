#include "Core/Configuration/Configuration.h"

#include "GeneralScripts/MusicPlayer.h"
#include "StateNameController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"

void Configuration::Start() { StartRoutine(ShowStoredFlags()); }

Routine Configuration::ShowStoredFlags() {
    // The music player loads the stored flags once the database is ready; shown before that, the
    // toggles would show the defaults. Set quietly, so showing them never stores them.
    while (!MusicPlayer::flagsLoaded) co_await NextFrame{};
    ShowFlags();
}

void Configuration::ShowFlags() {
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(!StateNameController::isMusicMuted);
    if (soundEffectsToggle) soundEffectsToggle->SetIsOnWithoutNotify(!StateNameController::isSoundEffectsMuted);
}

void Configuration::showHiddenPanel() {
    changeCoffeeSpriteSortingOrder(-1);
    if (panelToShow) panelToShow->SetActive(true);
}

void Configuration::hideActivePanel() {
    changeCoffeeSpriteSortingOrder(1);
    if (panelToShow) panelToShow->SetActive(false);
}

void Configuration::changeCoffeeSpriteSortingOrder(int sortingOrder) {
    GameObject* coffee = Scenes::Find("coffee_0");
    if (!coffee) return;
    if (auto* renderer = coffee->GetComponent<SpriteRenderer>()) renderer->sortingOrder = sortingOrder;
}
