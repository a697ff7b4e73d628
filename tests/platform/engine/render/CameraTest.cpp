/*
 * Checks the orthographic camera's conversions between world, viewport and screen coordinates, and
 * how Camera::main chooses a camera. Across the view, viewport coordinates run from 0 to 1 and
 * screen coordinates over 720 x 1280 pixels, both from the bottom-left, with z as the distance in
 * front of the camera.
 */
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

#include <glm/gtx/string_cast.hpp>

namespace {
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << glm::to_string(actual);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << glm::to_string(actual);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << glm::to_string(actual);
}
}  // namespace

class CameraTest : public EngineFixture {
protected:
    Camera& MakeCamera(const std::string& name, glm::vec3 position, const std::string& tag = "Untagged") {
        GameObject& o = GameObject::Create(name);
        o.SetTag(tag);
        o.transform().SetPosition(position);
        return o.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreenAfterAMove) {
    // 720 x 1280 logical pixels, size 5: the view is 5.625 x 10 units.
    Camera& camera = MakeCamera("cam", {0, 0, -10});
    // Moved after the camera was added, so the conversions must follow the transform's present
    // position.
    camera.transform().SetPosition({2, -30, -10});
    EXPECT_EQ(camera.pixelWidth(), 720);
    EXPECT_EQ(camera.pixelHeight(), 1280);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_FLOAT_EQ(camera.aspect(), 720.0f / 1280.0f);

    struct Case {
        glm::vec3 world;
        glm::vec3 viewport;
        glm::vec3 screen;
    };
    // World z 0 is 10 in front of a camera at z -10. Half the view is 5 high and 5 * 720 / 1280 =
    // 2.8125 wide. World x 2 + 5.625 is a full width right of centre, so viewport x is 0.5 + 1 =
    // 1.5 and screen x 1.5 * 720 = 1080: points outside the view are not clamped.
    const Case cases[] = {
        {{2, -30, 0}, {0.5f, 0.5f, 10}, {360, 640, 10}},               // the centre
        {{2 - 2.8125f, -35, 0}, {0, 0, 10}, {0, 0, 10}},              // bottom-left
        {{2 + 2.8125f, -25, 0}, {1, 1, 10}, {720, 1280, 10}},         // top-right
        {{2 - 2.8125f, -25, -9.7f}, {0, 1, 0.3f}, {0, 1280, 0.3f}},   // top-left at the near plane
        {{2 + 5.625f, -30, 5}, {1.5f, 0.5f, 15}, {1080, 640, 15}},    // beyond the right edge
        {{2, -40, 0}, {0.5f, -0.5f, 10}, {360, -640, 10}},            // below the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::to_string(c.world));
        ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    }
    // The left edge at the near clipping distance, as the scenery spawner asks for it.
    ExpectNear(camera.ViewportToWorldPoint({0, 0, camera.nearClipPlane}), {2 - 2.8125f, -35, -9.7f});
}

TEST_F(CameraTest, SizeSetsTheViewHeight) {
    Camera& camera = MakeCamera("cam", {0, 0, -10});
    // Size is half the view's height: 8 makes it 16 high and 16 * 0.5625 = 9 wide, so the corners
    // lie 4.5 and 8 from the centre.
    camera.orthographicSize = 8;
    ExpectNear(camera.ScreenToWorldPoint({720, 1280, 10}), {4.5f, 8, 0});
    ExpectNear(camera.WorldToViewportPoint({-4.5f, -8, 0}), {0, 0, 10});
}

TEST_F(CameraTest, MainIsTheFirstActiveTaggedCameraElseTheFirstActive) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& plain = MakeCamera("plain", {0, 0, -10});
    EXPECT_EQ(Camera::main(), &plain);
    Camera& tagged = MakeCamera("tagged", {0, 0, -10}, "MainCamera");
    Camera& second = MakeCamera("second", {0, 0, -10}, "MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    // Disabling the component rules the camera out just as deactivating its object did, so the
    // untagged one is next.
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &plain);
    Destroy(plain.gameObject());
    Frames(1);
    // tagged and second still exist but are switched off, so nothing is left to choose.
    EXPECT_EQ(Camera::main(), nullptr);
}
