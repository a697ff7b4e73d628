/*
 * Only the local position, rotation and scale are stored. World values are worked out on each call
 * by climbing through parent(), so the cost grows with depth and nothing has to be refreshed when
 * an ancestor moves. The world setters go the other way and turn a world value into the local one
 * under the current parent. The hierarchy itself belongs to the owning GameObject, which the
 * parent, child and sibling methods query or change.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <glm/gtx/quaternion.hpp>

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next line lifts to 270.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Values a hair below 360 read as 0, as people expect after a full turn.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}
}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // A quaternion product acts from right to left, so z turns first and y last. ToEuler extracts
    // in the same order; changing one without the other breaks the round trip.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    float y = 0, x = 0, z = 0;
    // x comes out between -90 and 90 before wrapping, so a rotation may read back as another
    // triple for the same pose: (100, 0, 0) returns as about (80, 180, 180).
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = FromEuler(degrees); }

glm::mat4 Transform::localToWorldMatrix() const {
    // T * R * S written out: the rotation's columns scaled, the position last. Every sprite asks
    // for this every frame, and the two full products it replaces give the same numbers.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    const glm::mat4 local(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                          glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
    if (Transform* p = parent()) return p->localToWorldMatrix() * local;
    return local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::position() const {
    // The parent's full matrix applies, scale included: under an unrotated root parent at x = 10
    // with scale 2, a local x of 3 lies at 16.
    if (Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    if (Transform* p = parent()) localPosition_ = p->InverseTransformPoint(world);
    else localPosition_ = world;
}

glm::quat Transform::rotation() const {
    if (Transform* p = parent()) return glm::normalize(p->rotation() * localRotation_);
    return localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
    if (Transform* p = parent()) localRotation_ = glm::normalize(glm::inverse(p->rotation()) * q);
    else localRotation_ = glm::normalize(q);
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    if (Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

void Transform::Translate(const glm::vec3& delta, Space space) {
    // The delta is rotated but not scaled, so its length is in world units: under a parent of
    // scale 2, moving by 1 changes the local position by 0.5.
    if (space == Space::Self) SetPosition(position() + rotation() * delta);
    else SetPosition(position() + delta);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat turn = FromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    if (space == Space::Self) localRotation_ = glm::normalize(localRotation_ * turn);
    else SetRotation(turn * rotation());
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parentObject();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // The world pose must be read before Reparent, because these getters climb through whichever
    // parent is current.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    owner_.Reparent(newParent ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 is stored as 3. On an axis where the
        // parent's scale is 0 no local value can restore it, so the world number is stored
        // undivided.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
}

int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& kids = owner_.children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return &kids[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    // For "a/b", each live child named "a" is searched for "b" in turn, so a first "a" without a
    // "b" does not end the search. Among equal matches the first in child order wins.
    for (auto& child : owner_.children()) {
        if (child->IsDestroyed() || child->name() != head) continue;
        if (slash == std::string::npos) return &child->transform();
        if (Transform* deeper = child->transform().Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const { return owner_.SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_.MoveToSiblingIndex(index); }
void Transform::SetAsFirstSibling() { owner_.MoveToSiblingIndex(0); }
void Transform::SetAsLastSibling() { owner_.MoveToSiblingIndex(-1); }

// The walk starts at this transform, so it counts as a child of itself, and descendants at any
// depth count too.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}
