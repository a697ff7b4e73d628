#pragma once
#include "engine/render/Sprite.h"

#include <array>
#include <glm/glm.hpp>

// The four corners of a sprite's quad under a matrix: top-left, top-right, bottom-right,
// bottom-left of the image around its centred pivot. A mirroring matrix mirrors them.
inline std::array<glm::vec2, 4> SpriteQuadCorners(const glm::mat4& m, const Sprite* sprite) {
    glm::vec2 half(0.0f);
    if (sprite) half = glm::vec2(sprite->bounds().extents());
    glm::vec2 ax = glm::vec2(m[0]) * half.x, ay = glm::vec2(m[1]) * half.y, origin(m[3]);
    return {origin - ax + ay, origin + ax + ay, origin + ax - ay, origin - ax - ay};
}
