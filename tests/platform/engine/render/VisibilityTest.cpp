/*
 * Checks how a SpriteRenderer's visible state follows object and camera moves, and when OnLeftView
 * reaches the behaviours beside it. The fixture adds a render system and one camera, and MakeFish
 * adds an object with a one-unit sprite and a counter. A typical test runs a frame so that the
 * object is seen, changes something, runs another frame and reads the count. That first frame
 * matters, because an object that was never in view has nothing to leave.
 */
#include "engine/scene/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

#include <stdexcept>

namespace {
class LeftViewCounter : public Behaviour {
public:
    int left = 0;
    void OnLeftView() override { ++left; }
};

class Thrower : public Behaviour {
public:
    void OnLeftView() override { throw std::runtime_error("boom"); }
};

// The pixels stay unpainted, since only the size counts for visibility. The surface is handed over
// to the sprite.
std::shared_ptr<Sprite> Square(int pixels) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_RGBA32));
    return Sprite::FromSurface(std::move(s));
}
}  // namespace

// Windowless: visibility is camera math only. View: x in [-2.8125, 2.8125], y in [-5, 5].
class VisibilityTest : public EngineFixture {
protected:
    // The base SetUp goes first, because the lines after it use the app and create scene objects.
    void SetUp() override {
        EngineFixture::SetUp();
        app->AddSystem<RenderSystem>();
        GameObject& cam = GameObject::Create("cam");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
    }

    // Returns the counter; tests reach the object, its transform and its renderer through it.
    LeftViewCounter& MakeFish(glm::vec3 position) {
        GameObject& o = GameObject::Create("fish");
        o.transform().SetPosition(position);
        o.AddComponent<SpriteRenderer>().sprite = Square(100);  // one unit
        return o.AddComponent<LeftViewCounter>();
    }

    Camera* camera = nullptr;
};

TEST_F(VisibilityTest, LeavingTheViewIsReportedOncePerTransition) {
    auto& fish = MakeFish({0, 0, 0});
    auto& renderer = *fish.gameObject().GetComponent<SpriteRenderer>();
    Frames(1);
    EXPECT_TRUE(renderer.isVisible());

    struct Step {
        float x;
        int leftSoFar;
        bool visible;
    };
    // Each step starts where the one before ended and leftSoFar is a running total, so the order
    // matters. At x = 3.4 the left edge is 2.9, past 2.8125; at -3.4 the right edge is -2.9.
    const Step steps[] = {
        {3.2f, 0, true},   // half a unit wide: its edge at 2.7 still inside
        {3.4f, 1, false},  // wholly outside
        {6.0f, 1, false},  // still outside: no second call
        {0.0f, 1, true},   // back in
        {-3.4f, 2, false}, // out on the other side
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        fish.transform().SetPosition({s.x, 0, 0});
        Frames(1);
        EXPECT_EQ(fish.left, s.leftSoFar);
        EXPECT_EQ(renderer.isVisible(), s.visible);
    }
}

TEST_F(VisibilityTest, NeverSeenIsNeverReported) {
    auto& fish = MakeFish({10, 0, 0});
    Frames(3);
    EXPECT_EQ(fish.left, 0);
}

TEST_F(VisibilityTest, TheCameraMovingAwayCountsAsLeaving) {
    auto& fish = MakeFish({0, 0, 0});
    Frames(1);
    // The view now spans y from -11 to -1, while the fish still covers -0.5 to 0.5.
    camera->transform().SetPosition({0, -6, -10});
    Frames(1);
    EXPECT_EQ(fish.left, 1);
}

TEST_F(VisibilityTest, SeenByAnyCameraKeepsItInView) {
    auto& fish = MakeFish({0, 0, 0});
    GameObject& other = GameObject::Create("second");
    other.transform().SetPosition({20, 0, -10});
    other.AddComponent<Camera>();
    Frames(1);
    // Jumps from the first camera's view into the second's between two frames, so no frame finds
    // it unseen.
    fish.transform().SetPosition({20, 0, 0});
    Frames(1);
    EXPECT_EQ(fish.left, 0);
    // The fish stays put: losing the one camera that sees it counts as leaving.
    other.SetActive(false);
    Frames(1);
    EXPECT_EQ(fish.left, 1);
}

TEST_F(VisibilityTest, AHiddenRendererLeavesTheViewButAnInactiveObjectHearsNothing) {
    auto& fish = MakeFish({0, 0, 0});
    auto& renderer = *fish.gameObject().GetComponent<SpriteRenderer>();
    Frames(1);
    renderer.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(fish.left, 1);
    // Back in view for a frame, so that the deactivation below starts from a visible object.
    // Without it the unchanged count would prove nothing.
    renderer.SetEnabled(true);
    Frames(1);
    fish.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(fish.left, 1);
}

TEST_F(VisibilityTest, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    auto& fish = MakeFish({0, 0, 0});
    fish.gameObject().AddComponent<Thrower>();
    // One counter is added before the thrower and one after it, so handlers on both sides of the
    // exception are checked.
    auto& after = fish.gameObject().AddComponent<LeftViewCounter>();
    Frames(1);
    fish.transform().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_EQ(fish.left, 1);
    EXPECT_EQ(after.left, 1);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "boom"));
}

TEST_F(VisibilityTest, AnObjectDestroyedThisFrameIsNotToldItLeft) {
    // Counts outside itself: the component is gone when the count is read.
    struct GoesAway : Behaviour {
        bool go = false;
        bool destroyParent = false;
        int* heard = nullptr;
        void OnLeftView() override { ++*heard; }
        void Update() override {
            // Idle until the test sets go; then the move and the Destroy happen in one Update,
            // hence in one frame.
            if (!go) return;
            transform().SetPosition({10, 0, 0});
            Destroy(destroyParent ? transform().parent()->gameObject() : gameObject());
        }
    };
    for (bool destroyParent : {false, true}) {
        SCOPED_TRACE(destroyParent ? "parent destroyed" : "itself destroyed");
        GameObject& parent = GameObject::Create("school");
        GameObject& child = parent.AddChild("fish");
        child.AddComponent<SpriteRenderer>().sprite = Square(100);
        int heard = 0;
        auto& mover = child.AddComponent<GoesAway>();
        mover.destroyParent = destroyParent;
        mover.heard = &heard;
        Ref<GameObject> handle(&child);
        // Puts the child in view first; otherwise zero calls would only show that it was never
        // seen.
        Frames(1);
        mover.go = true;  // leaves the view in the frame it is destroyed
        Frames(1);
        EXPECT_EQ(heard, 0);
        EXPECT_FALSE(handle);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VisibilityTest, AHandlerMayDestroyItsObject) {
    struct SelfDestroy : Behaviour {
        void OnLeftView() override { Destroy(gameObject()); }
    };
    // All five leave the view in the same frame, so objects are destroyed from handlers while
    // several are being told.
    for (int i = 0; i < 5; ++i) {
        GameObject& o = GameObject::Create("f");
        o.AddComponent<SpriteRenderer>().sprite = Square(100);
        o.AddComponent<SelfDestroy>();
    }
    Frames(1);
    camera->transform().SetPosition({50, 0, -10});
    Frames(2);
    EXPECT_EQ(Scenes::Roots().size(), 1u);  // only the camera is left
}
