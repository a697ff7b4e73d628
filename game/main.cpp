#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "CommandLine.h"
#include "DAL/DatabaseManager.h"
#include "DAL/PersistentDataPath.h"
#include "DAL/SaveFileLock.h"
#include "DAL/SaveFolderLock.h"
#include "DisplayCheck.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "GameSystems.h"
#include "engine/resources/Resources.h"
#include "ResourceFolderCheck.h"
#include "ScreenshotTargetCheck.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TtfLibrary.h"
#include "Scenes/SceneRegistry.h"
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace {
// Declared before the application, so it runs after everything else has gone.
struct SilentExit {
    ~SilentExit() { AudioDevice::Shared().SilenceForExit(); }
};
struct OpeningEnded {
    ~OpeningEnded() { AudioDevice::Shared().EnsureOpen(); }
};
}  // namespace

int main(int argc, char** argv) {
    const SilentExit silentExit;
    const CommandLine options = CommandLine::Parse(argc, argv);
    if (options.action == CommandLine::Action::Help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (options.action == CommandLine::Action::Fail) {
        Log::Error(options.error);
        std::fputs(CommandLine::Usage(), stderr);
        return 2;
    }
    for (const std::string& note : options.notes) Log::Info(note);
    if (!options.screenshot.empty()) {
        // Before the run, so a wrong target is never found at its end, over the player's save.
        std::string saveFolder;
        try {
            saveFolder = PersistentDataPath::Folder();
        } catch (const std::exception&) {
            // Said by the start, which stops on it.
        }
        if (std::string problem = ScreenshotTargetCheck::Problem(options.screenshot, saveFolder); !problem.empty()) {
            Log::Error(problem);
            return 2;
        }
    }
    if (std::string problem = ResourceFolderCheck::Problem(Resources::Folder()); !problem.empty()) {
        Log::Error(problem);
        return 1;
    }
    try {
        Application::Config config;
        config.window = true;
        config.vsync = true;
        config.openRendererLate = true;
        config.seed = static_cast<std::uint32_t>(SDL_GetPerformanceCounter());
        Application app(config);
        // The first sound and the first text wait for these; until then they load beside the start,
        // the sound first, as it is wanted first. Not sooner: starting SDL's video loads libraries
        // too, and would wait for them.
        AudioDevice::Shared().StartOpening();
        TtfLibrary::StartLoading([] { MixerLibrary::Get(); });
        // The opening starts SDL's audio while it runs: it ends before the application quits SDL's
        // video and events, on every way out.
        const OpeningEnded openingEnded;
        if (std::string problem = DisplayCheck::Problem(app.VideoDriver(), Environment::Get("SDL_VIDEODRIVER"),
                                                        options.frames > 0);
            !problem.empty()) {
            Log::Error(problem);
            return 1;
        }
        GameSystems::Install(app);
        SceneRegistry::RegisterAll();
        // Held for the whole run: a second copy on the same save would overwrite this one's progress.
        std::optional<SaveFolderLock> saveLock;
        std::optional<SaveFileLock> fileLock;
        try {
            const std::string folder = PersistentDataPath::Folder();
            saveLock.emplace(folder);
            // And the file, which a link may share with another save folder.
            fileLock.emplace(folder + DatabaseManager::kFileName);
            // The main menu and the hook controller read the database on their first frame without
            // waiting, and first frames run in no fixed order: the check must be over before the scene.
            DatabaseManager::CreateAndCheckAtStartup();
            fileLock->Renew();
        } catch (const std::exception& e) {
            // Never play on without saving: say why, on screen too, and stop.
            Log::Error(e.what());
            // Without a dialog helper (or a display) the box cannot open: the terminal then says so,
            // with the message again, so the player is not left with a window that just closed.
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, config.title.c_str(), e.what(), app.Window()) != 0)
                Log::Error(std::string("The error could not be shown on screen (") + SDL_GetError() + "): " + e.what());
            return 1;
        }
        Scenes::LoadNow(SceneRegistry::kMainScene);
        app.Run(options.frames);
        if (!options.screenshot.empty() && !Screenshot::Save(options.screenshot)) return 1;
    } catch (const std::exception& e) {
        Log::Error(std::string("The game could not start: ") + e.what());
        return 1;
    }
    return 0;
}
