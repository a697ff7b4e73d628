/*
 * Holds the logical screen size and the output pointers in file-level variables, which Set
 * replaces together and the getters read. The pointers are only borrowed, so the owner must call
 * Set again before either object goes away.
 */
#include "engine/render/Screen.h"

#include <SDL_render.h>
#include <SDL_video.h>
#include <algorithm>

namespace {
int logicalWidth = Screen::kDefaultWidth;
int logicalHeight = Screen::kDefaultHeight;
SDL_Renderer* output = nullptr;
SDL_Window* window = nullptr;
}  // namespace

int Screen::width() { return logicalWidth; }

int Screen::height() { return logicalHeight; }

float Screen::outputScale() {
    if (!output && window) {
        // As the renderer's logical size will scale: the whole view fits the window's pixels.
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window, &w, &h);
        // The tighter axis decides: a 360 x 1280 window over 720 x 1280 gives min(0.5, 1.0) = 0.5.
        const float scale = std::min(static_cast<float>(w) / static_cast<float>(logicalWidth),
                                     static_cast<float>(h) / static_cast<float>(logicalHeight));
        // A window with no pixels would give 0, so callers get 1 instead.
        return scale > 0.0f ? scale : 1.0f;
    }
    if (!output) return 1.0f;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(output, &sx, &sy);
    return sx > 0.0f ? sx : 1.0f;
}

void Screen::Set(int width, int height, SDL_Renderer* renderer, SDL_Window* outputWindow) {
    logicalWidth = width;
    logicalHeight = height;
    output = renderer;
    window = outputWindow;
}
