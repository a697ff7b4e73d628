#pragma once
#include <string>
#include <vector>

class Button;
class GameObject;
class Text;

// The rewards and donations on the main scene: the menu's video and donate buttons, the result
// panel's offer to double the dive's money, the donations panel and the success and failure panels.
class MonetizationUi {
public:
    struct Product {
        std::string id;
        std::string captionEntry;
        int money;
    };
    struct Parts {
        Button* freeCoinsButton = nullptr;
        Button* donateButton = nullptr;
        Button* doubleMoneyButton = nullptr;
        GameObject* donationsPanel = nullptr;
        std::vector<Button*> productButtons;
        Button* donationsClose = nullptr;
        GameObject* successPanel = nullptr;
        Text* successMoney = nullptr;
        // A video that could not be shown.
        GameObject* failedPanel = nullptr;
        // Free coins or Double it! pressed while no video is ready.
        GameObject* videoNotReadyPanel = nullptr;
        // A purchase cancelled or refused by the store.
        GameObject* purchaseFailedPanel = nullptr;
    };
    static Parts Build(GameObject& menuPanel, GameObject& resultPanel, GameObject& canvas,
                       const std::vector<Product>& products);
    // Where the menu's donate button sits, and its look: a round icon button with its name under
    // it, anchored at the bottom right of its parent.
    static constexpr float kDonateX = -70.0f;
    static constexpr float kDonateY = 750.0f;
    static Button& IconButton(GameObject& parent, const std::string& name, float x, float y, const std::string& icon,
                              const std::string& captionEntry);
};
