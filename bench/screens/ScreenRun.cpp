// Shows one screen of the game for a number of seconds on the real clock, paced as the game
// paces itself, and prints the CPU it used meanwhile (bench/screens.sh runs it beside the floor):
// in cores by thread group, and the main thread's drawing and presenting per frame.
// Usage: bench_screen_run --screen menu|dive|shop|book|settings|result [--seconds S]
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TtfLibrary.h"
#include "../support/ScreenDriver.h"
#include "../support/TempSaveFolder.h"
#include "../support/ThreadTimes.h"

#include <SDL_timer.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    std::optional<ScreenDriver::Screen> screen;
    double seconds = 10.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--screen") screen = ScreenDriver::Named(argv[i + 1]);
        else if (option == "--seconds") seconds = std::atof(argv[i + 1]);
    }
    if (!screen || seconds <= 0.0) {
        std::fprintf(stderr, "usage: bench_screen_run --screen menu|dive|shop|book|settings|result [--seconds S]\n");
        return 2;
    }
    try {
        TempSaveFolder save;
        Application::Config config = ScreenDriver::PlayerSizedWindow();
        // As the game runs: vsync asked for, so a display that paces frames paces these too.
        config.vsync = true;
        ScreenDriver driver(config);
        // The sound and the fonts load as the game's start loads them, and the music plays.
        AudioDevice::Shared().StartOpening();
        TtfLibrary::StartLoading([] { MixerLibrary::Get(); });
        driver.Open(*screen);

        auto* render = driver.app().GetSystem<RenderSystem>();
        render->MeasureOverdraw(true);
        const RenderSystem::Timings timesBefore = render->timings();
        const ThreadTimes before = ThreadTimes::Now();
        const Uint64 start = SDL_GetPerformanceCounter();
        driver.app().Run(static_cast<int>(seconds * 60.0));
        const double wall = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                            static_cast<double>(SDL_GetPerformanceFrequency());
        const RenderSystem::Timings& times = render->timings();
        const long frames = times.frames - timesBefore.frames;
        (ThreadTimes::Now() - before).Print(stdout, wall, frames);
        if (frames > 0) {
            const RenderSystem::Statistics& last = render->statistics();
            std::printf("per_frame_ms drawing %.3f presenting %.3f draw_calls %d overdraw %.2f\n",
                        (times.drawing - timesBefore.drawing) * 1000.0 / static_cast<double>(frames),
                        (times.presenting - timesBefore.presenting) * 1000.0 / static_cast<double>(frames),
                        last.drawCalls + last.fullScreenPasses, last.overdraw);
        }
        AudioDevice::Shared().SilenceForExit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_screen_run: %s\n", e.what());
        return 1;
    }
    return 0;
}
