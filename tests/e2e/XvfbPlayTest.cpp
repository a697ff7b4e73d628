// The real executable in a real X window, played with the mouse through xdotool as a person would:
// the menu's Play, a held and swept pointer until a catch fills the hook, play again, a second
// dive, and back to the menu. It watches the save file, not the screen, to know where the game is.
// Unlike the frame tests it runs on the real clock: the game is another process.
#include "support/ProcessGroup.h"
#include "support/TempFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <glm/glm.hpp>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;

bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(200ms);
    }
    return done();
}

class XvfbPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is missing: install xvfb and xdotool to play the game in a real window";
        ASSERT_NO_FATAL_FAILURE(StartServer());
        const std::string build = std::filesystem::path(FISHING_TEST_RESOURCES).parent_path().string();
        shot = data.path() / "last_frame.png";
        game =
            processes.Start({"/bin/sh", "-c",
                             "cd '" + data.path().string() + "' && DISPLAY=" + display +
                                 " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy FISHING_DATA_DIR='" +
                                 data.path().string() + "' FISHING_RESOURCES='" + FISHING_TEST_RESOURCES + "' exec '" +
                                 build + "/fishing' --screenshot '" + shot.string() + "' >game.log 2>&1"});
        ASSERT_GT(game, 0);
        // Only the game's own window: it is the one that carries the game's pid.
        ASSERT_TRUE(WaitFor(
            [&] {
                return !processes.Running(game) ||
                       !(window = Xdo("search --all --pid " + std::to_string(game) + " --name '^Fishing$' | head -1"))
                            .empty();
            },
            20s))
            << "the game's window did not open";
        ASSERT_FALSE(window.empty()) << "the game ended before its window opened:\n" << GameLog();
        window.erase(window.find_last_not_of("\n") + 1);
        ReadGeometry();
    }
    void TearDown() override { processes.EndAll(); }

    // The server picks a free display and writes its number to the pipe once it takes clients;
    // another server on this machine is never touched.
    void StartServer() {
        int pipeEnds[2];
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        constexpr int kDisplayFd = 3;
        xvfb = processes.Start({"/bin/sh", "-c",
                                "exec Xvfb -displayfd " + std::to_string(kDisplayFd) +
                                    " -screen 0 900x1300x24 -nolisten tcp -noreset >/dev/null 2>&1"},
                               pipeEnds[1], kDisplayFd);
        ::close(pipeEnds[1]);
        std::string number;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd ready{pipeEnds[0], POLLIN, 0};
            if (::poll(&ready, 1, 200) <= 0) continue;
            char buffer[32];
            const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0) break;  // the server ended without saying
            number.append(buffer, static_cast<size_t>(got));
        }
        ::close(pipeEnds[0]);
        ASSERT_TRUE(processes.Running(xvfb)) << "Xvfb ended at its start";
        ASSERT_NE(number.find('\n'), std::string::npos) << "Xvfb did not say which display it took";
        number.erase(number.find('\n'));
        display = ":" + number;
    }
    std::string GameLog() const {
        std::ifstream in(data.path() / "game.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string Xdo(const std::string& args) const { return Output("DISPLAY=" + display + " xdotool " + args); }

    // The window's size and where the 720 x 1280 view sits in it, between its bars.
    void ReadGeometry() {
        const std::string shell = Xdo("getwindowgeometry --shell " + window);
        auto value = [&](const std::string& key) {
            auto at = shell.find(key + "=");
            return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + key.size() + 1);
        };
        width = value("WIDTH");
        height = value("HEIGHT");
        scale = std::min(width / 720.0, height / 1280.0);
    }
    // A point of the logical view (x right, y down from the top) as the window's pixels.
    std::string At(double x, double y) const {
        const double left = (width - 720 * scale) / 2, top = (height - 1280 * scale) / 2;
        return std::to_string(static_cast<int>(left + x * scale)) + " " +
               std::to_string(static_cast<int>(top + y * scale));
    }
    void Click(double x, double y) { Xdo("mousemove --window " + window + " " + At(x, y) + " click 1"); }

    // A value of the save's progress row; -1 while the file is being written or not there yet.
    double Stored(const std::string& column) const {
        try {
            SQLite::Database file((data.path() / "dorv-fishing.db").string(), SQLite::OPEN_READONLY);
            SQLite::Statement query(file, "SELECT " + column + " FROM Statistics ORDER BY Id DESC LIMIT 1");
            return query.executeStep() ? query.getColumn(0).getDouble() : -1.0;
        } catch (const std::exception&) {
            return -1.0;
        }
    }
    float StoredMoney() const { return static_cast<float>(Stored("UserMoney")); }
    int StoredStep() const { return static_cast<int>(Stored("CurrentTutorialStep")); }
    // A slow or busy game may miss a click: click again until the save shows its effect. Each
    // spot clicked is harmless once its effect has come.
    bool ClickUntil(double x, double y, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            Click(x, y);
            if (WaitFor(done, 3s)) return true;
        }
        return false;
    }
    // Holds the button in the water and sweeps side to side until the stored money grows. When a
    // start spot is given it is clicked again now and then, in case the dive had not started.
    bool DiveUntilPaid(float before, std::optional<glm::dvec2> start = std::nullopt) {
        Xdo("mousemove --window " + window + " " + At(360, 900) + " mousedown 1");
        bool paid = false;
        for (int sweep = 0; sweep < 120 && !paid; ++sweep) {
            if (start && sweep % 10 == 9) {
                Xdo("mouseup 1");
                Click(start->x, start->y);
                Xdo("mousemove --window " + window + " " + At(360, 900) + " mousedown 1");
            }
            const double x = 120 + (sweep % 2 ? 480 : 0);
            Xdo("mousemove --window " + window + " " + At(x, 900));
            paid = WaitFor([&] { return StoredMoney() > before; }, 1s);
        }
        Xdo("mouseup 1");
        return paid;
    }

    TempFolder data;
    std::string display;
    std::string window;
    std::filesystem::path shot;
    ProcessGroup processes;
    pid_t xvfb = 0;
    pid_t game = 0;
    int width = 0, height = 0;
    double scale = 1.0;
};
}  // namespace

TEST_F(XvfbPlayTest, PlayedWithTheMouseFromTheMenuThroughTwoDivesAndBack) {
    ASSERT_TRUE(WaitFor([&] { return StoredMoney() >= 0.0f; }, 20s)) << "the save was not made";
    std::this_thread::sleep_for(1s);

    // A new player first reads the comic: taps turn its pages, the last offers Continue (a tap
    // there turns a page that a missed tap left behind).
    for (int page = 0; page < 3; ++page) {
        Click(360, 640);
        std::this_thread::sleep_for(300ms);
    }
    ASSERT_TRUE(ClickUntil(360, 1280 - 100, [&] { return Stored("ComicCompleted") == 1.0; })) << "Continue";
    // Play, as the tutorial's first step points out; the step moves on when the dive starts.
    ASSERT_TRUE(ClickUntil(360, 1280 - 310, [&] { return StoredStep() >= 2; })) << "Play";
    ASSERT_TRUE(DiveUntilPaid(0.0f)) << "two minutes of sweeping caught nothing";
    const float first = StoredMoney();
    std::this_thread::sleep_for(4s);  // the haul-up, then the result panel

    // Play again; in a running dive that spot is only sea.
    const glm::dvec2 playAgain{220, 1280 - 300};
    Click(playAgain.x, playAgain.y);
    ASSERT_TRUE(DiveUntilPaid(first, playAgain)) << "the second dive caught nothing";
    std::this_thread::sleep_for(4s);

    // Menu: back in the menu the tutorial moves on to the shop.
    ASSERT_TRUE(ClickUntil(500, 1280 - 300, [&] { return StoredStep() >= 5; })) << "Menu";
    std::this_thread::sleep_for(1s);
    processes.End(game);
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the game keeps its last frame when it is closed";
    EXPECT_GT(StoredMoney(), first);
    // For people to look at: the menu after two dives, as the window showed it.
    std::error_code ignored;
    std::filesystem::copy_file(shot, std::filesystem::path(FISHING_TEST_RESOURCES).parent_path() / "tests" /
                                         "xvfb_menu_after_two_dives.png",
                               std::filesystem::copy_options::overwrite_existing, ignored);
}
