// The floor: what any SDL game pays to open the game's window and renderer and show a frame.
// It mirrors Application::OpenWindow (hints, driver order, portrait size, logical size) and
// draws nothing else, so bench/startup.sh can compare the game against it. With --textured it also
// draws one blended picture each frame: the least a game that shows any image pays on top (the
// driver compiles its first textured draw). With --picture and --hz 60 it is what any 2D game pays
// while it runs: one blended picture over the whole window each frame, 60 frames a second, paced
// by its own clock as the game is; bench/screens.sh sets the game's screens beside it (--seconds:
// how long it runs; it then prints the CPU it used, as the game's screen runner does).
#include "../support/ThreadTimes.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

int main(int argc, char** argv) {
    long frames = 1;
    long hz = 0;
    double seconds = 0.0;
    bool textured = false;
    bool fullPicture = false;
    int windowWidth = 0, windowHeight = 0;
    // A whole positive number after an option; 0 when it is not one.
    auto number = [&](int& i) -> long {
        if (i + 1 >= argc) return 0;
        char* end = nullptr;
        const long n = std::strtol(argv[++i], &end, 10);
        return end && !*end && n > 0 ? n : 0;
    };
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        if (std::strcmp(option, "--textured") == 0) {
            textured = true;
        } else if (std::strcmp(option, "--picture") == 0) {
            fullPicture = true;
        } else if (std::strcmp(option, "--frames") == 0 || std::strcmp(option, "--hz") == 0 ||
                   std::strcmp(option, "--seconds") == 0 || std::strcmp(option, "--width") == 0 ||
                   std::strcmp(option, "--height") == 0) {
            const long n = number(i);
            if (n <= 0) {
                std::fprintf(stderr, "bench_floor: %s needs a whole positive number\n", option);
                return 2;
            }
            if (option[2] == 'f') frames = n;
            else if (option[2] == 'h' && option[3] == 'z') hz = n;
            else if (option[2] == 's') seconds = static_cast<double>(n);
            else if (option[2] == 'w') windowWidth = static_cast<int>(n);
            else windowHeight = static_cast<int>(n);
        } else {
            std::fprintf(stderr,
                         "usage: bench_floor [--frames N | --seconds S] [--textured | --picture] [--hz N] "
                         "[--width W --height H]\n");
            return 2;
        }
    }
    if (seconds > 0.0) frames = -1;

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
    int width = height * kLogicalWidth / kLogicalHeight;
    // As the game: without a display to fit, the logical size.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0))
        width = kLogicalWidth, height = kLogicalHeight;
    if (windowWidth > 0 && windowHeight > 0) width = windowWidth, height = windowHeight;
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
    SDL_Texture* fullWindow = nullptr;
    if (textured) {
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
        Uint32 pixels[64 * 64];
        for (Uint32& p : pixels) p = 0x80ffa040u;
        SDL_UpdateTexture(picture, nullptr, pixels, 64 * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    }

    if (fullPicture) {
        // A picture of the logical size, drawn over the whole window as a game's backdrop is.
        fullWindow = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kLogicalWidth,
                                       kLogicalHeight);
        std::vector<Uint32> pixels(static_cast<std::size_t>(kLogicalWidth) * kLogicalHeight);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
        SDL_UpdateTexture(fullWindow, nullptr, pixels.data(), kLogicalWidth * 4);
        SDL_SetTextureBlendMode(fullWindow, SDL_BLENDMODE_BLEND);
    }

    const Uint64 ticks = SDL_GetPerformanceFrequency();
    const Uint64 period = hz > 0 ? ticks / static_cast<Uint64>(hz) : 0;
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 end = start + static_cast<Uint64>(seconds * static_cast<double>(ticks));
    const ThreadTimes before = ThreadTimes::Now();
    Uint64 deadline = start;
    long drawn = 0;
    for (long frame = 0; frames < 0 ? SDL_GetPerformanceCounter() < end : frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (picture) {
            SDL_Rect to{100, 100, 520, 520};
            SDL_RenderCopy(renderer, picture, nullptr, &to);
        }
        if (fullWindow) SDL_RenderCopy(renderer, fullWindow, nullptr, nullptr);
        // Reading a pixel back waits for the GL work, so the frame is really drawn.
        SDL_Rect one{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        SDL_RenderPresent(renderer);
        ++drawn;
        // Paced as the game paces itself: deadlines that add up, a fresh start when far behind.
        if (period > 0) {
            deadline += period;
            const Uint64 now = SDL_GetPerformanceCounter();
            if (now < deadline) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / ticks));
            else if (now - deadline > period) deadline = now;
        }
    }
    if (seconds > 0.0)
        (ThreadTimes::Now() - before)
            .Print(stdout, static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(ticks),
                   drawn);
    if (fullWindow) SDL_DestroyTexture(fullWindow);

    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
