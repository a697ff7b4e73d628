#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

// Connects the saved progress with the main scene and moves the player between the menu and a dive.
class MainMenuManager : public Behaviour {
public:
    // Scene settings.
    Ref<Text> moneyText;
    Ref<GameObject> DepthCount;
    Ref<GameObject> StatisticsPanel;

    // Back from a dive's result panel: clean-up, the menu shown, the money read again from the save.
    void ReturnToMainMenu(GameObject* mainMenuPanel);

    // Money as the menus show it: "{0} $".
    static std::string MoneyText(float money);
};
