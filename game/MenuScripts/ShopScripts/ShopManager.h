#pragma once
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/HookRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

// The shop panel: sells boats and hooks (bought once, then selectable) and two upgrades bought
// step by step, a longer line and a larger hook capacity, whose price grows with the current
// value. It works on the global values the main menu loaded, and every purchase is stored in
// the save as one transaction, then in them.
class ShopManager : public Behaviour {
public:
    // Scene settings.
    Ref<Text> moneyText;
    Ref<Text> lineLengthMoneyText;
    Ref<Text> hookCapacityMoneyText;
    Ref<Text> lineLengthValueText;
    Ref<Text> hookCapacityValueText;
    Ref<Image> buyLineImage;
    Ref<Image> buyHookImage;
    // What one more step adds ("+95 m"): hidden once the price reads "Max!".
    Ref<GameObject> lineLengthStep;
    Ref<GameObject> hookCapacityStep;
    Ref<GameObject> NoMoneyPopUp;
    Template boatPrefab;
    Template hookPrefab;
    const std::string BoatBaseImagePath = "Images/Boats/";
    const std::string HookBaseImagePath = "Images/HookImages/";
    // The buttons of the cards that show "Selected".
    Ref<Button> SelectedShipButtonAux;
    Ref<Button> SelectedHookButtonAux;
    // Price multiplier of the line below 500 m.
    float lineLengthFormula = 0.0f;
    // The longest line in metres, positive.
    float maxLineLength = 0.0f;
    // Set by each refresh: what the next step costs.
    int lineLengthMoneyCost = 0;
    // Price multiplier of the capacity below 40.
    int hookCapacityFormula = 0;
    int maxhookCapacity = 0;
    int hookCapacityMoneyCost = 0;

    // Taken on the first frame.
    Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository* _currentEquipmentRepository = nullptr;
    Assets::Scripts::DAL::Repositories::StatisticsRepository* _statisticsRepository = nullptr;
    Assets::Scripts::DAL::Repositories::ShipRepository* _shipRepository = nullptr;
    Assets::Scripts::DAL::Repositories::HookRepository* _hookRepository = nullptr;

    void Start() override;

    // Bound to the upgrade buttons; a negative step lengthens the line.
    void buyLineLength(int lineBought);
    void buyHookCapacity(int hookCapacityBought);
    // The click of a card's button.
    void buyShip(GameObject* shipObject);
    void buyHook(GameObject* hookObject);

    bool userHaveMoney(int price) const;
    // The payment, then what it buys, saved as one transaction; only then are the money in
    // memory and on screen lowered.
    void payAndSave(int money, const std::function<void()>& saveBought);
    void showNoMoneyPopUp();
    void updateLineButton();
    void updateHookCapacityButton();
    void loadShips();
    void loadHooks();
    // Moves the "Selected" mark to the button: type "ship" for the ships, anything else for the hooks.
    void updateHookAndShipButton(Button* button, const std::string& type);

    // Money and prices as the shop shows them: as the menus do.
    static std::string MoneyText(float money);
    // The shop's own words ("Select", "Selected", "Max!") in the player's language; the English
    // word where the tables have none.
    static std::string Word(const std::string& entry, const std::string& english);

    static inline const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
};
