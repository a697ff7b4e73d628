#pragma once
#include "Core/ObjectsScripts/BasicObject.h"
#include "DAL/Models/Ships.h"

#include <memory>
#include <utility>

// A boat as a scene object that carries its database row, set on the object.
class Ship : public BasicObject {
public:
    std::shared_ptr<Assets::Scripts::DAL::Models::Ships> shipInformation;

    void SetShipInformation(std::shared_ptr<Assets::Scripts::DAL::Models::Ships> information) {
        shipInformation = std::move(information);
    }
    const std::shared_ptr<Assets::Scripts::DAL::Models::Ships>& GetShipInformation() const { return shipInformation; }
};
