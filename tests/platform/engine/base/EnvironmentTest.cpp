/*
 * Checks that Environment::Get reads a variable set to the empty string as if it were unset, while
 * a lone space and a folder path come back unchanged.
 */
#include "engine/base/Environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

TEST(EnvironmentTest, AnEmptyValueReadsAsUnset) {
    constexpr const char* kName = "FISHING_ENVIRONMENT_TEST";
    struct Case {
        std::optional<std::string> value;
        std::optional<std::string> read;
    };
    for (const Case& c : {Case{std::nullopt, std::nullopt}, Case{"", std::nullopt}, Case{" ", " "},
                          Case{"/some/folder", "/some/folder"}}) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        // The 1 overwrites the value left by the previous case.
        if (c.value) ::setenv(kName, c.value->c_str(), 1);
        else ::unsetenv(kName);
        EXPECT_EQ(Environment::Get(kName), c.read);
    }
    ::unsetenv(kName);
}
