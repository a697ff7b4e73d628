/*
 * Checks when a video driver without a screen stops the game from starting. The rule weighs three
 * inputs: the driver in use, the driver asked for, if any, and whether the run is bounded.
 */
#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(DisplayCheckTest, AHeadlessDriverNobodyAskedForStopsAnUnboundedRun) {
    struct Case {
        std::string driver;
        std::optional<std::string> requested;
        bool bounded;
        bool refused;
    };
    // With "offscreen" in use, asking for "x11" is still refused, since that is not what the
    // player got. Letter case is ignored, and a list such as "x11,offscreen" counts as asking for
    // it.
    const std::vector<Case> cases = {
        {"offscreen", std::nullopt, false, true},
        {"offscreen", "x11", false, true},
        {"offscreen", std::nullopt, true, false},
        {"offscreen", "offscreen", false, false},
        {"offscreen", "OffScreen", false, false},
        {"offscreen", "x11,offscreen", false, false},
        {"dummy", "dummy", false, false},
        {"x11", std::nullopt, false, false},
        {"wayland", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver + " / " + c.requested.value_or("(unset)") + (c.bounded ? " / bounded" : ""));
        const std::string problem = DisplayCheck::Problem(c.driver, c.requested, c.bounded);
        // An empty text means that the run may go on.
        EXPECT_EQ(!problem.empty(), c.refused) << problem;
        if (c.refused) {
            EXPECT_NE(problem.find("No display"), std::string::npos) << problem;
            EXPECT_NE(problem.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << problem;
            EXPECT_NE(problem.find("--frames"), std::string::npos) << problem;
        }
    }
}
