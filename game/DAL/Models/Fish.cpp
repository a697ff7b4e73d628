/*
 * Loads a fish record from the current row, with each field's kind choosing the RecordFieldReader
 * method that converts the column's text.
 */
#include "DAL/Models/Fish.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// All fields are assigned, so mapping onto a used object replaces in-memory changes to WasCaught
// or FishCount.
void Fish::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    Name = RecordFieldReader::Text(reader, "Name");
    Image = RecordFieldReader::Text(reader, "Image");
    Animation = RecordFieldReader::Text(reader, "Animation");
    MinDepth = RecordFieldReader::Float(reader, "MinDepth");
    MaxDepth = RecordFieldReader::Float(reader, "MaxDepth");
    WasCaught = RecordFieldReader::Bool(reader, "WasCaught");
    Price = RecordFieldReader::Float(reader, "Price");
    Description = RecordFieldReader::Text(reader, "Description");
    FishCount = RecordFieldReader::Int(reader, "FishCount");
    AnimationSpeed = RecordFieldReader::Float(reader, "AnimationSpeed");
}

}  // namespace Assets::Scripts::DAL::Models
