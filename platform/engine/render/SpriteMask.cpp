/*
 * Registers each mask as a live component on creation and computes its quad's corners afresh from
 * the transform and sprite.
 */
#include "engine/render/SpriteMask.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/render/SpriteQuad.h"
#include "engine/scene/Transform.h"

void SpriteMask::OnCreate() { ComponentRegistry<SpriteMask>::Add(*this); }

std::array<glm::vec2, 4> SpriteMask::WorldCorners() const {
    return SpriteQuadCorners(transform().localToWorldMatrix(), sprite.get());
}
