// The game's executable started as a player would, to see how it meets a machine without a
// display or a wrong resources folder. Each run is bounded by timeout(1), whose code is 124.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kTimedOut = 124;

struct Outcome {
    int code = -1;
    std::string output;
};

std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class ExecutableStartTest : public ::testing::Test {
protected:
    // The game with no display in reach: X, Wayland and SDL's own driver choice all unset.
    // In a sanitizer build the GL driver's memory, untraceable once the driver is unloaded at exit,
    // would fail every run; the in-process tests check the game's own leaks.
    Outcome Start(const std::string& environment, const std::string& args) const {
        const auto log = data.path() / "game.log";
        const std::string command = GameCommand(environment, args) + " >'" + log.string() + "' 2>&1";
        Outcome run;
        const int status = std::system(command.c_str());
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.output = TextOf(log);
        return run;
    }

    // Bounded by timeout(1) unless the caller stops the game itself; then the shell execs the
    // game, so the process id it was given is the game's.
    std::string GameCommand(const std::string& environment, const std::string& args,
                            bool stoppedByCaller = false) const {
        const std::string build = std::filesystem::path(FISHING_TEST_RESOURCES).parent_path().string();
        return "cd '" + data.path().string() + "' && " + (stoppedByCaller ? "exec " : "") +
               "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"
               " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy FISHING_DATA_DIR='" +
               data.path().string() + "' FISHING_RESOURCES='" + FISHING_TEST_RESOURCES + "' " + environment +
               (stoppedByCaller ? std::string(" ") : " timeout -k 10 180 ") + "'" + build + "/fishing' " + args;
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

TEST_F(ExecutableStartTest, ASecondCopyOnTheSameSaveStopsAndSaysTheGameIsRunning) {
    const std::string folder = data.path().string();
    // The first copy runs until it is stopped.
    const auto firstLog = data.path() / "first.log";
    const std::string first =
        GameCommand("SDL_VIDEODRIVER=offscreen", "--frames 100000000", true) + " >'" + firstLog.string() + "' 2>&1";
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        ::execl("/bin/sh", "sh", "-c", first.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Polled, bounded: the first copy holds the folder from before its check of the file.
    const std::string checking = "Database file does not exist. Initializing...";
    for (int poll = 0; poll < 1500 && TextOf(firstLog).find(checking) == std::string::npos; ++poll)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool firstHoldsTheSave = TextOf(firstLog).find(checking) != std::string::npos;

    const Outcome second = Start("SDL_VIDEODRIVER=offscreen", "--frames 5");
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);

    ASSERT_TRUE(firstHoldsTheSave);
    ASSERT_NE(second.code, kTimedOut) << second.output;
    EXPECT_NE(second.code, 0) << second.output;
    EXPECT_NE(second.output.find("already running with the save in \"" + folder + "\""), std::string::npos)
        << second.output;
}

TEST_F(ExecutableStartTest, ASaveFolderThatCannotBeMadeStopsTheStartNamingIt) {
    data.Write("plain-file", "x");
    const std::string folder = (data.path() / "plain-file" / "save").string();
    const Outcome run = Start("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + folder + "'", "--frames 5");
    ASSERT_NE(run.code, kTimedOut) << run.output;
    EXPECT_NE(run.code, 0) << run.output;
    EXPECT_NE(run.output.find(folder), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[error]"), std::string::npos) << run.output;
    // Offscreen no error box can open: the terminal says so and gives the message once more.
    const auto unshown = run.output.find("The error could not be shown on screen");
    ASSERT_NE(unshown, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(folder, unshown), std::string::npos) << run.output;
}
