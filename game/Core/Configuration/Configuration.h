#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"

// Opens and closes the settings panel and shows the stored mute flags on its two toggles.
class Configuration : public Behaviour {
public:
    // Scene settings.
    Ref<GameObject> panelToShow;
    Ref<Toggle> musicToggle;
    Ref<Toggle> soundEffectsToggle;

    void Start() override;
    void showHiddenPanel();
    void hideActivePanel();
    void changeCoffeeSpriteSortingOrder(int sortingOrder);
    // Sets the toggles quietly from the mute flags as they are now.
    void ShowFlags();

private:
    Routine ShowStoredFlags();
};
