#include "support/GlobalStateListener.h"
#include "support/ResidentGraphicsDriver.h"
#include "support/SanitizerOptions.h"
#include "support/SkipPolicy.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// Weak, so a program that needs more of its own (the soak) can define it and add to these.
extern "C" __attribute__((weak)) const char* __asan_default_options() { return FISHING_TEST_SANITIZER_OPTIONS; }
#endif

int main(int argc, char** argv) {
    // Tests never need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // And read the resources this build generated, however they are started.
    setenv("FISHING_RESOURCES", FISHING_TEST_RESOURCES, 0);
    // Nor the player's real save folder.
    TestDataFolder::Use();
#if defined(__SANITIZE_ADDRESS__)
    ResidentGraphicsDriver::Pin();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new GlobalStateListener);
    listeners.Append(new SkipPolicy);
    return RUN_ALL_TESTS();
}
