#pragma once
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

// Every test window loads the GL driver and every closed one unloads it again. What the driver
// still holds when it is unloaded can no longer be traced by the leak checker, which then blames
// the test. Opening one window first and pinning every library loaded by then keeps the driver
// resident for the whole program, so its memory stays reachable and only our own leaks show.
class ResidentGraphicsDriver {
public:
    static void Pin() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
                dl_iterate_phdr(&PinLibrary, nullptr);
                SDL_DestroyRenderer(renderer);
            }
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    static int PinLibrary(dl_phdr_info* info, size_t, void*) {
        // Opening a loaded library again with NODELETE keeps it loaded until the program ends.
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    }
};
