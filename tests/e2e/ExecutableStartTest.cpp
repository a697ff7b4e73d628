// The game's executable started as a player would, to see how it meets a machine without a
// display, a wrong resources folder, or a save it may not or should not use. Each run is bounded
// by timeout(1), whose code is 124.
#include "support/AsUnprivilegedUser.h"
#include "support/TempFolder.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
constexpr int kTimedOut = 124;

struct Outcome {
    // Stays -1 when there is no exit status to read, because the fork failed or the shell itself
    // died by a signal. The codes the tests expect are 0, 1 and 2, so -1 cannot pass for one of
    // them.
    int code = -1;
    std::string output;
};

// A file that does not exist yet gives an empty string and no error. The polling loops below
// depend on this, as they read a log the forked shell may not have created.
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
        // The shell truncates the log on each run, so the output belongs to this run alone. Paths
        // stand in single quotes because some folders below are named after cases and contain
        // spaces.
        const std::string command = GameCommand(environment, args) + " >'" + log.string() + "' 2>&1";
        Outcome run;
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: on Linux an exit with 1 comes back
        // as 256. The macros unpack it.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.output = TextOf(log);
        return run;
    }

    // The same, as an ordinary player: as nobody when the test runs as root. Its folder is handed
    // to the player first; the caller hands over what else the player is to own.
    Outcome StartAsPlayer(const std::string& environment, const std::string& args) const {
        AsUnprivilegedUser::GiveToPlayer(data.path());
        // A log of the player's own: the other runs' is root's.
        const auto log = data.path() / "player.log";
        // HOME points into the folder just handed over, a place the player can write to. It comes
        // before the caller's environment, so a caller may still replace it.
        const std::string command =
            GameCommand("HOME='" + data.path().string() + "' " + environment, args) + " >'" + log.string() + "' 2>&1";
        // Empties the stdio buffers before the fork, so the child does not start with a copy of
        // the test's own pending output.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            // The rights are dropped in the child alone; the test process keeps its own and can
            // mend permissions afterwards. 125 and 127 differ from the 1 expected of a refused
            // start, so a failure to set up the run is not taken for the game's answer.
            if (!AsUnprivilegedUser::Drop()) ::_exit(125);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        Outcome run;
        int status = 0;
        // After a failed fork child is -1, and the first condition skips waitpid, which would
        // otherwise wait for any child at all.
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.code = WEXITSTATUS(status);
        run.output = TextOf(log);
        return run;
    }

    // A save with progress in the folder, made by a short first run of the game itself.
    std::filesystem::path MadeSave(const std::filesystem::path& folder, const std::string& change = "") const {
        // The game makes the file itself, so the tables are its own and not a copy of the schema
        // kept here. The run has ended before the database is opened below.
        const Outcome first =
            Start("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + folder.string() + "'", "--frames 2");
        // EXPECT and not ASSERT: a googletest ASSERT returns without a value, which does not
        // compile in a function that returns a path.
        EXPECT_EQ(first.code, 0) << first.output;
        const auto file = folder / "dorv-fishing.db";
        // Without OPEN_CREATE a missing file throws here instead of becoming an empty database.
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        // 4321 marks the player's progress: a save the game has rebuilt holds 0 instead. The
        // change runs after it in the same call, so a change to UserMoney replaces the mark.
        db.exec("UPDATE Statistics SET UserMoney = 4321; " + change);
        return file;
    }

    // Bounded by timeout(1) unless the caller stops the game itself; then the shell execs the
    // game, so the process id it was given is the game's.
    std::string GameCommand(const std::string& environment, const std::string& args,
                            bool stoppedByCaller = false) const {
        // The executable is looked for beside the resources folder: resources at /b/Resources mean
        // the game is /b/fishing.
        const std::string build = std::filesystem::path(FISHING_TEST_RESOURCES).parent_path().string();
        // The cd makes a relative name such as shot.png land in the temporary folder. env takes
        // its assignments in order and the last one counts, so a FISHING_DATA_DIR or
        // FISHING_RESOURCES in the caller's environment overrides the default written before it.
        // timeout sends TERM after 180 seconds and KILL 10 seconds later.
        return "cd '" + data.path().string() + "' && " + (stoppedByCaller ? "exec " : "") +
               "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"
               " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy FISHING_DATA_DIR='" +
               data.path().string() + "' FISHING_RESOURCES='" + FISHING_TEST_RESOURCES + "' " + environment +
               (stoppedByCaller ? std::string(" ") : " timeout -k 10 180 ") + "'" + build + "/fishing' " + args;
    }

    // Working folder, log folder and default save folder in one. googletest builds a new fixture
    // for each test, so no save or log carries over to the next test, though the runs within one
    // test share it.
    TempFolder data;
};

}  // namespace

// What lets a run go on is the frame count: --frames 5 is expected to succeed, while --screenshot
// alone is still refused with "No display".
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
        // Checked before the result: 124 is also a non-zero code, so a game that hung would
        // otherwise count as one that refused to start.
        ASSERT_NE(run.code, kTimedOut) << "the game did not stop by itself:\n" << run.output;
        EXPECT_EQ(run.code == 0, c.succeeds) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST_F(ExecutableStartTest, AResourcesFolderWithoutTheGamesContentIsNamed) {
    TempFolder empty;
    const std::string folder = (empty.path() / "Resources").string();
    std::filesystem::create_directories(folder);
    // Two ways to be wrong: a folder that exists but is empty, and one that does not exist. Both
    // must stop the start with the given path in the message.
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
    // A frame count far too high to be reached while the test runs, so the first copy ends only by
    // the kill below. timeout is left out because a KILL sent to it would not reach the game,
    // which would live on.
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
    // At most 1500 polls of 20 ms, about 30 seconds. The awaited line appears because the folder
    // is new and has no save yet.
    for (int poll = 0; poll < 1500 && TextOf(firstLog).find(checking) == std::string::npos; ++poll)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Only noted here and asserted after the kill. A failing ASSERT returns from the test at once
    // and would leave the first copy running.
    const bool firstHoldsTheSave = TextOf(firstLog).find(checking) != std::string::npos;

    // Has to run while the first copy is alive. It uses the same default save folder but writes
    // game.log, so the two outputs do not mix.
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
    // A regular file stands where a parent folder is needed. Creating a folder beneath it fails
    // even for root, so the result does not depend on who runs the test.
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
    // The search starts at the notice, so the earlier mention of the folder cannot satisfy it: the
    // message has to appear a second time.
    EXPECT_NE(run.output.find(folder, unshown), std::string::npos) << run.output;
}

// ---- the save's promises -------------------------------------------------------------------------

namespace {
std::string BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each name in the folder with its bytes (a FIFO or a folder by its name alone).
std::vector<std::pair<std::string, std::string>> Listing(const std::filesystem::path& folder) {
    // Comparing two listings shows a file added, removed, renamed or changed. A FIFO is not
    // opened, since reading one without a writer would block the test.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries.emplace_back(entry.path().filename().string(),
                             entry.is_regular_file() ? BytesOf(entry.path()) : std::string("(not a file)"));
    // directory_iterator gives no fixed order, so unsorted listings of the same folder could
    // differ.
    std::sort(entries.begin(), entries.end());
    return entries;
}
}  // namespace

TEST_F(ExecutableStartTest, ASaveThePlayerMayNotWriteOrOpenStopsTheStartAndStaysWhereItIs) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> deny;
        // The message, whole, given the folder.
        std::function<std::string(const std::filesystem::path& folder)> says;
    };
    const std::vector<Case> cases = {
        {"a folder that refuses writes", [](const std::filesystem::path& folder) { ::chmod(folder.c_str(), 0555); },
         [](const std::filesystem::path& folder) {
             // Matched up to the opening bracket only; the reason that follows is not compared.
             return "The save in \"" + folder.string() + "\" cannot be made or written (";
         }},
        {"a file the player may not read",
         [](const std::filesystem::path& folder) { ::chmod((folder / "dorv-fishing.db").c_str(), 0); },
         [](const std::filesystem::path& folder) {
             return "The save file \"" + (folder / "dorv-fishing.db").string() +
                    "\" cannot be opened (Permission denied). It is left as it is: let the game read and write it, "
                    "then start the game again.";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = data.path() / c.name;
        std::filesystem::create_directories(folder);
        const auto file = MadeSave(folder);
        AsUnprivilegedUser::GiveToPlayer(folder);
        AsUnprivilegedUser::GiveToPlayer(file);
        // Comes last in the preparation: the save must be made and handed over while the folder
        // still accepts writes. The run is then made as the player, because root is not held back
        // by these permission bits.
        c.deny(folder);
        const auto before = Listing(folder);

        const Outcome run =
            StartAsPlayer("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + folder.string() + "'", "--frames 5");
        ::chmod(folder.c_str(), 0755);
        ::chmod(file.c_str(), 0644);
        ASSERT_NE(run.code, kTimedOut) << run.output;
        // 1 is the code for a save that cannot be used. A refused --screenshot argument gives 2 in
        // the next test.
        EXPECT_EQ(run.code, 1) << run.output;
        EXPECT_NE(run.output.find("[error] " + c.says(folder)), std::string::npos) << run.output;
        // Nothing kept aside, nothing rebuilt: once the permissions are mended the progress is there.
        EXPECT_EQ(Listing(folder), before);
    }
}

TEST_F(ExecutableStartTest, AScreenshotIsNeverWrittenOverTheSaveNorIntoAFifo) {
    const auto folder = data.path() / "save";
    std::filesystem::create_directories(folder);
    MadeSave(folder);
    data.Write("save/notes.txt", "the player's own");
    // The FIFO lies beside the save folder, not in it, so it does not show up in the listings
    // compared below.
    ASSERT_EQ(::mkfifo((data.path() / "fifo.png").c_str(), 0600), 0);
    const auto before = Listing(folder);
    struct Case {
        std::string target;
        std::string says;
    };
    const std::vector<Case> cases = {
        {(folder / "dorv-fishing.db").string(), "points at the game's save"},
        {(folder / "dorv-fishing.db-journal").string(), "points at the game's save"},
        {(folder / "notes.txt").string(), "that is not a picture"},
        {(data.path() / "fifo.png").string(), "is a FIFO, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const Outcome run = Start("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + folder.string() + "'",
                                  "--frames 2 --screenshot '" + c.target + "'");
        ASSERT_NE(run.code, kTimedOut) << run.output;
        EXPECT_EQ(run.code, 2) << run.output;
        // The space after the target ends the name: a message about dorv-fishing.db-journal would
        // not match the case for dorv-fishing.db.
        EXPECT_NE(run.output.find("[error] --screenshot " + c.target + " "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(Listing(folder), before);
    }
    // A new picture in the save folder is no harm.
    const Outcome run = Start("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + folder.string() + "'",
                              "--frames 2 --screenshot '" + (folder / "shot.png").string() + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    // A PNG file begins with one non-text byte followed by the letters PNG, hence the three
    // characters from index 1.
    EXPECT_EQ(BytesOf(folder / "shot.png").substr(1, 3), "PNG");
}

TEST_F(ExecutableStartTest, AFifoAtTheSavesNamesNeitherHangsTheStartNorCostsTheProgress) {
    for (const std::string name : {"dorv-fishing.db-journal", "dorv-fishing.db"}) {
        SCOPED_TRACE(name);
        const auto folder = data.path() / ("fifo-at-" + name);
        std::filesystem::create_directories(folder);
        const auto file = MadeSave(folder);
        // mkfifo fails if the name is taken, so the real save has to go first. In this round there
        // is no progress left to keep and a fresh save is expected.
        if (name == "dorv-fishing.db") std::filesystem::remove(file);
        ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);

        const Outcome run = Start("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + folder.string() + "'", "--frames 5");
        // Opening a FIFO to read waits for a writer. A start that did so would hang until timeout
        // ended it, and would show here as 124.
        ASSERT_NE(run.code, kTimedOut) << run.output;
        EXPECT_EQ(run.code, 0) << run.output;
        // Kept aside under a name of its own; the save is the player's, or a fresh one.
        const auto kept = folder / (name + ".broken");
        EXPECT_TRUE(std::filesystem::is_fifo(kept));
        EXPECT_NE(run.output.find("kept as " + kept.string()), std::string::npos) << run.output;
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        // With the FIFO at the journal's name the save is untouched and still holds 4321; with it
        // at the save's own name the file is new and holds 0.
        EXPECT_EQ(db.execAndGet("SELECT UserMoney FROM Statistics").getDouble(), name == "dorv-fishing.db" ? 0 : 4321);
    }
}

TEST_F(ExecutableStartTest, ABadValueInTheProgressIsDamageAndNoPartOfTheGameFailsOnIt) {
    struct Case {
        std::string change;
        std::string column;
    };
    const std::vector<Case> cases = {
        {"UPDATE Statistics SET UserMoney = NULL", "Statistics.UserMoney"},
        {"UPDATE Statistics SET CurrentTutorialStep = 'two'", "Statistics.CurrentTutorialStep"},
        {"UPDATE Statistics SET IsMusicMuted = x'00'", "Statistics.IsMusicMuted"},
        {"UPDATE Statistics SET PreferredLanguage = ''", "Statistics.PreferredLanguage"},
        {"UPDATE CurrentEquipment SET ShipId = 77", "CurrentEquipment.ShipId"},
        {"UPDATE CurrentEquipment SET HookCapacity = NULL", "CurrentEquipment.HookCapacity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const auto folder = data.path() / c.column;
        std::filesystem::create_directories(folder);
        const auto file = MadeSave(folder, c.change);
        // Read before the run, because afterwards a different file stands at this path. The copy
        // kept aside is compared with these bytes.
        const std::string damaged = BytesOf(file);

        const Outcome run =
            Start("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + folder.string() + "'", "--frames 30");
        ASSERT_NE(run.code, kTimedOut) << run.output;
        // A bad value does not refuse the start, unlike a file that cannot be opened: the damaged
        // save is set aside and the game goes on.
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find("[warning] Database file has a bad value: " + c.column + " holds "),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("kept as " + file.string() + ".broken"), std::string::npos) << run.output;
        EXPECT_EQ(BytesOf(file.string() + ".broken"), damaged);
        // The thirty frames must also pass without a logged exception, which the exit code of 0
        // alone would not reveal.
        EXPECT_EQ(run.output.find("Exception in"), std::string::npos) << run.output;
    }
}

TEST_F(ExecutableStartTest, TwoSaveFoldersLinkedToOneFileNeverRunAtOnce) {
    const auto first = data.path() / "first";
    std::filesystem::create_directories(first);
    const auto file = MadeSave(first);
    for (const std::string kind : {"symbolic", "hard"}) {
        SCOPED_TRACE(kind + " link");
        const auto second = data.path() / ("second-" + kind);
        std::filesystem::create_directories(second);
        // A symbolic link leads to the first folder's file, while a hard link is a second name of
        // equal standing for the same file. A lock tied to the folder or to the path as given
        // would miss both.
        if (kind == "symbolic") std::filesystem::create_symlink(file, second / "dorv-fishing.db");
        else std::filesystem::create_hard_link(file, second / "dorv-fishing.db");

        // One log for each round: with a shared name the poll could find the line left by the
        // round before and go on too early.
        const auto firstLog = data.path() / ("first-" + kind + ".log");
        const std::string command = GameCommand("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + first.string() + "'",
                                                "--frames 100000000", true) +
                                    " >'" + firstLog.string() + "' 2>&1";
        const pid_t running = ::fork();
        ASSERT_GE(running, 0);
        if (running == 0) {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The connection string is logged once the first copy holds its file.
        for (int poll = 0; poll < 1500 && TextOf(firstLog).find("URI=file:") == std::string::npos; ++poll)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const bool firstHoldsTheSave = TextOf(firstLog).find("URI=file:") != std::string::npos;

        const Outcome run = Start("SDL_VIDEODRIVER=offscreen FISHING_DATA_DIR='" + second.string() + "'", "--frames 5");
        ::kill(running, SIGKILL);
        ::waitpid(running, nullptr, 0);

        ASSERT_TRUE(firstHoldsTheSave);
        ASSERT_NE(run.code, kTimedOut) << run.output;
        EXPECT_EQ(run.code, 1) << run.output;
        // A symbolic link can be followed, so the message names the file it leads to and the link
        // itself. A hard link does not tell its other name, so the message gives the path in the
        // second folder.
        const std::string says =
            kind == "symbolic"
                ? "\"" + file.string() + "\", which \"" + (second / "dorv-fishing.db").string() + "\" leads to."
                : "\"" + (second / "dorv-fishing.db").string() + "\", which another save folder shares.";
        EXPECT_NE(run.output.find("[error] The game is already running with the save file " + says), std::string::npos)
            << run.output;
    }
}
