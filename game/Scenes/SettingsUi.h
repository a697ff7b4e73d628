#pragma once

class Button;
class Dropdown;
class GameObject;
class Toggle;

// The settings: music and sound toggles, the language list and the reset of progress behind a
// question, in a panel the menu's gear button opens.
class SettingsUi {
public:
    struct Parts {
        Button* openButton = nullptr;
        GameObject* panel = nullptr;
        Toggle* musicToggle = nullptr;
        Toggle* soundEffectsToggle = nullptr;
        Dropdown* languageDropdown = nullptr;
        Button* resetButton = nullptr;
        GameObject* resetQuestion = nullptr;
        Button* resetYes = nullptr;
        Button* resetNo = nullptr;
        Button* closeButton = nullptr;
    };
    // The gear goes on the menu panel, the settings panel on the canvas over everything else.
    static Parts Build(GameObject& menuPanel, GameObject& canvas);
};
