#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/BackgroundTask.h"
#include "platform/engine/animation/TempResources.h"
#include "support/CpuidTrap.h"
#include "support/SkipPolicy.h"
#include "support/ToneWav.h"

#include <SDL.h>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sched.h>

namespace {
// SDL works out what the CPU can do on first use, without a lock. The game's first two picture
// decodes ask it at once. Held here in the worst order: the first asker inside the detection after
// its first answer, the second reading what is there by then and writing it down after the first
// has finished.
std::atomic<bool> firstIsDetecting{false}, secondHasRead{false}, firstDone{false}, secondDone{false};

void HoldTheFirst(unsigned leaf) {
    if (leaf != 1 || firstIsDetecting.exchange(true)) return;
    while (!secondHasRead && !secondDone) sched_yield();
}

void HoldTheSecond(unsigned leaf) {
    if (leaf != 0x80000000u || secondHasRead.exchange(true)) return;
    while (!firstDone) sched_yield();
}

// What a picture's decode asks of SDL first.
void MakeASurface() { SDL_FreeSurface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)); }
}  // namespace

TEST(BackgroundTaskTest, SoundLoadsAfterTwoTasksFirstAskedSdlAboutTheCpuAtOnce) {
    if (!CpuidTrap::Available())
        GTEST_SKIP() << SkipPolicy::kCiCannotHave << "this CPU (or its virtual machine) cannot make CPUID fault";
    // SDL keeps what it found for the process: the case runs in a process started afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto first = BackgroundTask::Start([] {
                CpuidTrap::TrapThisThread(&HoldTheFirst);
                MakeASurface();
                firstDone = true;
            });
            while (!firstIsDetecting && !firstDone) sched_yield();
            auto second = BackgroundTask::Start([] {
                CpuidTrap::TrapThisThread(&HoldTheSecond);
                MakeASurface();
                secondDone = true;
            });
            first.get();
            second.get();

            bool loaded = false;
            {
                TempResources folder;
                WriteToneWav(folder.path() + "/Audio/Bubble.wav", 1);
                auto clip = AudioClip::Load("Audio/Bubble");
                loaded = AudioDevice::Shared().EnsureOpen() && clip && clip->chunk();
            }
            AudioDevice::Shared().Close();
            // An exit that cleans up: the process's save folder goes too.
            std::exit(loaded ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
