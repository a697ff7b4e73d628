/*
 * Parses small clips written as JSON text and checks what they give back when sampled, or the
 * reason given when they are refused. A playback time goes through ClipTime first, which wraps or
 * holds it, and the result is then handed to the samplers for position, rotation, scale and
 * sprite. Values between two keys are interpolated linearly, while sprites switch at their key's
 * time.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// x goes 0 -> 2 -> 0 over two seconds; z turns 90 degrees at 1 s; the scale doubles at 2 s.
const char* kBob = R"({"name": "Bob", "length": 2, "loop": true,
    "position": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [2, 0, 0]}, {"t": 2, "v": [0, 0, 0]}],
    "rotation": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 0, 90]}],
    "scale": [{"t": 0, "v": [1, 1, 1]}, {"t": 2, "v": [2, 2, 1]}],
    "frames": [{"t": 0, "sprite": "Images/a"}, {"t": 1.5, "sprite": "Images/b"}]})";
}  // namespace

TEST(AnimationClipTest, SamplesAtChosenTimes) {
    auto clip = AnimationClip::FromJson(kBob, "Bob");
    EXPECT_EQ(clip->name(), "Bob");
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    struct Case {
        float playback;  // before wrapping
        float x;
        float rotationZ;
        float scale;
        const char* sprite;
    };
    // A time of 7.25 wraps to 1.25: x is a quarter of the way back from 2, so 1.5; the rotation
    // holds its last key, 90; the scale is 1 + 1.25 / 2 = 1.625; and the second sprite starts only
    // at 1.5. A time of -0.5 wraps forward to 1.5, and 2.0, the length itself, counts as the
    // start.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 0, 1.0f, "Images/a"},   {0.5f, 1.0f, 45, 1.25f, "Images/a"},
        {1.0f, 2.0f, 90, 1.5f, "Images/a"},  {1.5f, 1.0f, 90, 1.75f, "Images/b"},
        {2.0f, 0.0f, 0, 1.0f, "Images/a"},   {2.5f, 1.0f, 45, 1.25f, "Images/a"},
        {-0.5f, 1.0f, 90, 1.75f, "Images/b"}, {7.25f, 1.5f, 90, 1.625f, "Images/a"},
    };
    for (const Case& c : cases) {
        // The samplers get the wrapped time, never the raw playback time.
        float t = clip->ClipTime(c.playback);
        EXPECT_NEAR(clip->PositionOffset(t).x, c.x, 1e-5f) << "at " << c.playback;
        EXPECT_NEAR(clip->RotationOffset(t).z, c.rotationZ, 1e-4f) << "at " << c.playback;
        EXPECT_NEAR(clip->ScaleFactor(t).x, c.scale, 1e-5f) << "at " << c.playback;
        EXPECT_EQ(clip->SpriteAt(t), c.sprite) << "at " << c.playback;
    }
}

TEST(AnimationClipTest, MissingTracksChangeNothingAndAClipThatDoesNotLoopHoldsItsEnd) {
    auto clip = AnimationClip::FromJson(
        R"({"length": 1, "loop": false, "position": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 4, 0]}]})", "once");
    EXPECT_FALSE(clip->loop());
    // Without looping, 3 s is held at the length, 1 s, where the last key has y at 4.
    EXPECT_EQ(clip->PositionOffset(clip->ClipTime(3.0f)), glm::vec3(0, 4, 0));
    // A missing track yields the neutral value, zero for an offset and one for a scale factor, so
    // applying it leaves the object as it was.
    EXPECT_EQ(clip->RotationOffset(0.5f), glm::vec3(0));
    EXPECT_EQ(clip->ScaleFactor(0.5f), glm::vec3(1));
    EXPECT_EQ(clip->SpriteAt(0.5f), "");
    EXPECT_TRUE(AnimationClip::FromJson(R"({"length": 1})", "bare")->loop()) << "loops unless told otherwise";
}

TEST(AnimationClipTest, MalformedClipsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Keys are numbered from zero in the messages: in the list with times 0.5 and 0.2 the second
    // key is at fault and is called key 1. Equal reasons for a length of 0 and of -1 pin the limit
    // as strictly above zero.
    const std::vector<Case> cases = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "top level must be an object"},
        {R"({"name": "x"})", "\"length\" must be a number"},
        {R"({"length": 0})", "\"length\" must be above 0"},
        {R"({"length": -1})", "\"length\" must be above 0"},
        {R"({"length": 1, "loop": "yes"})", "\"loop\" must be true or false"},
        {R"({"length": 1, "position": {"t": 0}})", "\"position\" must be an array"},
        {R"({"length": 1, "position": [{"v": [0, 0, 0]}]})", "\"position\" key 0 needs a number \"t\""},
        {R"({"length": 1, "rotation": [{"t": 0, "v": [0, 0]}]})", "\"rotation\" key 0 needs \"v\" as three numbers"},
        {R"({"length": 1, "scale": [{"t": 0, "v": [1, "a", 1]}]})", "\"scale\" key 0 needs \"v\" as three numbers"},
        {R"({"length": 1, "position": [{"t": 0.5, "v": [0, 0, 0]}, {"t": 0.2, "v": [0, 0, 0]}]})",
         "\"position\" key 1 is earlier than the key before it"},
        {R"({"length": 1, "position": [{"t": -1, "v": [0, 0, 0]}]})", "\"position\" key 0 has a negative time"},
        {R"({"length": 1, "frames": [{"t": 0, "sprite": 3}]})", "\"frames\" entry 0 needs a text \"sprite\""},
    };
    for (const Case& c : cases) {
        try {
            AnimationClip::FromJson(c.text, "Fish/Bad");
            // Reached only when the parser accepted the text.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            // The message carries the name passed by the caller, even for the case whose text has
            // a "name" of its own.
            EXPECT_NE(message.find("Animation clip Fish/Bad is malformed: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}
