/*
 * Loads an effect kind from the current row by column name.
 */
#include "DAL/Models/EffectType.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// Id is parsed first, so a bad one leaves Name and Image untouched.
void EffectType::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    Name = RecordFieldReader::Text(reader, "Name");
    Image = RecordFieldReader::Text(reader, "Image");
}

}  // namespace Assets::Scripts::DAL::Models
