// Cost of one frame of a running dive in the real main scene, with the cap of live objects at
// 5, 50 and 500: the logic alone (no window; the UI is laid out but not drawn) and the logic with
// offscreen rendering in a window of the player's 720 x 1280, so the growth with the number of
// objects reads off one run. A rendered frame reads back one pixel after presenting, so its time
// includes the GL work and not only its submission. The hook rests at the end of a new save's
// line, where spawning never stops; the counter "live" is the objects swimming, "drawn" the
// world's sprites drawn in a rendered frame.
#include "engine/app/Application.h"
#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/ObjectSpawner.h"
#include "DAL/DatabaseManager.h"
#include "engine/scene/GameObject.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/render/RenderSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scenes.h"
#include "Scenes/SceneRegistry.h"
#include "engine/testing/ScriptedInput.h"
#include "GameSystems.h"
#include "Core/Player/CollitionController.h"
#include "StateNameController.h"
#include "support/ScreenDriver.h"
#include "support/TempSaveFolder.h"
#include "support/WaitForGpu.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {
constexpr float kFrame = 1.0f / 60.0f;

int LiveObjects() {
    int n = 0;
    for (const char* tag : {"Fish", "Treasure", "Trap"}) n += static_cast<int>(Scenes::FindAllWithTag(tag).size());
    return n;
}

void DiveFrame(benchmark::State& state, bool render) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // One for the whole program: the repositories keep the file they were first given.
    static TempSaveFolder save;
    Application::Config config = ScreenDriver::PlayerSizedWindow();
    config.window = render;
    // A player past the comic and the tutorial: a new save's comic covers the whole view, and
    // nothing under it would be drawn.
    ScreenDriver driver(config);
    Application* app = &driver.app();
    ScriptedInput& finger = driver.finger();

    auto* spawner = Scenes::FindObjectOfType<ObjectSpawner>();
    spawner->maxObjects = static_cast<float>(state.range(0));
    // An attempt every frame, so even the largest cap fills.
    spawner->spawnTime = 0.0f;
    StateNameController::gameStarted = true;
    StateNameController::playing = true;
    // Contacts would end the dive at the first catch of a new save's one-creature hook.
    app->RunFrames(1, kFrame);
    Scenes::Find("Hook")->GetComponent<CollitionController>()->SetEnabled(false);
    finger.TouchDown(1, {360.0f, 900.0f});
    // Down to the line's end, then half-speed frames until the sea has filled up to the cap.
    app->RunFrames(20 * 60, kFrame);
    app->RunFrames(1200, kFrame / 2.0f);

    for (auto _ : state) {
        app->RunFrames(1, kFrame);
        if (render) WaitForGpu(app->Renderer());
    }
    state.counters["live"] = LiveObjects();
    // The world's sprites of the last frame: the dive was really drawn.
    if (render) state.counters["drawn"] = app->GetSystem<RenderSystem>()->statistics().spritesDrawn;
}

void BM_DiveFrameLogic(benchmark::State& state) { DiveFrame(state, false); }
void BM_DiveFrameRendered(benchmark::State& state) { DiveFrame(state, true); }
}  // namespace

// A fixed count, so the long warm-up runs once per case.
BENCHMARK(BM_DiveFrameLogic)->Arg(5)->Arg(50)->Arg(500)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiveFrameRendered)->Arg(5)->Arg(50)->Arg(500)->Iterations(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
