#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// Splits a text into lines that fit a width, from the glyphs' advances and kerning alone, so
// wrapping can be reasoned about (and tested) without rendering a font.
class LineBreaker {
public:
    // How far the glyphs move the pen, in pixels.
    struct Metrics {
        std::function<int(char32_t)> advance;
        // Added between two neighbours on the same line.
        std::function<int(char32_t previous, char32_t next)> kerning;
    };
    struct Line {
        std::size_t first = 0;
        // Up to the end of the last character that is not a blank.
        int width = 0;
    };
    struct Result {
        // Per character: where the pen stands on its line (pixels) and which line that is.
        std::vector<int> penX;
        std::vector<int> line;
        std::vector<Line> lines;
    };

    // A line breaks at '\n', and with wrap on when a character would end past maxWidth: after the
    // line's last blank, or (one word longer than the line) before that character. A blank never
    // breaks a line, and the first character of a line stays on it however wide it is.
    static Result Break(std::u32string_view codes, const Metrics& metrics, float maxWidth, bool wrap);
    // Blanks take room but are never drawn.
    static bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }
};
