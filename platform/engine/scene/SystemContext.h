#pragma once
struct SDL_Renderer;

// What the application hands a frame system when it creates it, so no system has to reach up
// to the application for it.
struct SystemContext {
    // Null without a window.
    SDL_Renderer* renderer = nullptr;
    // The game's logical screen in pixels.
    int logicalWidth = 720;
    int logicalHeight = 1280;
    // Presenting waits for the display (vsync on a real screen); when it does not (offscreen),
    // nothing else bounds how much drawing the driver queues up.
    bool displayPaces = false;
};
