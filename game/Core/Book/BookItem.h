#pragma once
#include "DAL/Models/IMapable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Instantiate.h"

#include <memory>
#include <string>

namespace Assets::Scripts::Core::Book {

// One row of the book: a creature or a treasure, revealed when caught, a silhouette otherwise.
class BookItem : public Behaviour {
public:
    // The row template this row was made from.
    Template bookObjectPrefab;
    std::string imageRoute;
    // Nothing reads these: the row's labels hold what it shows.
    std::string title;
    std::string description;
    // The record of a caught entry; empty for an uncaught one, whose tap shows nothing.
    std::shared_ptr<DAL::Models::IMapable> bookData;

    // Fills the row's "Row/Image", "Row/Title" and "Row/Description" and makes the row tappable.
    void Initialize(std::shared_ptr<DAL::Models::IMapable> data, const std::string& imageRoute,
                    const std::string& titleKey, const std::string& descriptionKey, const Template& prefab,
                    const std::string& bookType, bool wasCaught);
    // The row's tap: the detail popup for a caught entry.
    void ShowPopup();
};

}  // namespace Assets::Scripts::Core::Book
