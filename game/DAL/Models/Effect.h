#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::DAL::Models {

// A row of table Effect: one harmful effect a trap starts. Held in std::shared_ptr and told apart by identity.
class Effect : public IMapable {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t EffectTypeId = 0;
    std::string Description;
    float Strength = 0.0f;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
