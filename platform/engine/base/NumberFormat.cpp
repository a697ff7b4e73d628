#include "engine/base/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {
template <typename F>
std::string Shortest(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0, which would print its sign
    // Fixed notation: a large sum prints its digits, never an exponent.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string NumberFormat::Plain(float value) { return Shortest(value); }
std::string NumberFormat::Plain(double value) { return Shortest(value); }
