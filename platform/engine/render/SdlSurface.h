#pragma once
#include <SDL_surface.h>
#include <memory>

// Frees an SDL surface when its owner goes.
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;
