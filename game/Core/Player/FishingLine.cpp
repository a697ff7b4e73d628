/*
 * Each frame, places, turns and scales one sprite so that it spans from the rod tip to the point
 * on the hook where the line is tied.
 */
#include "Core/Player/FishingLine.h"

#include "engine/scene/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

// For top (0, 3) and bottom (4, 0) the length is 5, the centre (2, 1.5) and the angle about 53
// degrees. Coinciding points give angle 0.
FishingLine::Span FishingLine::Between(const glm::vec2& top, const glm::vec2& bottom) {
    const glm::vec2 d = top - bottom;
    const float length = glm::length(d);
    // The sprite runs along its own y axis; turn that axis onto the bottom-to-top direction.
    const float angle = length > 0.0f ? glm::degrees(std::atan2(-d.x, d.y)) : 0.0f;
    return {(top + bottom) * 0.5f, length, angle};
}

glm::vec2 FishingLine::HookEye() const {
    auto* renderer = hook ? hook->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite) return {0.0f, hookEyeHeight};
    const Bounds b = renderer->sprite->bounds();
    return {b.center.x, b.center.y + b.size.y * 0.5f - hookEyeInset};
}

void FishingLine::Update() {
    if (!rodTip || !hook) return;
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    const glm::vec3 tip = rodTip->transform().position();
    const Transform& hookTransform = hook->transform();
    const glm::vec2 tie = HookEye();
    const glm::vec3 eye = hookTransform.TransformPoint({tie.x, tie.y, 0.0f});
    const Span span = Between({tip.x, tip.y}, {eye.x, eye.y});
    const Bounds b = renderer->sprite->bounds();
    const glm::vec3 spriteSize = b.size;
    Transform& t = transform();
    t.SetPosition({span.centre.x, span.centre.y, 0.0f});
    t.SetEulerAngles({0.0f, 0.0f, span.angle});
    // A sprite 2 units tall needs a y scale of 2.5 for a length of 5. A side of size zero keeps
    // scale 1, which avoids a division by zero.
    t.SetLocalScale({spriteSize.x > 0 ? thickness / spriteSize.x : 1.0f,
                     spriteSize.y > 0 ? span.length / spriteSize.y : 1.0f, 1.0f});
}
