// A short fuzz of the files the game reads in every menu run: each run damages one or two of them
// at random (a fixed seed, so every run can be made again) and the game must end normally.
#include "trials/GameRun.h"
#include "support/Mutation.h"
#include "trials/ResourceCopy.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr std::uint32_t kSeed = 20261230;
constexpr int kRuns = 80;
// Every file below has been read by then.
constexpr int kFrames = 20;

// Read by every run of a new player in its first frames (seen with strace -e openat); the fish
// clips and pictures of the menu's scenery are drawn at random, so they are left out.
const std::vector<std::string> kReadAtStart = {
    "Animations/FirstBoat.json",  "Localization/en/UI.json",        "Localization/en/Fishes.json",
    "Localization/en/Shop.json",  "Localization/en/Treasures.json", "Images/UI/Panel.png",
    "Images/UI/ButtonBlue.png",   "Images/Scene/Sea.png",           "Images/Boats/FirstBoat.png",
    "Images/Comic/Page1.png",     "Fonts/DejaVuSans.ttf",           "Audio/Effects/Splash.wav",
    "Audio/Music/CalmWaters.wav", "Settings/AdsAppKey.txt",
};
}  // namespace

TEST(ResourceFuzzTest, NoDamageToTheFilesReadAtStartCrashesTheGame) {
    TempFolder temp;
    std::vector<GameRun::Request> requests;
    std::vector<std::string> damages;
    for (int run = 0; run < kRuns; ++run) {
        Mutation mutation(kSeed + static_cast<std::uint32_t>(run));
        const auto folder = temp.path() / ("fuzz" + std::to_string(run));
        ResourceCopy copy(folder / "Resources");
        std::string damaged;
        for (int files = mutation.Pick(1, 2); files > 0; --files) {
            const std::string& file = kReadAtStart[static_cast<std::size_t>(mutation.Pick(0, kReadAtStart.size() - 1))];
            copy.Replace(file, mutation.Apply(ResourceCopy::Original(file)));
            damaged += (damaged.empty() ? "" : "; ") + file;
        }
        damages.push_back(damaged + ": " + mutation.done());
        requests.push_back({copy.root(), folder / "data", kFrames});
    }

    const std::vector<GameRun::Outcome> outcomes = GameRun::RunAll(requests);
    ASSERT_EQ(outcomes.size(), requests.size());
    int crashes = 0, hangs = 0, failures = 0;
    for (std::size_t run = 0; run < outcomes.size(); ++run) {
        const GameRun::Outcome& outcome = outcomes[run];
        crashes += outcome.Crashed();
        hangs += outcome.TimedOut();
        failures += !outcome.signal && outcome.exitCode != 0;
        EXPECT_TRUE(!outcome.signal && outcome.exitCode == 0)
            << "fuzz run " << run << " (seed " << kSeed + run << ") damaged " << damages[run] << "\n"
            << outcome.Describe();
    }
    std::printf("fuzz runs: %zu, crashes: %d, hangs: %d, failed exits: %d\n", outcomes.size(), crashes, hangs,
                failures);
    EXPECT_EQ(crashes, 0);
}
