#pragma once
#include "Core/ObjectsScripts/MovingObject.h"
#include "DAL/Models/Fish.h"

#include <memory>
#include <utility>

// A creature swimming across the dive; it carries the database row it was made from.
class Fish : public MovingObject {
public:
    // The repository's record itself, shared with the dive state's lists.
    std::shared_ptr<Assets::Scripts::DAL::Models::Fish> fishInformation;

    void SetFishInformation(std::shared_ptr<Assets::Scripts::DAL::Models::Fish> information) {
        fishInformation = std::move(information);
    }
    const std::shared_ptr<Assets::Scripts::DAL::Models::Fish>& GetFishInformation() const { return fishInformation; }
};
