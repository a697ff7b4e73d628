// Leaks one block of 64 bytes after a GL renderer has drawn a frame, with the leak checker's
// options of every test program: its test expects exactly that block reported, so the options
// that keep the checker from crashing neither hide a leak nor blame the driver.
#include "support/ResidentGraphicsDriver.h"
#include "support/SanitizerOptions.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

extern "C" const char* __asan_default_options() { return FISHING_TEST_SANITIZER_OPTIONS; }

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ResidentGraphicsDriver::Pin();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::printf("no video: %s\n", SDL_GetError()), 1;
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return std::printf("no GL renderer: %s\n", SDL_GetError()), 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    // The pointer is dropped through a volatile, so the compiler cannot drop the allocation.
    int* volatile leaked = new int[16];
    leaked[0] = 1;
    leaked = nullptr;
    std::puts("leaked 64 bytes");
    return 0;
}
