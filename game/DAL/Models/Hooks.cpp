/*
 * Loads a shop hook from the current row by column name.
 */
#include "DAL/Models/Hooks.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// The select must yield each column named here; if parsing Price fails, Image and IsBought keep
// their old values.
void Hook::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    Name = RecordFieldReader::Text(reader, "Name");
    Description = RecordFieldReader::Text(reader, "Description");
    Price = RecordFieldReader::Float(reader, "Price");
    Image = RecordFieldReader::Text(reader, "Image");
    IsBought = RecordFieldReader::Bool(reader, "IsBought");
}

}  // namespace Assets::Scripts::DAL::Models
