#include "engine/render/Screen.h"

#include <SDL_render.h>

namespace {
int logicalWidth = Screen::kDefaultWidth;
int logicalHeight = Screen::kDefaultHeight;
SDL_Renderer* output = nullptr;
}  // namespace

int Screen::width() { return logicalWidth; }

int Screen::height() { return logicalHeight; }

float Screen::outputScale() {
    if (!output) return 1.0f;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(output, &sx, &sy);
    return sx > 0.0f ? sx : 1.0f;
}

void Screen::Set(int width, int height, SDL_Renderer* renderer) {
    logicalWidth = width;
    logicalHeight = height;
    output = renderer;
}
