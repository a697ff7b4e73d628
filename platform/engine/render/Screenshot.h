#pragma once
#include "engine/render/SdlSurface.h"

#include <string>

// The current frame as pixels: drawn again at the logical size into a target, without being
// shown, so it does not depend on the window's size or on what the last present left behind.
class Screenshot {
public:
    // RGBA32 pixels of the frame; null (with a logged error) when there is no renderer.
    static SurfacePtr Capture();
    // Writes the frame to a PNG; false, with a logged error, when that fails.
    static bool Save(const std::string& path);
};
