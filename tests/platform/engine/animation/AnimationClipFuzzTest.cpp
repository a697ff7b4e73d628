// The game's own clips, damaged many times over: each is either read into a clip that samples at
// any time, or refused with a malformed-clip error; nothing else may happen, in either build.
#include "engine/animation/AnimationClip.h"
#include "support/Mutation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Each run picks a clip in turn and passes its own number to Mutation, so the number in the trace
// tells which original and which seed failed.
TEST(AnimationClipFuzzTest, DamagedClipsAreReadOrRefusedNeverWorse) {
    constexpr int kMutations = 5000;
    std::vector<std::string> originals;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(FISHING_TEST_RESOURCES) / "Animations")) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        originals.push_back(bytes.str());
    }
    // The modulo below would divide by zero on an empty list.
    ASSERT_FALSE(originals.empty());
    int refused = 0;
    for (int run = 0; run < kMutations; ++run) {
        Mutation mutation(static_cast<std::uint32_t>(run));
        const std::string& original = originals[static_cast<std::size_t>(run) % originals.size()];
        const std::string damaged = mutation.Apply(original);
        SCOPED_TRACE("mutation " + std::to_string(run) + ": " + mutation.done());
        try {
            const auto clip = AnimationClip::FromJson(damaged, "Fuzz");
            // A clip that was accepted must have a usable length, since wrapping a time depends on
            // it.
            ASSERT_TRUE(std::isfinite(clip->length()) && clip->length() > 0.0f);
            // Times before the start, at the end, far beyond it and not a number must all land
            // within the clip. A NaN result fails too, because its comparisons are false.
            for (float t : {-1.0f, 0.0f, 0.5f, clip->length(), 1e9f, NAN}) {
                const float at = clip->ClipTime(t);
                EXPECT_TRUE(at >= 0.0f && at <= clip->length()) << t;
                // The samples are discarded: damaged tracks may hold odd values, but reading them
                // must not fail.
                clip->PositionOffset(at);
                clip->RotationOffset(at);
                clip->ScaleFactor(at);
                clip->SpriteAt(at);
            }
        } catch (const std::runtime_error& e) {
            ++refused;
            // Other exception types are not caught here and fail the test by themselves.
            ASSERT_NE(std::string(e.what()).find("Animation clip Fuzz is malformed: "), std::string::npos) << e.what();
        }
    }
    std::printf("clip fuzz: %d damaged clips, %d refused\n", kMutations, refused);
    EXPECT_GT(refused, 0) << "no damage was ever refused: the mutations do not reach the parser";
}
