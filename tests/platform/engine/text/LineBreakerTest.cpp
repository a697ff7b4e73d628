/*
 * Runs the line breaker on short strings with a made-up font in which a character is 10 wide, so
 * expected widths and pen positions can be worked out by hand. Two helpers reduce a result to
 * pairs and digits that compare and print easily. The table covers where lines break, and a second
 * test covers kerning.
 */
#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int kAdvance = 10;

LineBreaker::Metrics FixedWidth(int kerning = 0) {
    return {[](char32_t) { return kAdvance; }, [kerning](char32_t, char32_t) { return kerning; }};
}

// Each line as (first character, width).
std::vector<std::pair<std::size_t, int>> Lines(const LineBreaker::Result& result) {
    std::vector<std::pair<std::size_t, int>> lines;
    for (const auto& line : result.lines) lines.emplace_back(line.first, line.width);
    return lines;
}

// The line of each character as one digit per character.
std::string LineDigits(const LineBreaker::Result& result) {
    std::string digits;
    for (int line : result.line) digits += static_cast<char>('0' + line);
    return digits;
}
}  // namespace

TEST(LineBreakerTest, BreaksAtBlanksNewlinesAndInsideWordsTooLongForALine) {
    struct Case {
        const char* what;
        std::u32string text;
        float maxWidth;
        bool wrap;
        std::vector<std::pair<std::size_t, int>> lines;
        std::string lineOfEach;
    };
    // Take "ab cdefgh" at 45: the d would end at 50, so the break goes back to the c at index 3.
    // Then "cdef" fills 40, the g would end at 50, and with no blank to go back to the word splits
    // at index 7. Widths leave out the blank at a line's end.
    const std::vector<Case> cases{
        {"fits", U"ab cd", 100, true, {{0, 50}}, "00000"},
        {"wraps after the blank, which stays behind", U"ab cd", 35, true, {{0, 20}, {3, 20}}, "00011"},
        {"one long word splits", U"abcdef", 35, true, {{0, 30}, {3, 30}}, "000111"},
        {"a long word moves whole, then splits", U"ab cdefgh", 45, true, {{0, 20}, {3, 40}, {7, 20}}, "000111122"},
        {"newline", U"ab\ncd", 100, true, {{0, 20}, {3, 20}}, "00011"},
        {"empty line between newlines", U"a\n\nb", 100, true, {{0, 10}, {2, 0}, {3, 10}}, "0012"},
        {"trailing blanks neither break nor count", U"ab   ", 35, true, {{0, 20}}, "00000"},
        {"a line start never breaks", U"abc", 5, true, {{0, 10}, {1, 10}, {2, 10}}, "012"},
        {"no width, no wrapping", U"ab cd", 0, true, {{0, 50}}, "00000"},
        {"wrap off breaks only at newlines", U"ab cd\nef", 35, false, {{0, 50}, {6, 20}}, "00000011"},
    };
    for (const Case& c : cases) {
        const LineBreaker::Result result = LineBreaker::Break(c.text, FixedWidth(), c.maxWidth, c.wrap);
        EXPECT_EQ(Lines(result), c.lines) << c.what;
        EXPECT_EQ(LineDigits(result), c.lineOfEach) << c.what;
        ASSERT_EQ(result.penX.size(), c.text.size()) << c.what;
        for (std::size_t i = 0; i < c.text.size(); ++i) {
            const std::size_t first = result.lines[static_cast<std::size_t>(result.line[i])].first;
            // Pens count from the start of their own line: index 4 on a line starting at 3 sits at
            // 10.
            EXPECT_EQ(result.penX[i], kAdvance * static_cast<int>(i - first)) << c.what << ", character " << i;
        }
    }
}

TEST(LineBreakerTest, KerningJoinsNeighboursButNotAcrossALineStart) {
    // The pen advances 10 - 3 = 7 a character. The d would start at 21 and end at 31, past 25, so
    // it opens a line at pen 0 without kerning; the first line is 14 + 10 = 24 wide.
    const LineBreaker::Result result = LineBreaker::Break(U"abcd", FixedWidth(-3), 25, true);
    EXPECT_EQ(result.penX, (std::vector<int>{0, 7, 14, 0}));
    EXPECT_EQ(Lines(result), (std::vector<std::pair<std::size_t, int>>{{0, 24}, {3, 10}}));
}
