/*
 * Turns one column of the current row into text, found by its name. The declared type decides
 * first, above all for booleans; otherwise the storage class of the value itself does. Numbers go
 * through to_chars, so the text is the same in every locale.
 */
#include "DAL/DataReaderExtensions.h"

#include <charconv>
#include <stdexcept>

namespace Assets::Scripts::Utilities {

namespace {
// Changes ASCII letters only, like SQLite's own comparison of names.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string text) {
    for (char& c : text) c = Upper(c);
    return text;
}

bool SameName(const std::string& a, const std::string& b) { return UpperAscii(a) == UpperAscii(b); }

std::string IntegerToText(long long value) {
    // The longest 64-bit value takes 20 characters, sign included. to_chars writes no terminator,
    // so the length comes from the returned pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool IsNumber(int storage) { return storage == SQLITE_INTEGER || storage == SQLITE_FLOAT; }

// A value by its storage class, for columns whose declared type says nothing (expressions).
std::string ByStorage(const SqlRowReader& reader, int index) {
    switch (reader.StorageType(index)) {
        case SQLITE_INTEGER: return IntegerToText(reader.Integer(index));
        case SQLITE_FLOAT: return DataReaderExtensions::RealToText(reader.Real(index));
        default: return reader.String(index);
    }
}
}  // namespace

std::string DataReaderExtensions::RealToText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string DataReaderExtensions::GetValueByKey(const SqlRowReader& reader, const std::string& columnName) {
    // The search stops at the first match, so of two columns with the same name the left one
    // counts.
    int index = -1;
    for (int i = 0; i < reader.ColumnCount() && index < 0; ++i)
        if (SameName(reader.ColumnName(i), columnName)) index = i;
    if (index < 0) throw std::out_of_range("The result has no column named " + columnName);

    const int storage = reader.StorageType(index);
    // NULL and an empty text give the same result, so a caller can't tell them apart.
    if (storage == SQLITE_NULL) return {};
    const std::string declared = UpperAscii(reader.DeclaredType(index));
    // SQLite lets an ordinary column hold a value of another class, so the stored value decides
    // and not the declaration.
    if (declared == "INTEGER" || declared == "FLOAT") return ByStorage(reader, index);
    if (declared == "BOOLEAN") {
        if (!IsNumber(storage)) return reader.String(index);
        // 1 gives "True" and 0 gives "False"; any other number, such as 0.5, counts as true. Text
        // in such a column is passed on as it stands.
        const bool set = storage == SQLITE_INTEGER ? reader.Integer(index) != 0 : reader.Real(index) != 0.0;
        return set ? "True" : "False";
    }
    // Only the beginning is compared, so a declared length as in VARCHAR(50) is accepted.
    if (declared.rfind("VARCHAR", 0) == 0 || declared == "TEXT") return reader.String(index);
    return ByStorage(reader, index);
}

}  // namespace Assets::Scripts::Utilities
