/*
 * Checks that Euler angles survive the trip through a quaternion, and that a child's world pose
 * follows its parent; the second test is one running sequence, where later steps start from the
 * pose the earlier ones left.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                          << b.y << "," << b.z;
}
}  // namespace

TEST(TransformEuler, RoundTripsThroughTheQuaternion) {
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 180, 0}, {0, 180, 30}, {30, 45, 60}, {10, 350, 5}};
    for (auto e : cases) ExpectNear(Transform::ToEuler(Transform::FromEuler(e)), e);
    // -90 and 270 degrees are the same turn; ToEuler gives the one that is not negative.
    ExpectNear(Transform::ToEuler(Transform::FromEuler({0, 0, -90})), {0, 0, 270});
}

TEST_F(EngineFixture, ChildWorldPoseUnderARotatedScaledParent) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = parent.AddChild("child");
    child.transform().SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0), then moved by (10, 0, 0).
    ExpectNear(child.transform().position(), {10, 2, 0});
    ExpectNear(child.transform().right(), {0, 1, 0});

    // A mirrored parent: 180 degrees about y flips its right axis.
    parent.transform().SetLocalEulerAngles({0, 180, 0});
    ExpectNear(child.transform().position(), {8, 0, 0});

    // Along its own (mirrored) right axis, unscaled.
    child.transform().Translate({1, 0, 0});
    // One unit, from 8 to 7; with the parent's scale of 2 applied it would land on 6.
    ExpectNear(child.transform().position(), {7, 0, 0});

    // Detaching keeps the world pose, so the parent's scale of 2 passes into the child's own.
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), {7, 0, 0});
    ExpectNear(child.transform().localScale(), {2, 2, 1});
    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({1, 1, 0});
    // Passing false keeps the local pose instead, so the child jumps to (7, 0, 0) + (1, 1, 0).
    child.transform().SetParent(&other.transform(), false);
    ExpectNear(child.transform().localPosition(), {7, 0, 0});
    ExpectNear(child.transform().position(), {8, 1, 0});
}
