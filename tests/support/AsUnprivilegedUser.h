#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a part of a test as an ordinary user, since permissions do not hold back root: in a forked
// child that, when the test runs as root (as in CI), first drops to nobody's ids. The child's
// failed expectations are printed by the child and make it end with 1; the parent expects 0.
// Whatever the child is to touch must be the player's (PlayersFolder).
class AsUnprivilegedUser {
public:
    static constexpr uid_t kUser = 65534;
    static constexpr gid_t kGroup = 65534;

    static bool IsRoot() { return ::geteuid() == 0; }

    // Makes a folder the player owns: handed to nobody when the test runs as root.
    static void GiveToPlayer(const std::filesystem::path& path) {
        if (IsRoot()) {
            ASSERT_EQ(::chown(path.c_str(), kUser, kGroup), 0) << path;
        }
    }

    // In a child only: as root, becomes nobody for good; false (said) when that fails.
    static bool Drop() {
        if (!IsRoot()) return true;
        if (::setgroups(0, nullptr) == 0 && ::setgid(kGroup) == 0 && ::setuid(kUser) == 0) return true;
        std::fprintf(stderr, "could not drop to an unprivileged user\n");
        return false;
    }

    static void Run(const std::function<void()>& body) {
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!Drop()) ::_exit(2);
            // Counted, not asked: the parent's own earlier failures are the child's too.
            const auto failures = [] {
                return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            };
            const int before = failures();
            body();
            std::fflush(stdout);
            std::fflush(stderr);
            ::_exit(failures() > before ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its failures are printed above)";
    }
};
