#include "DAL/SaveFolderLock.h"
#include "DAL/SaveProblem.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {
// What the lock says when it is refused; empty when it was taken.
std::string RefusalOf(const std::string& folder) {
    try {
        SaveFolderLock lock(folder);
        return {};
    } catch (const SaveProblem& problem) {
        return problem.what();
    }
}
}  // namespace

TEST(SaveFolderLockTest, OneHolderAtATimeWhicheverOpenFileHoldsIt) {
    TempFolder save;
    const std::string folder = save.path().string();
    const std::string running = "The game is already running with the save in \"" + folder + "\".";
    {
        // Another program's lock on the folder, through an open file of its own.
        const int other = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(RefusalOf(folder), running);
        ::close(other);
    }
    EXPECT_EQ(RefusalOf(folder), "");
    {
        std::optional<SaveFolderLock> first;
        first.emplace(folder);
        EXPECT_EQ(RefusalOf(folder), running);
        first.reset();
        EXPECT_EQ(RefusalOf(folder), "");
    }
    // A folder that is not there cannot be held, and is no running game either.
    EXPECT_NE(RefusalOf(folder + "/missing").find("cannot be made or written"), std::string::npos);
}
