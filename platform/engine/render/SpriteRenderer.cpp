/*
 * Registers sprite renderers, numbers them in construction order and derives their world corners
 * and box from the current transform on each call.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/render/SpriteQuad.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {
std::uint64_t NextSequence() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

SpriteRenderer::SpriteRenderer() : sequence_(NextSequence()) {}

void SpriteRenderer::OnCreate() { ComponentRegistry<SpriteRenderer>::Add(*this); }

std::array<glm::vec2, 4> SpriteRenderer::WorldCorners() const {
    return SpriteQuadCorners(transform().localToWorldMatrix(), sprite.get());
}

Bounds SpriteRenderer::bounds() const {
    auto corners = WorldCorners();
    // Starting from a real corner, not zero, keeps the world origin out of the box of a sprite
    // that lies far from it.
    glm::vec2 lo = corners[0], hi = corners[0];
    for (auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    float z = transform().position().z;
    return {glm::vec3((lo + hi) * 0.5f, z), glm::vec3(hi - lo, 0.0f)};
}
