#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::DAL::Models {

// A row of table Ships: one boat of the shop. Held in std::shared_ptr and told apart by identity.
class Ships : public IMapable {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    float Price = 0.0f;
    std::string Image;
    std::string Animation;
    std::string KeyImage;
    bool IsBought = false;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
