/*
 * Loads a ship record from the current row, passing text columns through and parsing the rest.
 */
#include "DAL/Models/Ships.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// Assignments take effect one by one: if Price cannot be parsed, Id, Name and Description are
// already new and IsBought is still old.
void Ships::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    Name = RecordFieldReader::Text(reader, "Name");
    Description = RecordFieldReader::Text(reader, "Description");
    Price = RecordFieldReader::Float(reader, "Price");
    Image = RecordFieldReader::Text(reader, "Image");
    Animation = RecordFieldReader::Text(reader, "Animation");
    KeyImage = RecordFieldReader::Text(reader, "KeyImage");
    IsBought = RecordFieldReader::Bool(reader, "IsBought");
}

}  // namespace Assets::Scripts::DAL::Models
