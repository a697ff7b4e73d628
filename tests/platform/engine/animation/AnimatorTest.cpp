/*
 * Plays clips on objects frame by frame and checks what the Animator leaves in their transform and
 * sprite. Ramp builds a clip from JSON text, Default wraps it in a controller, and Animated puts
 * it on a new object with a known rest position. The first frame after a controller is set shows
 * the clip's start, so n frames advance it by n - 1 steps; the expected numbers rest on this. The
 * later tests add physics, override controllers, removal of the controller and sprite frames.
 */
#include "engine/animation/AnimationClip.h"
#include "TempResources.h"
#include "engine/resources/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include "engine/render/PngFile.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
// Position x rises 1 unit per second over a 4 s loop.
std::shared_ptr<const AnimationClip> Ramp(const std::string& name, float rate) {
    // The last key is placed at 4 * rate, so x rises by rate units a second: a rate of 3 ends at
    // 12. The name is pasted in unescaped and must not contain quotes or backslashes.
    std::string text = R"({"name": ")" + name + R"(", "length": 4, "position": [{"t": 0, "v": [0, 0, 0]}, {"t": 4, "v": [)" +
                       std::to_string(4 * rate) + R"(, 0, 0]}]})";
    return AnimationClip::FromJson(text, name);
}

class AnimatorTest : public EngineFixture {
protected:
    Animator& Animated(std::shared_ptr<RuntimeAnimatorController> controller, glm::vec3 rest = {10, 5, 0}) {
        GameObject& o = GameObject::Create("animated");
        // The position is set before the Animator is added, so that it serves as the rest pose.
        // The default is not zero, which tells an offset added to the rest from a position written
        // over it.
        o.transform().SetLocalPosition(rest);
        auto& animator = o.AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }
    static std::shared_ptr<AnimatorController> Default(std::shared_ptr<const AnimationClip> clip) {
        return std::make_shared<AnimatorController>(std::vector<std::shared_ptr<const AnimationClip>>{std::move(clip)});
    }
};
}  // namespace

TEST_F(AnimatorTest, PlaysAtItsSpeedOnTopOfTheRestPose) {
    // Frames of 0.25 s; the first frame shows the clip's start.
    struct Case {
        float speed;
        int frames;
        float x;
    };
    // Five frames are four steps, 1 s, so speed 1 gives 10 + 1. At speed 2, nine frames are 2 s of
    // play and 4 s of clip time, exactly the length, which wraps to the start.
    const std::vector<Case> cases = {
        {1.0f, 1, 10.0f}, {1.0f, 5, 11.0f}, {0.5f, 5, 10.5f}, {2.0f, 5, 12.0f}, {2.0f, 9, 10.0f} /* wrapped */,
        {0.0f, 5, 10.0f},
    };
    for (const Case& c : cases) {
        Animator& animator = Animated(Default(Ramp("DefaultMovement", 1.0f)));
        animator.speed = c.speed;
        Frames(c.frames, 0.25f);
        EXPECT_NEAR(animator.transform().localPosition().x, c.x, 1e-4f) << "speed " << c.speed << ", " << c.frames << " frames";
        EXPECT_FLOAT_EQ(animator.transform().localPosition().y, 5.0f);
        // Each case makes its own object; switching it off keeps it from playing on during the
        // next.
        animator.gameObject().SetActive(false);
    }
}

TEST_F(AnimatorTest, OffsetsDoNotFightPhysics) {
    app->AddSystem<PhysicsSystem>();
    Animator& animator = Animated(Default(Ramp("DefaultMovement", 1.0f)), {0, 0, 0});
    auto& body = animator.gameObject().AddComponent<RigidBody>();
    // Without gravity the fall is just velocity times time, -2 * 1.25 = -2.5.
    body.gravityScale = 0;
    body.velocity = {0, -2};
    const auto swirl = AnimationClip::FromJson(
        R"({"length": 2, "rotation": [{"t": 0, "v": [0, 0, 0]}, {"t": 2, "v": [0, 0, 40]}],
            "scale": [{"t": 0, "v": [1, 1, 1]}, {"t": 2, "v": [3, 1, 1]}]})",
        "swirl");
    Frames(5, 0.25f);  // the ramp has run 1 s, physics 1.25 s
    // The clip moves x and physics moves y of the same position, so either one overwriting the
    // other would show here.
    EXPECT_NEAR(animator.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(animator.transform().position().y, -2.5f, 1e-4f);

    // The game turns and scales the object while a clip turns and scales it too.
    animator.SetController(Default(swirl));
    // Set by the game after the controller, this scale becomes the base that the clip multiplies:
    // x is 2 * 2 = 4, while y keeps 2 because the clip's y factor is 1.
    animator.transform().SetLocalScale({2, 2, 2});
    Frames(3, 0.5f);  // clip time 1: 20 degrees, x scale factor 2
    EXPECT_NEAR(animator.transform().localEulerAngles().z, 20.0f, 1e-3f);
    EXPECT_NEAR(animator.transform().localScale().x, 4.0f, 1e-4f);
    EXPECT_NEAR(animator.transform().localScale().y, 2.0f, 1e-4f);
    // The new clip has no position track, so nothing of the old clip's 1 unit may remain.
    EXPECT_NEAR(animator.transform().position().x, 0.0f, 1e-4f) << "the ramp's offset was taken off";
}

TEST_F(AnimatorTest, AnOverrideReplacesTheClipByNameOverAnyController) {
    auto base = std::make_shared<AnimatorController>(std::vector<std::shared_ptr<const AnimationClip>>{
        Ramp("DefaultMovement", 1.0f), Ramp("Other", 0.0f)});
    Animator& animator = Animated(base);

    auto first = std::make_shared<AnimatorOverrideController>(animator.controller());
    // An unknown name is reported by the return value, and the clips stay as they were.
    EXPECT_FALSE(first->Override("Missing", Ramp("Fast", 3.0f)));
    EXPECT_TRUE(first->Override("DefaultMovement", Ramp("Fast", 3.0f)));
    animator.SetController(first);
    Frames(5, 0.25f);
    // One second at a rate of 3, on top of the rest at 10.
    EXPECT_NEAR(animator.transform().localPosition().x, 13.0f, 1e-4f);

    // An override over the override still finds the slot by its original name.
    auto second = std::make_shared<AnimatorOverrideController>(animator.controller());
    // animationClips lists the original clips, whose names identify the slots, while Clip gives
    // the one that plays in a slot. That is why the slot can be overridden again under its first
    // name.
    ASSERT_EQ(second->animationClips().size(), 2u);
    EXPECT_EQ(second->animationClips()[0]->name(), "DefaultMovement");
    EXPECT_EQ(second->Clip(0)->name(), "Fast");
    EXPECT_TRUE(second->Override("DefaultMovement", Ramp("Slow", 0.5f)));
    animator.SetController(second);
    Frames(5, 0.25f);
    // Half a unit after 1 s shows both that the outer override wins and that the clip began again
    // from its start.
    EXPECT_NEAR(animator.transform().localPosition().x, 10.5f, 1e-4f);
    EXPECT_EQ(base->Clip(0)->name(), "DefaultMovement") << "the base is left as it was";
}

TEST_F(AnimatorTest, WithoutAClipTheObjectReturnsToItsRestPose) {
    Animator& animator = Animated(Default(Ramp("DefaultMovement", 1.0f)));
    Frames(3, 0.5f);
    EXPECT_NEAR(animator.transform().localPosition().x, 11.0f, 1e-4f);
    // A null controller is allowed; the next frame takes the last offset off again.
    animator.SetController(nullptr);
    Frames(1);
    EXPECT_NEAR(animator.transform().localPosition().x, 10.0f, 1e-4f);
}

namespace {
void WritePng(const std::string& file, int width) {
    // The Images folder does not exist yet in the temporary folder.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 10, 32, SDL_PIXELFORMAT_RGBA32);
    // All bits set is opaque white whatever the order of the channels.
    SDL_FillRect(surface, nullptr, 0xffffffff);
    std::string error;
    PngFile::Write(*surface, file, error);
    SDL_FreeSurface(surface);
}
}  // namespace

TEST_F(AnimatorTest, SpriteFramesSwapTheRenderersSprite) {
    TempResources folder;
    // Resources is shared between tests, so it is cleared before and after; sprites from this
    // temporary folder must not outlive the test.
    Resources::Clear();
    WritePng(folder.path() + "/Images/fin1.png", 10);
    WritePng(folder.path() + "/Images/fin2.png", 20);
    auto clip = AnimationClip::FromJson(
        R"({"length": 1, "frames": [{"t": 0, "sprite": "Images/fin1"}, {"t": 0.5, "sprite": "Images/fin2"},
            {"t": 0.75, "sprite": "Images/gone"}]})",
        "fins");
    Animator& animator = Animated(Default(clip));
    // The renderer is added after the Animator, which must find it all the same.
    auto& renderer = animator.gameObject().AddComponent<SpriteRenderer>();
    std::vector<std::string> shown;
    // The frames show clip times 0, 0.25, 0.5, 0.75 and 1, the last wrapping to 0. At 0.75 the
    // sprite is missing, so fin2 stays, and then fin1 returns.
    for (int i = 0; i < 5; ++i) {
        Frames(1, 0.25f);
        shown.push_back(renderer.sprite ? renderer.sprite->name() : "none");
    }
    // A missing frame keeps the sprite there was, with a warning.
    EXPECT_EQ(shown, (std::vector<std::string>{"Images/fin1", "Images/fin1", "Images/fin2", "Images/fin2", "Images/fin1"}));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "Animation frame sprite not found: Images/gone"));
    Resources::Clear();
}
