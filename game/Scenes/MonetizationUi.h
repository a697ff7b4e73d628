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
};
