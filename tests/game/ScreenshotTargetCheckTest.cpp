/*
 * Checks which paths a screenshot may be written to: a new file or an existing picture is allowed,
 * while the save, its companion files, other documents, folders and pipes are refused. One
 * temporary tree holds an example of each kind, including links that lead to the save under a
 * picture's name. The save is then replaced by a link, and the files at its far end must be
 * refused as well.
 */
#include "ScreenshotTargetCheck.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

TEST(ScreenshotTargetCheckTest, NothingButAPictureOrANewFileIsWrittenAndNeverTheSave) {
    TempFolder root;
    const fs::path save = root.path() / "save";
    // Only the signature is real and no image data follows, so accepting this file shows that a
    // full decode is not required.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";
    root.Write("save/dorv-fishing.db", "SQLite format 3");
    root.Write("save/dorv-fishing.db-journal", "journal");
    root.Write("save/dorv-fishing.db.broken", "kept");
    root.Write("save/notes.txt", "the player's");
    root.Write("save/old-shot.png", png);
    root.Write("elsewhere/shot.png", png);
    root.Write("real/dorv-fishing.db", "linked save");
    // Opening a FIFO for reading blocks until somebody writes to it, so its type has to be found
    // out before its content is looked at.
    ASSERT_EQ(::mkfifo((root.path() / "fifo").c_str(), 0600), 0);
    fs::create_symlink(save / "dorv-fishing.db", root.path() / "elsewhere/link-to-save.png");
    // A hard link has no target to resolve: the path looks unrelated, and only the identity of the
    // file gives the save away.
    fs::create_hard_link(save / "dorv-fishing.db", root.path() / "elsewhere/hard-link.png");

    struct Case {
        fs::path target;
        // A piece of the refusal; empty: allowed.
        std::string says;
    };
    // The save's own files are no pictures either, so expecting this text for them also fixes
    // which refusal comes first.
    const std::string theSave = "points at the game's save", notAPicture = "that is not a picture",
                      notAFile = "is a FIFO, not a regular file";
    const std::vector<Case> cases = {
        {save / "dorv-fishing.db", theSave},
        {save / "dorv-fishing.db-journal", theSave},
        {save / "dorv-fishing.db.broken", theSave},
        // Not there yet, but a name the save would take.
        {save / "dorv-fishing.db.broken.2", theSave},
        {save / "sub/../dorv-fishing.db", theSave},
        {root.path() / "elsewhere/link-to-save.png", theSave},
        {root.path() / "elsewhere/hard-link.png", theSave},
        {save / "notes.txt", notAPicture},
        {root.path() / "fifo", notAFile},
        {root.path() / "elsewhere", "is a folder, not a regular file"},
        {save / "old-shot.png", ""},
        {save / "new-shot.png", ""},
        {root.path() / "elsewhere/shot.png", ""},
        {root.path() / "elsewhere/new.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        const std::string problem = ScreenshotTargetCheck::Problem(c.target.string(), save.string());
        if (c.says.empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
            // Searching backwards from position 0 can match only at the start, so this demands
            // that the message begins with the option and the path as given.
            EXPECT_EQ(problem.rfind("--screenshot " + c.target.string(), 0), 0u) << problem;
        }
    }

    // A save folder whose file is a link: the file it leads to and its journal are the save too.
    fs::remove(save / "dorv-fishing.db");
    fs::create_symlink(root.path() / "real/dorv-fishing.db", save / "dorv-fishing.db");
    // The journal is never created in this folder, so it has to be refused by its name beside the
    // link's target.
    for (const char* name : {"real/dorv-fishing.db", "real/dorv-fishing.db-journal"})
        EXPECT_NE(ScreenshotTargetCheck::Problem((root.path() / name).string(), save.string()).find(theSave),
                  std::string::npos)
            << name;
    // A neighbour of the linked save stays allowed: the refusal covers the save's names, not the
    // whole folder.
    EXPECT_EQ(ScreenshotTargetCheck::Problem((root.path() / "real/shot.png").string(), save.string()), "");
}
