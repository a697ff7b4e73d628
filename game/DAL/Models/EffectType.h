#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::DAL::Models {

// A row of table EffectType: one kind of effect, with its icon. Held in std::shared_ptr and told apart by identity.
class EffectType : public IMapable {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::string Image;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
