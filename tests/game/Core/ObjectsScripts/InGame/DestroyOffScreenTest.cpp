#include "Core/ObjectsScripts/InGame/DestroyOffScreen.h"
#include "engine/scene/Instantiate.h"
#include "game/Core/ObjectsScripts/InGame/DecorationFixture.h"

namespace {
using DestroyOffScreenTest = DecorationFixture;
}  // namespace

TEST_F(DestroyOffScreenTest, GoesOnlyWellAboveTheTopOrPastASideAndNeverBelowTheView) {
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
        made.AddComponent<DestroyOffScreen>();
        Ref<GameObject> scenery(&made);
        Step(2);
        EXPECT_EQ(!scenery, c.goes);
        if (scenery) Destroy(*scenery);
        Step();
    }
}
