#include "engine/physics/BoxCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<std::uint64_t> nextContactId{1};

// True when the projections of both quads on the axis are apart.
bool SeparatedOn(const glm::vec2& axis, const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
    float minA = glm::dot(axis, a[0]), maxA = minA;
    float minB = glm::dot(axis, b[0]), maxB = minB;
    for (int i = 1; i < 4; ++i) {
        float pa = glm::dot(axis, a[i]), pb = glm::dot(axis, b[i]);
        minA = std::min(minA, pa);
        maxA = std::max(maxA, pa);
        minB = std::min(minB, pb);
        maxB = std::max(maxB, pb);
    }
    return maxA < minB || maxB < minA;
}

// A box seen through any affine transform is a parallelogram, so its two edge normals separate
// it from another when anything does. A box squashed to a line or a point also needs its edge
// direction and the world axes, or two thin boxes far apart along one line would seem to touch.
bool SeparatedByAxesOf(const std::array<glm::vec2, 4>& quad, const std::array<glm::vec2, 4>& a,
                       const std::array<glm::vec2, 4>& b) {
    for (const glm::vec2& edge : {quad[1] - quad[0], quad[3] - quad[0]}) {
        if (glm::dot(edge, edge) < 1e-12f) continue;
        if (SeparatedOn(glm::vec2(-edge.y, edge.x), a, b) || SeparatedOn(edge, a, b)) return true;
    }
    return false;
}
}  // namespace

BoxCollider::BoxCollider() : contactId_(nextContactId++) {}

// Joins here, not in the constructor: the shared owner exists only once the box is attached.
void BoxCollider::OnCreate() { ComponentRegistry<BoxCollider>::Add(*this); }

std::array<glm::vec2, 4> BoxCollider::WorldCorners() const {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const glm::vec2 half = size * 0.5f;
    const glm::vec2 local[4] = {offset + glm::vec2(-half.x, -half.y), offset + glm::vec2(half.x, -half.y),
                                offset + glm::vec2(half.x, half.y), offset + glm::vec2(-half.x, half.y)};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
    return out;
}

bool BoxCollider::CornersOverlap(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
    if (SeparatedOn({1.0f, 0.0f}, a, b) || SeparatedOn({0.0f, 1.0f}, a, b)) return false;
    return !SeparatedByAxesOf(a, a, b) && !SeparatedByAxesOf(b, a, b);
}

bool BoxCollider::Overlaps(const BoxCollider& other) const { return CornersOverlap(WorldCorners(), other.WorldCorners()); }
