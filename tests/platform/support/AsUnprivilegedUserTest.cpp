#include "support/AsUnprivilegedUser.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <unistd.h>

TEST(AsUnprivilegedUserTest, ThePartRunsAsAnOrdinaryUserAndAThrowThereFailsTheTest) {
    AsUnprivilegedUser::Run([] { EXPECT_NE(::geteuid(), 0u); });
    // A throw ends the child there: it never reaches the test runner, which would run the other
    // tests in the child too.
    EXPECT_NONFATAL_FAILURE(AsUnprivilegedUser::Run([] { throw std::runtime_error("thrown as the player"); }),
                            "the unprivileged part threw");
}
