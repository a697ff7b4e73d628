#pragma once
#include <SDL_render.h>

// Reads back one pixel, which makes the driver finish the frame's GL work, so a timed frame
// includes the drawing itself and not only its submission.
inline void WaitForGpu(SDL_Renderer* renderer) {
    if (!renderer) return;
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}
