/*
 * Decodes valid and malformed UTF-8 and encodes one string back, covering sequences of one to four
 * bytes.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Utf8Test, DecodesAccentsAndReplacesBrokenSequences) {
    struct Case {
        std::string bytes;
        std::u32string codes;
    };
    // In these malformed cases a bad byte gives one U+FFFD of its own. The last literal is in two
    // pieces because a hex escape would otherwise take the b as a further digit.
    for (const auto& c : std::vector<Case>{{"año", U"año"},
                                           {"¡€😀", U"¡€😀"},
                                           {"a\xC3", U"a\uFFFD"},           // cut short
                                           {"\xC0\xAF", U"\uFFFD\uFFFD"},   // overlong
                                           {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
                                           {"\xFF" "b", U"\uFFFDb"}}) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.codes) << c.bytes;
    }
    EXPECT_EQ(Utf8::Encode(U"¡Pingüino, año, café! 😀"), "¡Pingüino, año, café! 😀");
}
