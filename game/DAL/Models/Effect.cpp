/*
 * Loads an effect record from the current row, one named column per field.
 */
#include "DAL/Models/Effect.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// Text columns accept NULL as empty, while numeric ones go through a parser that can throw.
void Effect::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    Name = RecordFieldReader::Text(reader, "Name");
    EffectTypeId = RecordFieldReader::Int(reader, "EffectTypeId");
    Description = RecordFieldReader::Text(reader, "Description");
    Strength = RecordFieldReader::Float(reader, "Strength");
}

}  // namespace Assets::Scripts::DAL::Models
