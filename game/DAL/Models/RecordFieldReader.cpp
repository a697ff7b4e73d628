/*
 * Fetches a column's text by name; the typed readers share one template that parses it and adds
 * the column to parse errors.
 */
#include "DAL/Models/RecordFieldReader.h"

#include "DAL/ColumnTextParser.h"
#include "DAL/DataReaderExtensions.h"

#include <stdexcept>

namespace Assets::Scripts::DAL::Models {

namespace {
using Assets::Scripts::Utilities::DataReaderExtensions;

// The return type follows from the parser passed in.
template <typename Parse>
auto Parsed(const SqlRowReader& reader, const char* column, Parse parse) {
    // Stands outside the try, so errors from the fetch itself pass on without the prefix.
    const std::string text = DataReaderExtensions::GetValueByKey(reader, column);
    try {
        return parse(text);
    } catch (const std::overflow_error& e) {
        // Rethrown as the same type, so callers can still tell overflow from malformed text; "x"
        // for Price becomes "Column Price: x".
        throw std::overflow_error(std::string("Column ") + column + ": " + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("Column ") + column + ": " + e.what());
    }
}
}  // namespace

std::int32_t RecordFieldReader::Int(const SqlRowReader& reader, const char* column) {
    return Parsed(reader, column, ColumnTextParser::ToInt);
}

float RecordFieldReader::Float(const SqlRowReader& reader, const char* column) {
    return Parsed(reader, column, ColumnTextParser::ToFloat);
}

bool RecordFieldReader::Bool(const SqlRowReader& reader, const char* column) {
    return Parsed(reader, column, ColumnTextParser::ToBool);
}

std::string RecordFieldReader::Text(const SqlRowReader& reader, const char* column) {
    return DataReaderExtensions::GetValueByKey(reader, column);
}

}  // namespace Assets::Scripts::DAL::Models
