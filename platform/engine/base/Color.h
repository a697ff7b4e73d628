/*
 * Holds a colour as four floats and converts it to and from SDL's 8-bit channels. Values outside
 * 0-1 can be stored; they are clamped only on the way to SDL.
 */
#pragma once
#include <SDL_pixels.h>
#include <algorithm>

// A colour with straight alpha, each channel 0-1: sprite tints, UI colours, clear colours.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // Only declared here: Color is still incomplete at this point, so the constexpr definitions
    // follow the struct.
    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color gray;

    // 0-255 channels, as SDL's vertices and draw colours take them.
    SDL_Color ToSDL() const {
        // Adding 0.5 before the truncating cast rounds to the nearest byte: 0.5 becomes 127.5 +
        // 0.5 = 128, and 1 becomes 255.5, cut to 255.
        auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    static Color FromBytes(Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Compares the floats exactly, so a colour sent through ToSDL and FromBytes may no longer
    // match: 0.5 comes back as 128/255, about 0.502.
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
