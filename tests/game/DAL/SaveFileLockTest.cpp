#include "DAL/SaveFileLock.h"
#include "DAL/SaveProblem.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {
// What the lock says when it is refused; empty when it was taken (or there was nothing to take).
std::string RefusalOf(const fs::path& file) {
    try {
        SaveFileLock lock(file.string());
        return {};
    } catch (const SaveProblem& problem) {
        return problem.what();
    }
}
}  // namespace

TEST(SaveFileLockTest, TwoSaveFoldersWhoseFilesAreOneFileAreOneSave) {
    TempFolder folders;
    const fs::path real = folders.Write("a/dorv-fishing.db", "a save");
    fs::create_directories(folders.path() / "b");
    fs::create_directories(folders.path() / "c");
    const fs::path symbolic = folders.path() / "b" / "dorv-fishing.db";
    const fs::path hard = folders.path() / "c" / "dorv-fishing.db";
    fs::create_symlink(real, symbolic);
    fs::create_hard_link(real, hard);

    std::optional<SaveFileLock> running;
    running.emplace(real.string());
    EXPECT_EQ(RefusalOf(symbolic), "The game is already running with the save file \"" + real.string() +
                                       "\", which \"" + symbolic.string() + "\" leads to.");
    EXPECT_NE(RefusalOf(hard).find("already running"), std::string::npos);
    running.reset();
    EXPECT_EQ(RefusalOf(symbolic), "");

    // No file yet: nothing to hold, and no refusal.
    EXPECT_EQ(RefusalOf(folders.path() / "d" / "dorv-fishing.db"), "");
}

TEST(SaveFileLockTest, ARenewedLockHoldsTheFileMadeInTheOldOnesPlace) {
    TempFolder folders;
    const fs::path file = folders.path() / "dorv-fishing.db";
    SaveFileLock lock(file.string());
    // The first start made the file; a rebuild replaced it with another.
    folders.Write("dorv-fishing.db", "first");
    lock.Renew();
    EXPECT_NE(RefusalOf(file).find("already running"), std::string::npos);
    fs::rename(file, folders.path() / "kept");
    folders.Write("dorv-fishing.db", "rebuilt");
    EXPECT_EQ(RefusalOf(file), "");
    lock.Renew();
    EXPECT_NE(RefusalOf(file).find("already running"), std::string::npos);
    // The kept file is no longer held.
    EXPECT_EQ(RefusalOf(folders.path() / "kept"), "");
}
