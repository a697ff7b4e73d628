#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::DAL::Models {

// A row of table Trap: one trap. Held in std::shared_ptr and told apart by identity.
class Trap : public IMapable {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::string Image;
    float MinDepth = 0.0f;
    float MaxDepth = 0.0f;
    std::int32_t EffectId = 0;
    std::string Animation;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
