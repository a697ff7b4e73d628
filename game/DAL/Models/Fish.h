#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::DAL::Models {

// A row of table Fish: one swimming creature. Held in std::shared_ptr and told apart by identity.
class Fish : public IMapable {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::string Image;
    std::string Animation;
    float MinDepth = 0.0f;
    float MaxDepth = 0.0f;
    bool WasCaught = false;
    float Price = 0.0f;
    std::string Description;
    std::int32_t FishCount = 0;
    float AnimationSpeed = 0.0f;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
