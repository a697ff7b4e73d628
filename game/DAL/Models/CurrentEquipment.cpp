/*
 * Fills the equipment record from one result row, fetching columns by name through
 * RecordFieldReader.
 */
#include "DAL/Models/CurrentEquipment.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// A column that fails throws at once, leaving the fields before it already overwritten.
void CurrentEquipment::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    HookId = RecordFieldReader::Int(reader, "HookId");
    ShipId = RecordFieldReader::Int(reader, "ShipId");
    LineLength = RecordFieldReader::Float(reader, "LineLength");
    HookCapacity = RecordFieldReader::Int(reader, "HookCapacity");
}

}  // namespace Assets::Scripts::DAL::Models
