#include "DAL/Models/Treasure.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// Columns in the table's order, so the first broken column is the one reported.
void Treasure::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    Name = RecordFieldReader::Text(reader, "Name");
    Image = RecordFieldReader::Text(reader, "Image");
    Animation = RecordFieldReader::Text(reader, "Animation");
    MinDepth = RecordFieldReader::Float(reader, "MinDepth");
    MaxDepth = RecordFieldReader::Float(reader, "MaxDepth");
    WasCaught = RecordFieldReader::Bool(reader, "WasCaught");
    Price = RecordFieldReader::Float(reader, "Price");
    Description = RecordFieldReader::Text(reader, "Description");
    TreasureCount = RecordFieldReader::Int(reader, "TreasureCount");
}

}  // namespace Assets::Scripts::DAL::Models
