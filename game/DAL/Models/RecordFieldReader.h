#pragma once
#include "DAL/SqlRowReader.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::DAL::Models {

// One column of the current row, read as text and parsed by the kind of the record's property.
// A failure names the column, so a broken row can be found.
class RecordFieldReader {
public:
    static std::int32_t Int(const SqlRowReader& reader, const char* column);
    static float Float(const SqlRowReader& reader, const char* column);
    static bool Bool(const SqlRowReader& reader, const char* column);
    // NULL reads as the empty text.
    static std::string Text(const SqlRowReader& reader, const char* column);
};

}  // namespace Assets::Scripts::DAL::Models
