#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::DAL::Models {

// A row of table Treasure: one collectable treasure. Held in std::shared_ptr and told apart by identity.
class Treasure : public IMapable {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::string Image;
    float MinDepth = 0.0f;
    float MaxDepth = 0.0f;
    bool WasCaught = false;
    float Price = 0.0f;
    std::string Description;
    std::int32_t TreasureCount = 0;
    std::string Animation;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
