#include "Core/Book/PopupManager.h"

#include "DAL/Models/Fish.h"
#include "DAL/Models/Treasure.h"
#include "Utilities/AuxiliarMethods.h"
#include "Utilities/SpriteMethods.h"
#include "engine/base/NumberFormat.h"

#include <string>

using Assets::Scripts::Utilities::SpriteMethods;
namespace Models = Assets::Scripts::DAL::Models;

namespace {
// What the popup shows of either kind of record.
struct Entry {
    std::string table;
    std::string folder;
    std::string name;
    std::string description;
    std::string image;
    float price = 0.0f;
    int count = 0;
    float minDepth = 0.0f;
    float maxDepth = 0.0f;
};

template <typename Record>
Entry EntryOf(const Record& record, const char* table, const char* folder, int count) {
    return {table,           folder,       record.Name,     record.Description, record.Image,
            record.Price,    count,        record.MinDepth, record.MaxDepth};
}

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
    Entry entry;
    bool known = true;
    if (auto fish = std::dynamic_pointer_cast<Models::Fish>(data))
        entry = EntryOf(*fish, "Fishes", "Images/fishImages/", fish->FishCount);
    else if (auto treasure = std::dynamic_pointer_cast<Models::Treasure>(data))
        entry = EntryOf(*treasure, "Treasures", "Images/treasureImages/", treasure->TreasureCount);
    else
        known = false;

    if (known) {
        SetLocalized(popupTitle, entry.table, entry.name);
        SetLocalized(popupDescription, entry.table, entry.description);
        SetText(popupPrice, NumberFormat::Plain(entry.price) + " $");
        SetText(popupCaught, std::to_string(entry.count));
        SetText(popupMaxDepth, NumberFormat::Plain(entry.maxDepth) + " m");
        SetText(popupMinDepth, NumberFormat::Plain(entry.minDepth) + " m");
        if (popupImage) popupImage->sprite = SpriteMethods::LoadSprite(entry.folder + entry.image);
    }
    if (popupPanel) popupPanel->SetActive(true);
}

void PopupManager::ClosePopup() {
    if (popupPanel) popupPanel->SetActive(false);
}
