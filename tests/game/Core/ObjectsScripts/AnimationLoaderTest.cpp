/*
 * Checks how the two loaders put a loaded clip in place of an animator's "DefaultMovement".
 * AnimationLoader asks for its clip by itself on its first frame, BoatAnimationLoader only when
 * LoadAnimationClip() is called, and in both cases the clip arrives on a later frame. The tests
 * therefore step the frames one by one and look at the played clip, the animator's speed and the
 * log. Only "Fish/Swim" exists on disk; the other addresses are there to fail.
 */
#include "engine/animation/AnimatorOverrideController.h"
#include "Core/ObjectsScripts/AnimationLoader.h"
#include "Core/ObjectsScripts/BoatAnimationLoader.h"
#include "game/Core/ObjectsScripts/DiveObjectsFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {
// Destroys its object on its first frame, after the clip was asked for in that frame.
class DestroyOnFirstUpdate : public Behaviour {
public:
    // May be left empty. It runs ahead of Destroy, while the object and its components are still
    // usable.
    std::function<void()> before;
    void Update() override {
        if (before) before();
        Destroy(gameObject());
    }
};

class AnimationLoaderTest : public DiveObjectsFixture {
protected:
    void SetUp() override {
        DiveObjectsFixture::SetUp();
        // The address and the clip's own name differ on purpose: the tests compare the name,
        // "Swim".
        WriteClip("Fish/Swim", "Swim");
    }
    // An object with an animator playing the given clips, and a loader added after it.
    template <typename Loader>
    Loader& Make(const std::vector<std::string>& clipNames, float animatorSpeed = 1.0f) {
        GameObject& object = GameObject::Create("animated");
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(ControllerWith(clipNames));
        animator.speed = animatorSpeed;
        // The loader comes last because it looks for its animator as soon as it is added; on an
        // object without one it logs an error right there.
        return object.AddComponent<Loader>();
    }
    static std::string PlayedClip(const Animator& animator) {
        // A missing controller and a missing clip both give an empty name, which fails a
        // comparison instead of crashing the test.
        auto clip = animator.controller() ? animator.controller()->PlayedClip() : nullptr;
        return clip ? clip->name() : "";
    }
};
}  // namespace

TEST_F(AnimationLoaderTest, TheRowsClipReplacesDefaultMovementAtTheRowsSpeedWithZeroMeaningNormal) {
    struct Case {
        float clipSpeed, expectedSpeed;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.5f, 0.5f}, Case{2.0f, 2.0f}}) {
        // The animator starts at 3, a speed no case expects, so the 1 for a clip speed of 0 must
        // have been set by the loader.
        auto& loader = Make<AnimationLoader>({"DefaultMovement"}, 3.0f);
        loader.animationClipAddress = "Fish/Swim";
        loader.animationClipSpeed = c.clipSpeed;
        Frames(1, 0.1f);
        EXPECT_EQ(PlayedClip(*loader.animator), "DefaultMovement") << "the clip arrives on a later frame";
        Frames(1, 0.1f);
        EXPECT_EQ(PlayedClip(*loader.animator), "Swim");
        EXPECT_FLOAT_EQ(loader.animator->speed, c.expectedSpeed) << "clip speed " << c.clipSpeed;
        Destroy(loader.gameObject());
    }
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty());
}

TEST_F(AnimationLoaderTest, WithoutADefaultMovementClipTheAnimationAndSpeedStay) {
    auto& loader = Make<AnimationLoader>({"Idle", "Wiggle"}, 0.3f);
    loader.animationClipAddress = "Fish/Swim";
    loader.animationClipSpeed = 2.0f;
    // Holding the old controller keeps it alive, so a new one cannot get the same address and pass
    // for it.
    auto before = loader.animator->controller();
    Frames(2, 0.1f);
    EXPECT_NE(loader.animator->controller(), before) << "a new override controller is put in place all the same";
    EXPECT_TRUE(std::dynamic_pointer_cast<AnimatorOverrideController>(loader.animator->controller()));
    EXPECT_EQ(PlayedClip(*loader.animator), "Idle");
    EXPECT_FLOAT_EQ(loader.animator->speed, 0.3f);

    // Only the first slot of that name is replaced, found through an earlier override too.
    auto& second = Make<AnimationLoader>({"Idle", "DefaultMovement", "DefaultMovement"});
    second.animationClipAddress = "Fish/Swim";
    Frames(2, 0.1f);
    // Slot 1 is the first "DefaultMovement" and slot 2 the second.
    auto clips = second.animator->controller();
    EXPECT_EQ(clips->Clip(1)->name(), "Swim");
    EXPECT_EQ(clips->Clip(2)->name(), "DefaultMovement");
    // The slot now plays "Swim" but must still be found by its original name. Asked for between
    // frames, the clip is in place after one frame, not the two a loader needs from its start.
    second.LoadAnimationClip();
    Frames(1, 0.1f);
    EXPECT_EQ(second.animator->controller()->Clip(1)->name(), "Swim");
}

TEST_F(AnimationLoaderTest, TheBoatWaitsForTheMenuAndAlwaysPlaysAtEightTenths) {
    auto& boat = Make<BoatAnimationLoader>({"DefaultMovement"});
    boat.animationClipAddress = "Fish/Swim";
    Frames(3, 0.1f);
    EXPECT_EQ(PlayedClip(*boat.animator), "DefaultMovement") << "nothing on its first frame";
    boat.LoadAnimationClip();
    Frames(1, 0.1f);
    EXPECT_EQ(PlayedClip(*boat.animator), "Swim");
    EXPECT_FLOAT_EQ(boat.animator->speed, 0.8f);

    // No clip here matches, and the animator starts at 2. The boat still gets 0.8, whereas
    // AnimationLoader leaves the speed alone in that case.
    auto& plain = Make<BoatAnimationLoader>({"Rock"}, 2.0f);
    plain.animationClipAddress = "Fish/Swim";
    plain.LoadAnimationClip();
    Frames(1, 0.1f);
    EXPECT_EQ(PlayedClip(*plain.animator), "Rock");
    EXPECT_FLOAT_EQ(plain.animator->speed, 0.8f) << "even without a match";
}

TEST_F(AnimationLoaderTest, AFailedLoadIsLoggedAndTheTemplatesClipPlaysOn) {
    for (const char* address : {"Fish/Missing", ""}) {
        // A speed of 1.5 shows that a failed load changes neither the clip nor the speed.
        auto& loader = Make<AnimationLoader>({"DefaultMovement"}, 1.5f);
        loader.animationClipAddress = address;
        Frames(2, 0.1f);
        EXPECT_TRUE(log.Contains(LogCapture::Level::Error,
                                 std::string("Error al cargar la animación desde ClipLoader: ") + address));
        EXPECT_EQ(PlayedClip(*loader.animator), "DefaultMovement");
        EXPECT_FLOAT_EQ(loader.animator->speed, 1.5f);
    }
    auto& boat = Make<BoatAnimationLoader>({"DefaultMovement"});
    boat.animationClipAddress = "Boats/Missing";
    boat.LoadAnimationClip();
    Frames(1, 0.1f);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "Error al cargar la animación desde ClipLoader: Boats/Missing"));
}

TEST_F(AnimationLoaderTest, NoAnimatorOrAnObjectGoneBeforeItsClipIsTheMissingAnimatorCase) {
    GameObject& bare = GameObject::Create("no animator");
    auto& loader = bare.AddComponent<AnimationLoader>();
    // Logged on adding the component, before any frame. The loader still asks for its clip, and
    // the second message comes when that arrives and there is no animator to take it.
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "El objeto no tiene un Animator asignado."));
    loader.animationClipAddress = "Fish/Swim";
    Frames(2, 0.1f);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "Animator o AnimationClip no válido."));

    for (bool boat : {false, true}) {
        log.Clear();
        GameObject& object = GameObject::Create("short-lived");
        object.AddComponent<Animator>().SetController(ControllerWith({"DefaultMovement"}));
        auto& destroyer = object.AddComponent<DestroyOnFirstUpdate>();
        if (boat) {
            auto& boatLoader = object.AddComponent<BoatAnimationLoader>();
            boatLoader.animationClipAddress = "Fish/Swim";
            // Capturing by reference is fine here: both components belong to the same object, and
            // the call is made before that object is destroyed.
            destroyer.before = [&boatLoader] { boatLoader.LoadAnimationClip(); };  // as the menu asks, in a frame
        } else {
            object.AddComponent<AnimationLoader>().animationClipAddress = "Fish/Swim";
        }
        Frames(1, 0.1f);  // asks for the clip, then the object goes at the end of the frame
        // The animator exists and the clip is still on its way, so nothing has been logged yet.
        EXPECT_TRUE(log.Entries().empty());
        Frames(1, 0.1f);  // the clip arrives for nobody
        // Comparing the whole list also rules out a load error or a second message: the clip did
        // load, only its animator is gone.
        EXPECT_EQ(log.Texts(LogCapture::Level::Error), std::vector<std::string>{"Animator o AnimationClip no válido."})
            << (boat ? "boat" : "object");
    }
}
