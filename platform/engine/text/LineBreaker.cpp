/*
 * Walks the characters once with a pen position, and when a word overflows, closes the line and
 * steps back to measure that word again from zero. Entries of penX and line written before the
 * step back are overwritten on the second pass.
 */
#include "engine/text/LineBreaker.h"

LineBreaker::Result LineBreaker::Break(std::u32string_view codes, const Metrics& metrics, float maxWidth, bool wrap) {
    const std::size_t n = codes.size();
    Result result;
    result.penX.assign(n, 0);
    result.line.assign(n, 0);
    result.lines = {{0, 0}};
    auto& lines = result.lines;
    int x = 0;
    char32_t previous = 0;
    std::size_t lineStart = 0;
    std::ptrdiff_t lastBlank = -1;
    int widthBeforeBlank = 0;
    auto newLine = [&](std::size_t first) {
        lines.push_back({first, 0});
        lineStart = first;
        x = 0;
        previous = 0;
        lastBlank = -1;
    };
    for (std::size_t i = 0; i < n; ++i) {
        char32_t c = codes[i];
        result.line[i] = static_cast<int>(lines.size() - 1);
        if (c == U'\n') {
            result.penX[i] = x;
            newLine(i + 1);
            continue;
        }
        const int advance = metrics.advance(c);
        int at = x + (previous ? metrics.kerning(previous, c) : 0);
        // With advances of 10, no kerning and maxWidth 50, "aaa bbb" overflows at the second b (50
        // + 10 > 50): the line closes at width 30 and index 4 starts the next. Requiring i >
        // lineStart makes each break move forward, so the loop ends.
        if (wrap && maxWidth > 0 && !IsBlank(c) && at + advance > maxWidth && i > lineStart) {
            bool atBlank = lastBlank >= static_cast<std::ptrdiff_t>(lineStart);
            std::size_t breakAt = atBlank ? static_cast<std::size_t>(lastBlank) + 1 : i;
            if (atBlank) lines.back().width = widthBeforeBlank;
            newLine(breakAt);
            // The characters after the break are measured again on the new line.
            i = breakAt - 1;
            continue;
        }
        result.penX[i] = at;
        x = at + advance;
        previous = c;
        // Blanks leave the line's width alone, so after several in a row widthBeforeBlank is still
        // the end of the last word.
        if (IsBlank(c)) {
            widthBeforeBlank = lines.back().width;
            lastBlank = static_cast<std::ptrdiff_t>(i);
        } else {
            lines.back().width = x;
        }
    }
    return result;
}
