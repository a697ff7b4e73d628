#pragma once
#include "DAL/SqlRowReader.h"

namespace Assets::Scripts::DAL::Models {

// A record that fills itself from the current row of a select, columns looked up by name.
class IMapable {
public:
    virtual ~IMapable() = default;
    virtual void Map(const SqlRowReader& reader) = 0;
};

}  // namespace Assets::Scripts::DAL::Models
