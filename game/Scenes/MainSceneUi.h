#pragma once
#include "engine/scene/Instantiate.h"

class GameObject;
class Button;
class Text;

// The main scene's canvas: the menu, what the dive shows over the sea (its counters, the end
// button, the treasure panels), the result panel and the end-of-game panel.
class MainSceneUi {
public:
    struct Parts {
        GameObject* canvas = nullptr;
        GameObject* mainMenuPanel = nullptr;
        Text* userMoney = nullptr;
        Button* playButton = nullptr;
        Button* shopButton = nullptr;
        Button* bookButton = nullptr;
        Text* fishesCount = nullptr;
        GameObject* depthCount = nullptr;
        Button* playAgainButton = nullptr;
        Button* menuButton = nullptr;
        GameObject* statisticsPanel = nullptr;
        GameObject* endButton = nullptr;
        GameObject* treasurePanels = nullptr;
        GameObject* gameOverPanel = nullptr;
        Text* coinText = nullptr;
        // In place of the total when the dive could not be saved.
        GameObject* saveFailedNotice = nullptr;
        GameObject* endGamePanel = nullptr;
    };

    static Parts Build();
    // One row of the result panel: child 0 an image, child 1 a text.
    static Template ResultRow();
    // The small panel of a collected treasure, with its "TreasureMoney" label.
    static Template TreasurePanel();

    // Where the treasure panels stand, from the centre of the screen: above the hook's usual place.
    static constexpr float kTreasurePanelY = 300.0f;
};
