#include "engine/base/BackgroundTask.h"

#include <SDL_cpuinfo.h>

void BackgroundTask::BeforeAnotherThread() {
    // SDL detects the CPU's features on first use, unguarded. Two threads that first ask at once
    // (two picture decodes do) can leave it believing the CPU lacks SSE2, and SDL then has no
    // audio format converter at all: every sound fails to load for the whole run. Asked here
    // first, the answer is written before any other thread can read it.
    SDL_HasSSE2();
}
