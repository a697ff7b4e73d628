/*
 * Fills two pages of the book with rows made from one template, then shows one page at a time in a
 * shared scroll view. OnCreate fetches the repositories, which Start needs to read the records.
 * Both pages are filled up front, so swapping them only changes which is active and what the
 * scroll view holds.
 */
#include "Core/Book/BookController.h"

#include "Core/Book/BookItem.h"
#include "engine/base/Log.h"
#include "engine/ui/UiRect.h"

#include <memory>
#include <string>

using Assets::Scripts::Core::Book::BookItem;
using Assets::Scripts::DAL::Repositories::FishRepository;
using Assets::Scripts::DAL::Repositories::TreasureRepository;
namespace Models = Assets::Scripts::DAL::Models;

namespace {
// A missing page, or one without a UiRect, gives an empty Ref.
Ref<UiRect> RectOf(const Ref<GameObject>& page) { return Ref<UiRect>(page ? page->GetComponent<UiRect>() : nullptr); }

// One row per record, in the repository's order, under the page.
template <typename Record>
void FillPage(const Ref<GameObject>& page, const Template& prefab, const std::vector<std::shared_ptr<Record>>& records,
              const std::string& folder, const std::string& noName, const std::string& noDescription,
              const std::string& table) {
    if (!page) {
        Log::Error("The book has no page for the table " + table);
        return;
    }
    for (const auto& record : records) {
        const bool caught = record->WasCaught;
        GameObject& row = Instantiate(prefab, &page->transform());
        auto& item = row.AddComponent<BookItem>();
        // An uncaught record passes null data and the placeholder keys, so its name and
        // description never reach the row. Its picture path is passed either way, because the row
        // still draws the shape. The table name also picks where the text keys are looked up.
        item.Initialize(caught ? record : nullptr, folder + record->Image, caught ? record->Name : noName,
                        caught ? record->Description : noDescription, prefab, table, caught);
    }
}
}  // namespace

void BookController::OnCreate() {
    _fishRepository = &FishRepository::Instance();
    _treasureRepository = &TreasureRepository::Instance();
    if (scrollRect) scrollRect->SetContent(RectOf(fishContainer));
}

void BookController::Start() {
    LoadFishes();
    LoadTreasures();
}

void BookController::LoadFishes() {
    FillPage(fishContainer, bookObject, _fishRepository->GetFishes(), "Images/fishImages/", "NoCaughtFishName",
             "NoCaughtFishDescription", "Fishes");
}

void BookController::LoadTreasures() {
    FillPage(treasureContainer, bookObject, _treasureRepository->GetTreasures(), "Images/treasureImages/",
             "NoCaughtTreasureName", "NoCaughtTreasureDescription", "Treasures");
}

void BookController::ShowFishContainer() { ShowPage(fishContainer, treasureContainer); }

void BookController::ShowTreasureContainer() { ShowPage(treasureContainer, fishContainer); }

void BookController::ShowPage(const Ref<GameObject>& shown, const Ref<GameObject>& hidden) {
    if (hidden) {
        hidden->SetActive(false);
        // Puts the page back at its origin while it is hidden, so it does not reopen where it was
        // last scrolled to.
        if (auto* rect = hidden->GetComponent<UiRect>()) rect->anchoredPosition = {0.0f, 0.0f};
    }
    if (shown) shown->SetActive(true);
    // Without this the scroll view would go on holding the page just hidden.
    if (scrollRect) scrollRect->SetContent(RectOf(shown));
}
