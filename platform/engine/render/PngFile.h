#pragma once
#include "engine/render/SdlSurface.h"

#include <cstdint>
#include <optional>
#include <string>

// Reads PNG files straight into RGBA32, the form the textures take, so no conversion pass follows.
// The header is read on its own first: a size is known, and a file that claims more pixels than
// any image of the game could have is refused before a byte of it is decoded.
class PngFile {
public:
    // No image of the game comes near this; a header beyond it is damage, not art.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

    struct Header {
        int width = 0;
        int height = 0;
        // No alpha channel and no transparent colour: every pixel is opaque.
        bool opaque = false;
    };

    // The size from the header; empty (with the reason in error) for a file that is missing, not
    // a PNG, or too large.
    static std::optional<Header> ReadHeader(const std::string& file, std::string& error);
    // The whole image as RGBA32; null (with the reason in error) when it cannot be decoded.
    static SurfacePtr Decode(const std::string& file, std::string& error);
    // Writes an RGBA32 surface as a PNG; false (with the reason in error) when it cannot.
    static bool Write(const SDL_Surface& image, const std::string& file, std::string& error);
};
