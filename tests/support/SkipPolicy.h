#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// In CI (the variable CI set, as .ci/run sets it) a test that skips itself fails the run: a
// missing tool or a driver that cannot open would otherwise pass unseen. Only a skip for
// something CI truly cannot have is let through, and ctest then lists it among the tests that did
// not run; such a skip says so:
//     GTEST_SKIP() << SkipPolicy::kCiCannotHave << "what is missing and why CI lacks it";
class SkipPolicy : public ::testing::EmptyTestEventListener {
public:
    static constexpr const char* kCiCannotHave = "CI cannot have: ";

    static bool InCi() {
        const char* ci = std::getenv("CI");
        return ci && *ci && std::string(ci) != "0" && std::string(ci) != "false";
    }

    void OnTestStart(const ::testing::TestInfo&) override { reason_.clear(); }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.skipped()) reason_ += result.message();
    }
    // Listeners hear a test's end in reverse order, so this comes before the printer's line: a
    // failure added here makes the test a failed one, in the output, the summary and the exit code.
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!test.result()->Skipped() || !InCi() || reason_.find(kCiCannotHave) != std::string::npos) return;
        ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                      << " skipped itself, which fails the run in CI: " << reason_;
    }

private:
    std::string reason_;
};
