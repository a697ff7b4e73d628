/*
 * Checks that Application caps its frame rate when no display paces it, and which video driver
 * names count as headless.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

// Offscreen nothing waits for a display, vsync or not: the real-clock loop must cap itself.
TEST(FrameCapTest, WithNoDisplayToPaceThemFramesAreCapped) {
    struct Case {
        bool window;
        bool vsync;
    };
    // Vsync without a window is the one combination not tried.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "window " << c.window << ", vsync " << c.vsync);
        Application::Config config;
        config.window = c.window;
        config.vsync = c.vsync;
        config.windowWidth = 72;
        config.windowHeight = 128;
        Application app(config);
        // The windowed cases mean something only on the offscreen driver, so a run on a real
        // display is reported here.
        if (c.window) {
            EXPECT_EQ(app.VideoDriver(), "offscreen");
        }
        EXPECT_GT(app.FrameCapHz(), 0);
    }
}

TEST(FrameCapTest, HeadlessDriversAreKnownByNameInAnyCase) {
    struct Case {
        const char* driver;
        bool headless;
    };
    // An empty name is not headless.
    for (const Case& c : {Case{"offscreen", true}, Case{"OFFSCREEN", true}, Case{"dummy", true}, Case{"x11", false},
                          Case{"wayland", false}, Case{"", false}}) {
        SCOPED_TRACE(c.driver);
        EXPECT_EQ(Application::IsHeadlessDriver(c.driver), c.headless);
    }
}
