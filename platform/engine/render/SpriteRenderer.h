#pragma once
#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaskInteraction.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

// Draws a sprite at its object's transform, tinted, in the sorting order.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    // Multiplies the sprite's pixels; alpha fades it.
    Color color = Color::white;
    // Lower orders are drawn first; ties go by creation order.
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const override { return enabled_; }

    // Whether some camera saw it at the last visibility check.
    bool isVisible() const { return seen_; }

    // World-space box around the drawn quad; empty at the object's position without a sprite.
    Bounds bounds() const;
    // The quad's world corners (top-left, top-right, bottom-right, bottom-left of the image),
    // under the full transform, so a 180 degree turn about y mirrors them.
    std::array<glm::vec2, 4> WorldCorners() const;

    // Creation order, the tie-break of the sorting order.
    std::uint64_t sequence() const { return sequence_; }

    void OnCreate() final;

private:
    friend class ViewTracker;
    bool enabled_ = true;
    bool seen_ = false;
    std::uint64_t sequence_;
};
