/*
 * Both number parsers trim the text, drop a plus sign and let from_chars read the rest, which must
 * be used up to its last character. Format is judged before range, so malformed text is reported
 * as such even if its digits are too large. ToFloat then narrows its double through NearestFloat.
 */
#include "DAL/ColumnTextParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {
// Returns a view into the caller's text, empty when there is nothing but white space.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// from_chars takes a minus sign only; a plus sign is allowed here too, but never two signs.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" and "++5" become empty, which the callers reject as a format
    // fault.
    if (text.empty() || text.front() != '+') return text;
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return {};
    return text;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z only, so the user's locale has no say.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
}  // namespace

std::int32_t ColumnTextParser::ToInt(std::string_view text) {
    const std::string_view number = WithoutPlus(Trimmed(text));
    std::int32_t value = 0;
    // On overflow from_chars still moves the end past all the digits. So "99999999999" is out of
    // range, while "99999999999x" stops before the x and is no number at all.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, 10);
    if (number.empty() || end != number.data() + number.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        throw std::invalid_argument("Not a whole number: " + Quoted(text));
    if (error == std::errc::result_out_of_range)
        throw std::overflow_error("Outside the 32-bit range: " + Quoted(text));
    return value;
}

float ColumnTextParser::ToFloat(std::string_view text) {
    const std::string_view number = WithoutPlus(Trimmed(text));
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (number.empty() || end != number.data() + number.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        throw std::invalid_argument("Not a number: " + Quoted(text));
    // Concerns the range of a double only: "1e999" throws, but "1e39" fits a double and becomes
    // infinity in NearestFloat.
    if (error == std::errc::result_out_of_range) throw std::overflow_error("Number out of range: " + Quoted(text));
    // Through double: the text of a stored real reads back as exactly that real, then rounds once.
    return NearestFloat(value);
}

bool ColumnTextParser::ToBool(std::string_view text) {
    // White space is trimmed, but digits are no truth values here: "1" throws.
    const std::string_view word = Trimmed(text);
    if (EqualsIgnoringCase(word, "true")) return true;
    if (EqualsIgnoringCase(word, "false")) return false;
    throw std::invalid_argument("Not True or False: " + Quoted(text));
}

float ColumnTextParser::NearestFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Within the float range the cast rounds by itself; infinity and NaN pass through it
    // unchanged.
    if (!std::isfinite(value) || std::fabs(value) <= kMax) return static_cast<float>(value);
    // Halfway between the largest float and 2^128; from there on the nearest is infinity.
    const double halfway = kMax + std::ldexp(1.0, 103);
    // The largest floats lie 2^104 apart, hence the half step of 2^103 above. For instance
    // 3.4028235e38 is just over the largest float but below halfway, so it gives the largest
    // float, and 3.5e38 gives infinity.
    const float magnitude = std::fabs(value) >= halfway ? std::numeric_limits<float>::infinity()
                                                        : std::numeric_limits<float>::max();
    // The choice was made on the absolute value, so the sign is put back here.
    return value > 0 ? magnitude : -magnitude;
}
