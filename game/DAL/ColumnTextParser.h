#pragma once
#include <cstdint>
#include <string_view>

// Turns the text of a column back into a record's value. The same text gives the same value in
// every locale: numbers use '.' and no group separators, whatever the user's settings are.
// Format faults throw std::invalid_argument, values out of range std::overflow_error.
class ColumnTextParser {
public:
    // Decimal digits with an optional sign, white space around them allowed.
    static std::int32_t ToInt(std::string_view text);
    // A decimal number with optional sign and exponent, rounded to the nearest single-precision value.
    static float ToFloat(std::string_view text);
    // "True" or "False" in any letter case, white space around it allowed.
    static bool ToBool(std::string_view text);
    // A double rounded to the nearest float, also beyond the float range (where a cast is undefined).
    static float NearestFloat(double value);
};
