/*
 * Checks how PhysicsSystem moves objects that carry a RigidBody, stepping frames of a chosen
 * length and reading the transform and velocity afterwards. Kinematic bodies move by their
 * velocity but take no gravity, and inactive objects do not move.
 */
#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineFixture.h"

#include <vector>

namespace {
class RigidBodyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app->AddSystem<PhysicsSystem>();
    }
};
}  // namespace

TEST_F(RigidBodyTest, BodiesFollowVelocityAndGravity) {
    // After two frames of 0.5 s: gravity is added to the velocity before each move.
    struct Case {
        const char* what;
        float gravityScale;
        bool kinematic;
        glm::vec2 velocity;
        glm::vec2 position;
        glm::vec2 finalVelocity;
    };
    const float g = -9.81f;
    // Falling: the first frame makes the velocity g * 0.5 and moves g * 0.25; the second makes it
    // g and moves g * 0.5, in total 0.75 * g = -7.3575. Half gravity halves each of these.
    const std::vector<Case> cases = {
        {"floating", 0, false, {2, 1}, {2, 1}, {2, 1}},
        {"falling", 1, false, {0, 0}, {0, g * 0.25f + g * 0.5f}, {0, g}},
        {"half gravity", 0.5f, false, {1, 0}, {1, g * 0.5f * 0.75f}, {1, g * 0.5f}},
        {"kinematic keeps its velocity", 1, true, {0, -1}, {0, -1}, {0, -1}},
        {"kinematic at rest stays", 1, true, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject& o = GameObject::Create(c.what);
        auto& body = o.AddComponent<RigidBody>();
        body.gravityScale = c.gravityScale;
        body.isKinematic = c.kinematic;
        body.velocity = c.velocity;
        Frames(2, 0.5f);
        EXPECT_NEAR(o.transform().position().x, c.position.x, 1e-4f) << c.what;
        EXPECT_NEAR(o.transform().position().y, c.position.y, 1e-4f) << c.what;
        EXPECT_NEAR(body.velocity.y, c.finalVelocity.y, 1e-4f) << c.what;
        o.SetActive(false);  // out of the way of the next case
    }
}

TEST_F(RigidBodyTest, ABodyUnderATurnedParentMovesInWorldSpace) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({5, 0, 0});
    parent.transform().SetEulerAngles({0, 180, 0});
    GameObject& child = parent.AddChild("child");
    auto& body = child.AddComponent<RigidBody>();
    body.gravityScale = 0;
    // Velocity is in world space. The parent's half turn about y points local x at world -x, so
    // moving in local space would end at 4 instead of 6.
    body.velocity = {1, 0};
    Frames(2, 0.5f);
    EXPECT_NEAR(child.transform().position().x, 6.0f, 1e-5f);
}

TEST_F(RigidBodyTest, InactiveBodiesStayPut) {
    GameObject& o = GameObject::Create("o");
    o.AddComponent<RigidBody>().velocity = {1, 0};
    o.SetActive(false);
    Frames(3);
    EXPECT_EQ(o.transform().position(), glm::vec3(0));
}
