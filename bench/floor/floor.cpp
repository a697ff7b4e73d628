// The floor: what any SDL game pays to open the game's window and renderer and show a frame.
// It mirrors Application::OpenWindow (hints, driver order, portrait size, logical size) and
// draws nothing else, so bench/startup.sh can compare the game against it. With --textured it also
// draws one blended picture each frame: the least a game that shows any image pays on top (the
// driver compiles its first textured draw).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

int main(int argc, char** argv) {
    long frames = 1;
    bool textured = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--textured") == 0) {
            textured = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end || frames <= 0) {
                std::fprintf(stderr, "bench_floor: --frames needs a whole positive number\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: bench_floor [--frames N] [--textured]\n");
            return 2;
        }
    }

    constexpr int kLogicalWidth = 720, kLogicalHeight = 1280;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench_floor: SDL video could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, 0, 0};
    int height = 900;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200) height = usable.h * 4 / 5;
    const int width = height * kLogicalWidth / kLogicalHeight;
    SDL_Window* window = SDL_CreateWindow("Fishing", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "bench_floor: window could not open: %s\n", SDL_GetError());
        return 1;
    }
    // Vsync off: the floor measures the work, not the display's pace.
    SDL_Renderer* renderer = nullptr;
    for (const char* driver : {"opengl", "opengles2"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer) break;
    }
    if (!renderer) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        std::fprintf(stderr, "bench_floor: renderer could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, kLogicalWidth, kLogicalHeight);
    SDL_Texture* picture = nullptr;
    if (textured) {
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
        Uint32 pixels[64 * 64];
        for (Uint32& p : pixels) p = 0x80ffa040u;
        SDL_UpdateTexture(picture, nullptr, pixels, 64 * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    }

    for (long frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (picture) {
            SDL_Rect to{100, 100, 520, 520};
            SDL_RenderCopy(renderer, picture, nullptr, &to);
        }
        // Reading a pixel back waits for the GL work, so the frame is really drawn.
        SDL_Rect one{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        SDL_RenderPresent(renderer);
    }

    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
