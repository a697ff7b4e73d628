/*
 * Fills a shop card from the ShipInfo or HookInfo on its own object, then keeps the coin and
 * caption in step with whether the item is bought. Start sets the name and picture once; Update
 * polls ForSale and changes the layout only when the answer flips.
 */
#include "Scenes/ShopCard.h"

#include "DAL/Models/HookInfo.h"
#include "DAL/Models/ShipInfo.h"
#include "Utilities/AuxiliarMethods.h"
#include "Utilities/SpriteMethods.h"

#include <algorithm>

std::string ShopCard::NameEntry(const std::string& name) {
    std::string entry = name;
    // Localization keys carry no spaces: "Big Boat" becomes "BigBoatName".
    std::erase(entry, ' ');
    return entry + "Name";
}

void ShopCard::Start() {
    std::string name;
    if (auto* ship = gameObject().GetComponent<ShipInfo>()) {
        name = ship->Name();
        if (boatPicture)
            if (auto sprite = Assets::Scripts::Utilities::SpriteMethods::LoadSprite(boatImageFolder + ship->Image()))
                boatPicture->sprite = sprite;
    } else if (auto* hook = gameObject().GetComponent<HookInfo>()) {
        name = hook->Name();
    }
    if (nameLabel && !name.empty()) AuxiliarMethods::ApplyLocalizedTextOrFallback(*nameLabel, "Shop", NameEntry(name));
    // Lays out the button at once, without waiting for the next Update.
    Update();
}

void ShopCard::Update() {
    const bool forSale = ForSale();
    if (shownForSale_ == static_cast<int>(forSale)) return;
    shownForSale_ = forSale;
    if (coin) coin->SetActive(forSale);
    if (buttonCaption) {
        glm::vec4 inset = captionInset;
        // While the coin shows, the caption starts further in to make room for it.
        if (forSale) inset.x = captionLeftWithCoin;
        buttonCaption->Stretch(inset);
    }
}

bool ShopCard::ForSale() const {
    // A ship is looked for first; a card with neither component counts as not for sale.
    if (auto* ship = gameObject().GetComponent<ShipInfo>()) return !ship->IsBought();
    if (auto* hook = gameObject().GetComponent<HookInfo>()) return !hook->IsBought();
    return false;
}
