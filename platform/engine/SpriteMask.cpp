/*
 * Registers each mask when it is created and works out its world corners from transform and
 * sprite.
 */
#include "SpriteMask.h"

#include "ComponentRegistry.h"
#include "GameObject.h"
#include "SpriteQuad.h"
#include "Transform.h"

void SpriteMask::OnCreate() { ComponentRegistry<SpriteMask>::Add(*this); }

std::array<glm::vec2, 4> SpriteMask::WorldCorners() const {
    return SpriteQuadCorners(transform().localToWorldMatrix(), sprite.get());
}
