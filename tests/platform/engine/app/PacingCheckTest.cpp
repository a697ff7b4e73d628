/*
 * Feeds PacingCheck made-up frame times and compares its last answer with the expected one.
 */
#include "engine/app/PacingCheck.h"

#include <gtest/gtest.h>

// Frames of the given seconds, as many as given; whether the check then finds them unpaced.
TEST(PacingCheckTest, OnlyFramesFasterThanTheDisplaysRefreshAreFoundUnpaced) {
    struct Case {
        const char* what;
        int refreshHz;
        double firstFrame;
        double frame;
        int frames;
        bool unpaced;
    };
    // At 60 Hz a period is 16.67 ms: frames of 16.33 ms (0.98/60) still count as paced, those of
    // 15.63 ms (1/64) do not. In the slow start, 2 s and 59 frames of 2 ms average about 35 ms, so
    // one average over the whole run would miss it.
    const Case cases[] = {
        {"a display that paces at its rate", 60, 1.0 / 60, 1.0 / 60, 300, false},
        {"frames slower than the display", 60, 1.0 / 60, 1.0 / 40, 300, false},
        {"a refresh a little uneven", 60, 1.0 / 60, 0.98 / 60, 300, false},
        {"frames a twentieth faster than the refresh", 60, 1.0 / 60, 1.0 / 64, 300, true},
        {"no pacing at all", 60, 1.0 / 60, 0.002, 30, true},
        {"no pacing, found only after a full stretch", 60, 1.0 / 60, 0.002, 29, false},
        {"no pacing behind a slow start", 60, 2.0, 0.002, 60, true},
        {"a faster display", 144, 1.0 / 144, 1.0 / 144, 300, false},
        {"no refresh rate known: 60 assumed", 0, 0.002, 0.002, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PacingCheck check(c.refreshHz);
        bool unpaced = check.Frame(c.firstFrame);
        // Starts at 1 because the first frame counts towards the total.
        for (int i = 1; i < c.frames; ++i) unpaced = check.Frame(c.frame);
        EXPECT_EQ(unpaced, c.unpaced);
    }
}
