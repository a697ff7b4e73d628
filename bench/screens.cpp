// What each screen of the game costs a frame while the player only looks at it, drawn offscreen
// at the player's 720 x 1280: the draw calls and the overdraw (pixels written, in screens) of a
// frame, which are the same on every machine, and its time. The time waits for the GL work, so it
// is the whole frame; the CPU time is the main thread's, the engine's and the driver's front end.
#include "engine/render/RenderSystem.h"
#include "support/ScreenDriver.h"
#include "support/TempSaveFolder.h"
#include "support/WaitForGpu.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {
void BM_Screen(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    static TempSaveFolder save;
    const auto screen = static_cast<ScreenDriver::Screen>(state.range(0));
    state.SetLabel(std::string(ScreenDriver::NameOf(screen)));
    ScreenDriver driver(ScreenDriver::PlayerSizedWindow());
    driver.Open(screen);
    driver.app().GetSystem<RenderSystem>()->MeasureOverdraw(true);
    for (auto _ : state) {
        driver.Step(1);
        WaitForGpu(driver.app().Renderer());
    }
    const RenderSystem::Statistics& frame = driver.app().GetSystem<RenderSystem>()->statistics();
    // Every call the driver draws: the geometry, and the clears and copies over the whole screen.
    state.counters["draw_calls"] = frame.drawCalls + frame.fullScreenPasses;
    state.counters["overdraw"] = frame.overdraw;
    state.counters["sprites"] = frame.spritesDrawn;
    state.counters["atlas_pages"] = frame.atlasPages;
}
}  // namespace

BENCHMARK(BM_Screen)
    ->DenseRange(0, static_cast<int>(ScreenDriver::kNames.size()) - 1)
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
