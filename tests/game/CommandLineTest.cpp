/*
 * Runs tables of argument lists through CommandLine::Parse and compares the chosen action, then
 * the frame count, screenshot path, notes or error that belong to it. The second table uses real
 * files and folders, because the parser's answer depends on what exists on disk.
 */
#include "CommandLine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Action = CommandLine::Action;

// The arguments come without the program's name: an empty list is a plain run.
struct Case {
    std::vector<std::string> args;
    Action action;
    // -1 is also what Parse must give when no --frames was passed, as the first row checks.
    int frames = -1;
    // A piece the error must hold (Action::Fail).
    std::string error = "";
};
}  // namespace

TEST(CommandLineTest, FramesAndHelp) {
    // The limits are those of a 32-bit int: 2147483647 is accepted and one more is "too large".
    // "007" is read as decimal 7. Help wins even when a bad value stands before it.
    const std::vector<Case> cases = {
        {{}, Action::Run},
        {{"--frames", "30"}, Action::Run, 30},
        {{"--frames", "1"}, Action::Run, 1},
        {{"--frames", "007"}, Action::Run, 7},
        {{"--frames", "2147483647"}, Action::Run, 2147483647},
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"--frames", "abc", "--help"}, Action::Help},
        {{"--frames", "5", "--help"}, Action::Help},
        {{"--frames", "abc"}, Action::Fail, -1, "abc"},
        {{"--frames", "-3"}, Action::Fail, -1, "-3"},
        {{"--frames", "0"}, Action::Fail, -1, "positive"},
        {{"--frames", "+4"}, Action::Fail, -1, "+4"},
        {{"--frames", "4.5"}, Action::Fail, -1, "4.5"},
        {{"--frames", "12x"}, Action::Fail, -1, "12x"},
        {{"--frames", ""}, Action::Fail, -1, "--frames"},
        {{"--frames"}, Action::Fail, -1, "--frames needs"},
        {{"--frames", "2147483648"}, Action::Fail, -1, "too large"},
        {{"--frames", "99999999999999999999"}, Action::Fail, -1, "too large"},
        {{"--screenshot"}, Action::Fail, -1, "--screenshot needs"},
        {{"--fast"}, Action::Fail, -1, "--fast"},
        {{"30"}, Action::Fail, -1, "30"},
    };
    for (const Case& c : cases) {
        std::string line;
        // The brackets make an empty argument visible: {"--frames", ""} is traced as "[--frames]
        // [] ".
        for (const auto& arg : c.args) line += "[" + arg + "] ";
        SCOPED_TRACE(line);
        const CommandLine parsed = CommandLine::Parse(c.args);
        EXPECT_EQ(parsed.action, c.action);
        if (c.action == Action::Run) {
            EXPECT_EQ(parsed.frames, c.frames);
        }
        if (c.action == Action::Fail) {
            // Only a piece of the message is compared, so its wording may change around it. An
            // empty piece would match any error, so a Fail row has to name one.
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
}

TEST(CommandLineTest, TheScreenshotsFolderIsCheckedBeforeTheRun) {
    TempFolder temp;
    const std::string folder = temp.path().string();
    // A plain file used where a folder is expected: the path exists, yet nothing can be saved
    // beneath it.
    const std::string file = temp.Write("plain-file", "x").string();
    struct ShotCase {
        std::string path;
        Action action;
        // A piece of the error, or of the one note.
        std::string message;
    };
    // The ending is compared without regard to case, so ".PNG" brings no note. Another ending, or
    // none, still runs but with a note. A bare "shot.png" has no folder part and is accepted.
    const std::vector<ShotCase> cases = {
        {folder + "/shot.png", Action::Run, ""},
        {folder + "/shot.PNG", Action::Run, ""},
        {folder + "/shot.bmp", Action::Run, "as a PNG"},
        {folder + "/shot", Action::Run, "as a PNG"},
        {"shot.png", Action::Run, ""},
        {folder + "/missing/shot.png", Action::Fail, folder + "/missing"},
        {file + "/shot.png", Action::Fail, file},
        {folder, Action::Fail, "is a folder"},
        {"", Action::Fail, "--screenshot needs"},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.path);
        const CommandLine parsed = CommandLine::Parse({"--screenshot", c.path});
        // Stops the test on a wrong action, since the checks below read the error or the notes
        // according to it.
        ASSERT_EQ(parsed.action, c.action) << parsed.error;
        if (c.action == Action::Fail) {
            EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
        } else {
            EXPECT_EQ(parsed.screenshot, c.path);
            // The count is exact, so an unexpected note fails too, and the ASSERT guards notes[0]
            // below.
            ASSERT_EQ(parsed.notes.size(), c.message.empty() ? 0u : 1u);
            if (!c.message.empty()) {
                EXPECT_NE(parsed.notes[0].find(c.message), std::string::npos);
            }
        }
    }
}
