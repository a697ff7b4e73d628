#pragma once
#include "Core/ObjectsScripts/MovingObject.h"
#include "DAL/Models/Treasure.h"

#include <memory>
#include <utility>

// A treasure drifting across the dive; it carries the database row it was made from.
class Treasure : public MovingObject {
public:
    // The repository's record itself, shared with the dive state's lists.
    std::shared_ptr<Assets::Scripts::DAL::Models::Treasure> treasureInformation;

    void SetTreasureInformation(std::shared_ptr<Assets::Scripts::DAL::Models::Treasure> information) {
        treasureInformation = std::move(information);
    }
    const std::shared_ptr<Assets::Scripts::DAL::Models::Treasure>& GetTreasureInformation() const { return treasureInformation; }
};
