// Preloaded into a program by bench_launch: notes when its first SDL_RenderPresent has returned
// and the GL work behind it has finished, so a start-up can be timed to its first frame on screen
// and not only to the process's end (which adds the shutdown and the kernel's teardown).
#include <SDL_render.h>
#include <dlfcn.h>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {
bool presented = false;
}

extern "C" DECLSPEC void SDLCALL SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    if (presented) return;
    presented = true;
    // A presented frame may still be queued in the driver: it is on screen once the GL work is done.
    using GetProc = void* (*)(const char*);
    if (auto getProc = reinterpret_cast<GetProc>(dlsym(RTLD_DEFAULT, "SDL_GL_GetProcAddress")))
        if (auto finish = reinterpret_cast<void (*)()>(getProc("glFinish"))) finish();
    const char* fd = std::getenv("BENCH_FIRST_FRAME_FD");
    if (!fd) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    (void)!write(std::atoi(fd), &ns, sizeof ns);
}
