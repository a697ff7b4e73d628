#pragma once
#include "Core/ObjectsScripts/MovingObject.h"
#include "DAL/Models/Trap.h"

#include <memory>
#include <utility>

// A trap drifting across the dive; it carries the database row it was made from.
class Trap : public MovingObject {
public:
    // The repository's record itself, shared with the dive state's lists.
    std::shared_ptr<Assets::Scripts::DAL::Models::Trap> trapInformation;

    void SetTrapInformation(std::shared_ptr<Assets::Scripts::DAL::Models::Trap> information) {
        trapInformation = std::move(information);
    }
    const std::shared_ptr<Assets::Scripts::DAL::Models::Trap>& GetTrapInformation() const { return trapInformation; }
};
