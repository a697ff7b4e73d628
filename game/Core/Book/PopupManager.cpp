/*
 * Fills the book's detail popup from a record and switches its panel on and off. ShowPopup finds
 * the record's concrete type by casting and passes it to the shared Fill template, which writes
 * the labels through helpers that skip unset references. OnCreate publishes the instance and
 * starts with the panel hidden.
 */
#include "Core/Book/PopupManager.h"

#include "DAL/Models/Fish.h"
#include "DAL/Models/Treasure.h"
#include "Utilities/AuxiliarMethods.h"
#include "Utilities/SpriteMethods.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"

#include <string>

using Assets::Scripts::Utilities::SpriteMethods;
namespace Models = Assets::Scripts::DAL::Models;

namespace {
void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetLocalized(const Ref<Text>& label, const std::string& table, const std::string& key) {
    if (label) AuxiliarMethods::ApplyLocalizedTextOrFallback(*label, table, key);
}
}  // namespace

void PopupManager::OnCreate() {
    Instance = Ref<PopupManager>(this);
    if (popupPanel) popupPanel->SetActive(false);
}

void PopupManager::ShowPopup(const std::shared_ptr<Models::IMapable>& data) {
    if (auto fish = std::dynamic_pointer_cast<Models::Fish>(data))
        Fill(*fish, "Fishes", "Images/fishImages/", fish->FishCount);
    else if (auto treasure = std::dynamic_pointer_cast<Models::Treasure>(data))
        Fill(*treasure, "Treasures", "Images/treasureImages/", treasure->TreasureCount);
    // Comes after the filling, so the panel does not open on the previous record's texts. Null
    // data fails both casts and still gets here.
    if (popupPanel) popupPanel->SetActive(true);
    else Log::Error("The book's popup has no panel to show");
}

// One body serves both kinds because they share these field names; the count is a parameter
// because it is FishCount in one and TreasureCount in the other.
template <typename Record>
void PopupManager::Fill(const Record& record, const std::string& table, const std::string& folder, int count) {
    SetLocalized(popupTitle, table, record.Name);
    SetLocalized(popupDescription, table, record.Description);
    SetText(popupPrice, NumberFormat::Plain(record.Price) + " $");
    SetText(popupCaught, std::to_string(count));
    SetText(popupMaxDepth, NumberFormat::Plain(record.MaxDepth) + " m");
    SetText(popupMinDepth, NumberFormat::Plain(record.MinDepth) + " m");
    // The two parts are joined as they are, so the folder has to end in a slash.
    if (popupImage) popupImage->sprite = SpriteMethods::LoadSprite(folder + record.Image);
}

void PopupManager::ClosePopup() {
    if (popupPanel) popupPanel->SetActive(false);
}
