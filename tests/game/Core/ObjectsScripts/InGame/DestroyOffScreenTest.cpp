#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/InGame/DestroyOffScreen.h"
#include "StateNameController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "game/Core/ObjectsScripts/InGame/DecorationFixture.h"

namespace {
using Assets::Scripts::Core::CurrentGameState;

class DestroyOffScreenTest : public DecorationFixture {
protected:
    void TearDown() override {
        CurrentGameState::ResetToProgramStart();
        StateNameController::ResetToProgramStart();
        DecorationFixture::TearDown();
    }
    // Whether scenery made there is gone two frames later.
    bool Goes(GameObject& made) {
        made.AddComponent<DestroyOffScreen>();
        Ref<GameObject> scenery(&made);
        Step(2);
        const bool gone = !scenery;
        if (scenery) Destroy(*scenery);
        Step();
        return gone;
    }
};
}  // namespace

TEST_F(DestroyOffScreenTest, GoesOnlyWellAboveTheTopOrPastASideAndBelowTheViewOnlyWhereTheLineNeverReaches) {
    // A dive on a line long enough that the view can still sink to everything below it here.
    CurrentGameState::maxLineLength = -1500.0f;
    StateNameController::gameStarted = true;
    struct Case {
        float x, y;
        bool goes;
    };
    const Case cases[] = {
        {0.5f, 1.8f, false},  {0.5f, 1.81f, true},  {1.2f, 0.5f, false},   {1.21f, 0.5f, true},
        {-1.0f, 0.5f, false}, {-1.01f, 0.5f, true}, {0.5f, -30.0f, false}, {-0.5f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "viewport (" << c.x << ", " << c.y << ")");
        GameObject& made = GameObject::Create("scenery");
        made.transform().SetPosition(AtViewport(c.x, c.y));
        const glm::vec3 seen = camera->WorldToViewportPoint(made.transform().position());
        // Those that stay on a limit must lie exactly on it.
        if (!c.goes) {
            ASSERT_EQ(seen.x, c.x);
            ASSERT_EQ(seen.y, c.y);
        }
        EXPECT_EQ(Goes(made), c.goes);
    }
}

TEST_F(DestroyOffScreenTest, SceneryUnderTheViewGoesOnceTheViewWillNotComeDownToItAgain) {
    // The camera stops at the line's end (-75), so the view never shows below -82; the view of the
    // fixture shows -27 to -13.
    CurrentGameState::maxLineLength = -75.0f;
    const float deepestBottom = -75.0f - camera->orthographicSize;
    const float viewBottom = -20.0f - camera->orthographicSize;
    struct Case {
        const char* what;
        float y;
        // Half a metre tall, or a point without a picture.
        bool pictured;
        bool diving;
        bool goes;
    };
    const Case cases[] = {
        {"its top just inside the deepest view", deepestBottom - 0.24f, true, true, false},
        {"its top just under the deepest view", deepestBottom - 0.26f, true, true, true},
        {"a point on the deepest view's edge", deepestBottom, false, true, false},
        {"a point under it", deepestBottom - 0.01f, false, true, true},
        {"a wall placed 16 m under a hook at the line's end", -75.0f - 16.0f, true, true, true},
        {"under the view in a dive, which sinks to it", -40.0f, true, true, false},
        {"under the view after the dive, which only rises", -40.0f, true, false, true},
        {"its top just inside the view after the dive", viewBottom - 0.24f, true, false, false},
        {"in the view after the dive", -20.0f, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateNameController::gameStarted = c.diving;
        GameObject& made = GameObject::Create("scenery");
        made.transform().SetPosition({0.0f, c.y, 0.0f});
        if (c.pictured) made.AddComponent<SpriteRenderer>().sprite = MakeSprite(50, 50);
        EXPECT_EQ(Goes(made), c.goes);
    }
}
