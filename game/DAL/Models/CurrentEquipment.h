#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>

namespace Assets::Scripts::DAL::Models {

// A row of table CurrentEquipment: the equipment in use. Held in std::shared_ptr and told apart by identity.
class CurrentEquipment : public IMapable {
public:
    std::int32_t Id = 0;
    std::int32_t HookId = 0;
    std::int32_t ShipId = 0;
    float LineLength = 0.0f;
    std::int32_t HookCapacity = 0;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
