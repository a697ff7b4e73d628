#include "engine/app/Application.h"
#include "DAL/DatabaseManager.h"
#include "engine/base/Log.h"
#include "GameSystems.h"
#include "engine/scene/Scenes.h"
#include "Scenes/SceneRegistry.h"
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <cstdlib>
#include <exception>
#include <string>

namespace {
struct Options {
    int frames = -1;
    // Written from the last frame when the run ends.
    std::string screenshot;
    bool ok = true;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else {
            Log::Error("Unknown argument: " + arg);
            options.ok = false;
        }
    }
    return options;
}
}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    if (!options.ok) {
        Log::Error("Usage: fishing [--frames N] [--screenshot FILE]");
        return 2;
    }
    try {
        Application::Config config;
        config.window = true;
        config.vsync = true;
        config.seed = static_cast<std::uint32_t>(SDL_GetPerformanceCounter());
        Application app(config);
        GameSystems::Install(app);
        SceneRegistry::RegisterAll();
        // The main menu and the hook controller read the database on their first frame without
        // waiting, and first frames run in no fixed order: the check must be over before the scene.
        DatabaseManager::CreateAndCheckAtStartup();
        Scenes::LoadNow(SceneRegistry::kMainScene);
        app.Run(options.frames);
        if (!options.screenshot.empty() && !Screenshot::Save(options.screenshot)) return 1;
    } catch (const std::exception& e) {
        Log::Error(std::string("The game could not start: ") + e.what());
        return 1;
    }
    return 0;
}
