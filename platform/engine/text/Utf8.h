#pragma once
#include <string>
#include <string_view>

// Texts are UTF-8; glyphs are looked up by code point.
class Utf8 {
public:
    // A malformed sequence becomes U+FFFD, so a bad text still shows something.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
};
