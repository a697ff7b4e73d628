/*
 * Fills one row of the book from a record and opens the detail popup when the row is tapped.
 * Initialize sets the picture, the labels and the button, and keeps the record; ShowPopup later
 * relies on that record alone to decide whether there is anything to show.
 */
#include "Core/Book/BookItem.h"

#include "Core/Book/PopupManager.h"
#include "Utilities/AuxiliarMethods.h"
#include "Utilities/SpriteMethods.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::Core::Book {

namespace {
// A label of the row, or null when the template has none there.
Text* LabelOf(Transform* row, const char* name) {
    Transform* child = row ? row->Find(name) : nullptr;
    return child ? child->gameObject().GetComponent<Text>() : nullptr;
}
}  // namespace

void BookItem::Initialize(std::shared_ptr<DAL::Models::IMapable> data, const std::string& imageRoute,
                          const std::string& titleKey, const std::string& descriptionKey, const Template& prefab,
                          const std::string& bookType, bool wasCaught) {
    // The record decides what a tap does, while wasCaught decides only the picture's tint, so
    // callers must pass the two in agreement.
    bookData = std::move(data);
    this->imageRoute = imageRoute;
    bookObjectPrefab = prefab;

    Transform* row = transform().Find("Row");
    Transform* imageObject = row ? row->Find("Image") : nullptr;
    Image* picture = imageObject ? imageObject->gameObject().GetComponent<Image>() : nullptr;
    if (picture) {
        picture->sprite = Utilities::SpriteMethods::LoadSprite(imageRoute);
        // Black at 80 %: the shape of what is still to be found, and nothing more.
        picture->color = wasCaught ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.0f, 0.0f, 0.0f, 0.8f};
    } else {
        Log::Error("The book row \"" + gameObject().name() + "\" has no Row/Image");
    }
    // The book type is the text table and the key an entry in it; a row without this label is left
    // as it is.
    if (Text* label = LabelOf(row, "Title")) AuxiliarMethods::ApplyLocalizedTextOrFallback(*label, bookType, titleKey);
    if (Text* label = LabelOf(row, "Description"))
        AuxiliarMethods::ApplyLocalizedTextOrFallback(*label, bookType, descriptionKey);

    Button* button = gameObject().GetComponent<Button>();
    // Reuses the template's own button if it has one.
    if (!button) button = &gameObject().AddComponent<Button>();
    // Each call adds a listener, so a row is to be initialised once. The listener holds a Ref and
    // tests it before use, not a bare pointer to the row.
    button->onClick.AddListener([self = Ref<BookItem>(this)] {
        if (self) self->ShowPopup();
    });
}

void BookItem::ShowPopup() {
    // Uncaught rows hold no record, so their tap ends here without a warning.
    if (!bookData) return;
    PopupManager* popup = PopupManager::Instance.Get();
    if (!popup) {
        Log::Warning("The book has no popup to show \"" + gameObject().name() + "\" in");
        return;
    }
    popup->ShowPopup(bookData);
}

}  // namespace Assets::Scripts::Core::Book
