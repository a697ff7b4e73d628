// The game's executable started as a player would, to see how it meets a machine without a
// display or a wrong resources folder. Each run is bounded by timeout(1), whose code is 124.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {
constexpr int kTimedOut = 124;

struct Outcome {
    int code = -1;
    std::string output;
};

class ExecutableStartTest : public ::testing::Test {
protected:
    // The game with no display in reach: X, Wayland and SDL's own driver choice all unset.
    // In a sanitizer build the GL driver's memory, untraceable once the driver is unloaded at exit,
    // would fail every run; the in-process tests check the game's own leaks.
    Outcome Start(const std::string& environment, const std::string& args) const {
        const std::string build = std::filesystem::path(FISHING_TEST_RESOURCES).parent_path().string();
        const auto log = data.path() / "game.log";
        const std::string command = "cd '" + data.path().string() +
                                    "' && env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"
                                    " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy FISHING_DATA_DIR='" + data.path().string() +
                                    "' FISHING_RESOURCES='" + FISHING_TEST_RESOURCES + "' " + environment +
                                    " timeout -k 10 180 '" + build + "/fishing' " + args + " >'" + log.string() +
                                    "' 2>&1";
        Outcome run;
        const int status = std::system(command.c_str());
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ostringstream text;
        text << std::ifstream(log).rdbuf();
        run.output = text.str();
        return run;
    }

    TempFolder data;
};
}  // namespace

TEST_F(ExecutableStartTest, WithoutADisplayOnlyAnAskedForOrBoundedRunGoesOn) {
    struct Case {
        std::string environment;
        std::string args;
        bool succeeds;
        // A piece of the output.
        std::string says;
    };
    const std::vector<Case> cases = {
        {"", "", false, "No display"},
        {"", "--screenshot shot.png", false, "No display"},
        {"SDL_VIDEODRIVER=offscreen", "--frames 5", true, ""},
        {"", "--frames 5", true, ""},
        {"", "--help", true, "Usage"},
        {"", "--frames abc", false, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment + " fishing " + c.args);
        const Outcome run = Start(c.environment, c.args);
        ASSERT_NE(run.code, kTimedOut) << "the game did not stop by itself:\n" << run.output;
        EXPECT_EQ(run.code == 0, c.succeeds) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST_F(ExecutableStartTest, AResourcesFolderWithoutTheGamesContentIsNamed) {
    TempFolder empty;
    const std::string folder = (empty.path() / "Resources").string();
    std::filesystem::create_directories(folder);
    for (const std::string& given : {folder, folder + "-missing"}) {
        SCOPED_TRACE(given);
        const Outcome run = Start("SDL_VIDEODRIVER=offscreen FISHING_RESOURCES='" + given + "'", "--frames 5");
        ASSERT_NE(run.code, kTimedOut) << run.output;
        EXPECT_NE(run.code, 0) << run.output;
        EXPECT_NE(run.output.find("resources folder " + given), std::string::npos) << run.output;
    }
}
