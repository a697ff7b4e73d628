#pragma once
#include "DAL/SqlRowReader.h"

#include <string>

namespace Assets::Scripts::Utilities {

// Reads one column of the current row as text, by the column's declared type, so that every
// record can parse its properties the same way. Numbers are written locale-independently.
class DataReaderExtensions {
public:
    // The first column whose name matches, letter case ignored; std::out_of_range when none does.
    static std::string GetValueByKey(const SqlRowReader& reader, const std::string& columnName);
    // A real as the shortest text that reads back as the same real.
    static std::string RealToText(double value);
};

}  // namespace Assets::Scripts::Utilities
