/*
 * Fills the shop's boat and hook lists, prices the two upgrades and carries out purchases. Start
 * takes the repositories, then builds prices and cards from the StateNameController values, which
 * must already hold the save. Every purchase checks the money, goes through payAndSave, and only
 * afterwards changes the globals and the buttons, so memory follows the save. The two slots for
 * the selected buttons link the cards made at load time with later clicks: they tell which button
 * loses its mark when another is chosen.
 */
#include "MenuScripts/ShopScripts/ShopManager.h"

#include "DAL/Models/HookInfo.h"
#include "DAL/Models/ShipInfo.h"
#include "DAL/SaveTransaction.h"
#include "MenuScripts/MainMenuManager.h"
#include "StateNameController.h"
#include "Utilities/SpriteMethods.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/Scenes.h"
#include "localization/LocalizationService.h"

#include <functional>

using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::HookRepository;
using Assets::Scripts::DAL::Repositories::ShipRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;
using Assets::Scripts::Utilities::SpriteMethods;

namespace {
// Does nothing when the button has no text below it, so callers need no check of their own.
void SetLabel(Button& button, const std::string& text) {
    if (Text* label = button.gameObject().GetComponentInChildren<Text>(true)) label->SetText(text);
}

void SetColor(Button& button, const Color& color) {
    if (Image* image = button.gameObject().GetComponent<Image>()) image->color = color;
}

// The picture of a card is the image on its first child.
Image* CardPicture(GameObject& card) {
    // A card without children has no picture; the null goes on to SetSprite, which ignores it.
    if (card.transform().childCount() == 0) return nullptr;
    return card.transform().GetChild(0)->gameObject().GetComponent<Image>();
}

void SetSprite(Image* image, const std::string& path) {
    if (!image) return;
    // A missing sprite is logged by the loader; the card keeps the template's picture.
    if (auto sprite = SpriteMethods::LoadSprite(path)) image->sprite = sprite;
}

// A price as the shop charges it: the whole part only.
int Truncated(float price) { return static_cast<int>(price); }

// A new card of a list, under the list's content at scale 1 and place 0 (the list lays it out).
GameObject& NewCard(const Template& prefab, GameObject& content) {
    GameObject& card = Instantiate(prefab, &content.transform());
    card.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    card.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    return card;
}

// The card's button buys or selects it, and first reads "Selected" in grey for the one in use,
// "Select" for one owned, else its price. The button in use, or none.
Button* WireCardButton(GameObject& card, std::function<void()> onClick, bool inUse, bool owned, float price) {
    // Returns the button only for the card in use, so the caller can store it as the marked one;
    // null covers both a missing button and a card not in use.
    Button* button = card.GetComponentInChildren<Button>(true);
    if (!button) {
        Log::Warning("El prefab no tiene un botón.");
        return nullptr;
    }
    // The same listener serves all three states. Whether a click buys or selects is decided at
    // click time from the card's info, so it needs no rewiring after a purchase.
    button->onClick.AddListener(std::move(onClick));
    if (!inUse) {
        // Being in use is tested before being owned, so the selected card never shows "Select"
        // here.
        SetLabel(*button, owned ? ShopManager::Word("ShopSelect", "Select") : NumberFormat::Plain(price));
        return nullptr;
    }
    SetLabel(*button, ShopManager::Word("ShopSelected", "Selected"));
    SetColor(*button, ShopManager::kGrey);
    return button;
}
}  // namespace

std::string ShopManager::MoneyText(float money) { return MainMenuManager::MoneyText(money); }

std::string ShopManager::Word(const std::string& entry, const std::string& english) {
    return LocalizationService::TextOr("UI", entry, english);
}

// The repositories come before the loaders, which use the pointers without a check.
void ShopManager::Start() {
    _currentEquipmentRepository = &CurrentEquipmentRepository::Instance();
    _statisticsRepository = &StatisticsRepository::Instance();
    _shipRepository = &ShipRepository::Instance();
    _hookRepository = &HookRepository::Instance();
    if (moneyText) moneyText->SetText(MoneyText(StateNameController::userMoney));
    updateLineButton();
    updateHookCapacityButton();
    loadShips();
    loadHooks();
}

// The line length is stored as a negative number: -600 is a line of 600 m. Computes the price of
// the next step, then the button's look, so it must run after each change of lineLength;
// buyLineLength charges the price left here.
void ShopManager::updateLineButton() {
    const float lineLength = StateNameController::lineLength;
    const int metres = static_cast<int>(-lineLength);
    // The multiplier depends on the current length: the scene's value below 500 m, 8 from 500 m,
    // 12 from 1000 m. At 600 m the next step costs 600 * 8 = 4800.
    const float multiplier = metres < 500 ? lineLengthFormula : metres < 1000 ? 8.0f : 12.0f;
    // A line of length 0 would make the product 0, so the first step has a fixed price of 500.
    lineLengthMoneyCost = lineLength == 0.0f ? 500 : static_cast<int>(-lineLength * multiplier);
    // "Max!" from the last 75 m before the end, while one more step may still be bought.
    const bool atMax = lineLength <= -(maxLineLength - 75.0f);
    if (lineLengthStep) lineLengthStep->SetActive(!atMax);
    if (atMax) {
        if (lineLengthMoneyText) lineLengthMoneyText->SetText(Word("ShopMax", "Max!"));
        // Grey only at exactly the limit. With a limit of 1500, a line of 1430 m already reads
        // "Max!" but keeps its colour, since a step of up to 70 m still fits.
        if (lineLength == -maxLineLength && buyLineImage) buyLineImage->color = kGrey;
    } else if (lineLengthMoneyText) {
        lineLengthMoneyText->SetText(MoneyText(static_cast<float>(lineLengthMoneyCost)));
    }
    if (lineLengthValueText) lineLengthValueText->SetText(NumberFormat::Plain(-lineLength) + "m");
}

void ShopManager::updateHookCapacityButton() {
    const int capacity = StateNameController::hookCapacity;
    // The price jumps at each band's edge: with capacity 79 it is 79 * 300 = 23700, with 80 it is
    // 80 * 500 = 40000. The scene's multiplier applies below 40, and capacity 0 costs a fixed 200.
    const int multiplier = capacity < 40 ? hookCapacityFormula : capacity < 80 ? 300 : capacity < 150 ? 500 : 1000;
    hookCapacityMoneyCost =
        capacity == 0 ? 200 : static_cast<int>(static_cast<float>(multiplier) * static_cast<float>(capacity));
    // One below the limit already counts as full: with a limit of 200, the button turns grey and
    // reads "Max!" at 199.
    const bool atMax = capacity >= maxhookCapacity - 1;
    if (hookCapacityStep) hookCapacityStep->SetActive(!atMax);
    if (!atMax) {
        if (hookCapacityMoneyText) hookCapacityMoneyText->SetText(MoneyText(static_cast<float>(hookCapacityMoneyCost)));
    } else {
        if (hookCapacityMoneyText) hookCapacityMoneyText->SetText(Word("ShopMax", "Max!"));
        if (buyHookImage) buyHookImage->color = kGrey;
    }
    if (hookCapacityValueText) hookCapacityValueText->SetText(std::to_string(capacity));
}

// Having exactly the price is enough.
bool ShopManager::userHaveMoney(int price) const {
    return StateNameController::userMoney >= static_cast<float>(price);
}

// Runs saveBought at once, between the payment and the commit, so the callers' lambdas can capture
// locals by reference. It should only write to the save: if a step throws before the commit, the
// money in memory and the globals the callers set afterwards are still unchanged.
void ShopManager::payAndSave(int money, const std::function<void()>& saveBought) {
    SaveTransaction transaction;
    _statisticsRepository->UpdateUserMoney(-static_cast<float>(money));
    saveBought();
    transaction.Commit();
    StateNameController::userMoney -= static_cast<float>(money);
    if (moneyText) moneyText->SetText(MoneyText(StateNameController::userMoney));
}

void ShopManager::showNoMoneyPopUp() {
    if (NoMoneyPopUp) NoMoneyPopUp->SetActive(true);
}

// Both lengths are negative, so a step of -95 takes -500 to -595, and the limit is compared with
// 595. Past the limit there is only a log line, even when money is short too; the pop-up is for
// lack of money alone.
void ShopManager::buyLineLength(int lineBought) {
    const float next = StateNameController::lineLength + static_cast<float>(lineBought);
    if (userHaveMoney(lineLengthMoneyCost) && maxLineLength >= -next) {
        payAndSave(lineLengthMoneyCost, [&] { _currentEquipmentRepository->UpdateLineLength(next); });
        // Set before the refresh, which derives the next price from it. At -595 that is 595 * 8 =
        // 4760.
        StateNameController::lineLength = next;
        updateLineButton();
    } else if (maxLineLength < -next) {
        Log::Info("Se pasa del limite");
    } else {
        showNoMoneyPopUp();
    }
}

// Same order as the line, but counting upwards: capacity 38 plus 5 gives 43, which moves the next
// price into the 300 band, 43 * 300 = 12900.
void ShopManager::buyHookCapacity(int hookCapacityBought) {
    const int next = StateNameController::hookCapacity + hookCapacityBought;
    if (userHaveMoney(hookCapacityMoneyCost) && next <= maxhookCapacity) {
        payAndSave(hookCapacityMoneyCost, [&] { _currentEquipmentRepository->UpdateHookCapacity(next); });
        StateNameController::hookCapacity = next;
        updateHookCapacityButton();
    } else if (maxhookCapacity < next) {
        Log::Info("Se pasa del limite");
    } else {
        showNoMoneyPopUp();
    }
}

// Makes one card per ship row. Cards are only ever added, so a second call would list the ships
// twice.
void ShopManager::loadShips() {
    GameObject* content = Scenes::Find("BoatContent");
    if (!content || !boatPrefab) {
        Log::Error("No se encontró BoatContent o la plantilla de los barcos.");
        return;
    }
    Ref<ShopManager> self(this);
    for (const auto& row : _shipRepository->GetShips()) {
        GameObject& card = NewCard(boatPrefab, *content);
        auto* info = card.GetComponent<ShipInfo>();
        if (!info) {
            Log::Warning("El prefab no tiene el componente ShipInfo.");
            continue;
        }
        info->setShipInfo(row->Id, row->Name, row->Description, row->Price, row->Image, row->KeyImage, row->IsBought);
        // The handler runs long after this loop, so it captures Refs instead of the local
        // reference and does nothing when the shop or the card is gone.
        auto buy = [self, cardRef = Ref<GameObject>(&card)] {
            if (self && cardRef) self->buyShip(cardRef.Get());
        };
        if (Button* inUse = WireCardButton(card, buy, row->Id == StateNameController::boatType, row->IsBought, row->Price))
            SelectedShipButtonAux = inUse;
        // The picture depends on ownership: a KeyImage of "A" loads "Images/Boats/Keys/A", or
        // "Images/Boats/Keys/AUnlocked" once bought.
        SetSprite(CardPicture(card), BoatBaseImagePath + "Keys/" + row->KeyImage + (row->IsBought ? "Unlocked" : ""));
    }
}

// Works like loadShips with the hook's own types and slot; a hook's picture is the same whether it
// is owned or not.
void ShopManager::loadHooks() {
    GameObject* content = Scenes::Find("HookContent");
    if (!content || !hookPrefab) {
        Log::Error("No se encontró HookContent o la plantilla de los anzuelos.");
        return;
    }
    Ref<ShopManager> self(this);
    for (const auto& row : _hookRepository->GetHooks()) {
        GameObject& card = NewCard(hookPrefab, *content);
        auto* info = card.GetComponent<HookInfo>();
        if (!info) {
            Log::Warning("El prefab no tiene el componente HookInfo.");
            continue;
        }
        info->setHookInfo(row->Id, row->Name, row->Description, row->Price, row->Image, row->IsBought);
        auto buy = [self, cardRef = Ref<GameObject>(&card)] {
            if (self && cardRef) self->buyHook(cardRef.Get());
        };
        if (Button* inUse = WireCardButton(card, buy, row->Id == StateNameController::hookType, row->IsBought, row->Price))
            SelectedHookButtonAux = inUse;
        SetSprite(CardPicture(card), HookBaseImagePath + row->Image);
    }
}

// An owned ship is only selected, with no payment. Otherwise the ship is paid for, stored as
// bought and selected in one step, and its card is brought up to date.
void ShopManager::buyShip(GameObject* shipObject) {
    auto* info = shipObject ? shipObject->GetComponent<ShipInfo>() : nullptr;
    if (!info) {
        Log::Warning("El objeto no tiene un componente ShipInfo.");
        return;
    }
    Button* button = shipObject->GetComponentInChildren<Button>(true);
    const std::int32_t id = info->Id();
    if (info->IsBought()) {
        _currentEquipmentRepository->UpdateShipSelected(id);
        updateHookAndShipButton(button, "ship");
        if (id == 5) StateNameController::isFifthBoatActive = true;
        return;
    }
    // Cut once here, so the check and the payment use the same number: a price of 249.9 is checked
    // and charged as 249.
    const int price = Truncated(info->Price());
    if (!userHaveMoney(price)) {
        showNoMoneyPopUp();
        return;
    }
    // Ownership and selection are saved with the payment, so the save cannot commit a paid ship
    // without the ship.
    payAndSave(price, [&] {
        _shipRepository->BuyShip(id);
        _currentEquipmentRepository->UpdateShipSelected(id);
    });
    StateNameController::boatType = id;
    if (id == 5) StateNameController::isFifthBoatActive = true;
    // The card's own copy of the flag. Without it the next click would take the paying path again.
    info->SetIsBought(true);
    updateHookAndShipButton(button, "ship");
    // Gives the card the picture loadShips would choose for an owned ship, without rebuilding the
    // list.
    if (Transform* key = shipObject->transform().Find("Image"))
        SetSprite(key->gameObject().GetComponent<Image>(), BoatBaseImagePath + "Keys/" + info->KeyImage() + "Unlocked");
}

// Same path as buyShip, except that there is no picture to change after the purchase.
void ShopManager::buyHook(GameObject* hookObject) {
    auto* info = hookObject ? hookObject->GetComponent<HookInfo>() : nullptr;
    if (!info) {
        Log::Warning("El objeto no tiene un componente HookInfo.");
        return;
    }
    Button* button = hookObject->GetComponentInChildren<Button>(true);
    const std::int32_t id = info->Id();
    if (info->IsBought()) {
        _currentEquipmentRepository->UpdateHookSelected(id);
        updateHookAndShipButton(button, "hook");
        return;
    }
    const int price = Truncated(info->Price());
    if (!userHaveMoney(price)) {
        showNoMoneyPopUp();
        return;
    }
    payAndSave(price, [&] {
        _hookRepository->BuyHook(id);
        _currentEquipmentRepository->UpdateHookSelected(id);
    });
    StateNameController::hookType = id;
    info->SetIsBought(true);
    updateHookAndShipButton(button, "hook");
}

void ShopManager::updateHookAndShipButton(Button* button, const std::string& type) {
    if (!button) {
        Log::Info("El botón no está asignado.");
        return;
    }
    // A reference to the member itself, so the assignment below updates the stored mark of that
    // list and leaves the other list alone.
    Ref<Button>& slot = type == "ship" ? SelectedShipButtonAux : SelectedHookButtonAux;
    // Empty when no card was in use at load. The old mark goes before the new one is set, so
    // clicking the button already marked still leaves it grey and "Selected".
    if (slot) {
        SetLabel(*slot, Word("ShopSelect", "Select"));
        SetColor(*slot, Color::white);
    }
    slot = button;
    SetColor(*button, kGrey);
    if (Text* label = button->gameObject().GetComponentInChildren<Text>(true))
        label->SetText(Word("ShopSelected", "Selected"));
    else Log::Warning("No se encontró un componente Text en el botón.");
}
