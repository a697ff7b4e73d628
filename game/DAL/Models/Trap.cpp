#include "DAL/Models/Trap.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// Columns in the table's order, so the first broken column is the one reported.
void Trap::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    Name = RecordFieldReader::Text(reader, "Name");
    Image = RecordFieldReader::Text(reader, "Image");
    Animation = RecordFieldReader::Text(reader, "Animation");
    MinDepth = RecordFieldReader::Float(reader, "MinDepth");
    MaxDepth = RecordFieldReader::Float(reader, "MaxDepth");
    EffectId = RecordFieldReader::Int(reader, "EffectId");
}

}  // namespace Assets::Scripts::DAL::Models
