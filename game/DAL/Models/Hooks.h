#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::DAL::Models {

// A row of table Hooks: one hook of the shop; the table's Animation column is never read. Held in std::shared_ptr and told apart by identity.
class Hook : public IMapable {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    float Price = 0.0f;
    std::string Image;
    bool IsBought = false;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
