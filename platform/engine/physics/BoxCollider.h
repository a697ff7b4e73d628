#pragma once
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

// A rectangle in the object's own xy plane that reports trigger contacts. It follows the whole
// transform: a rotated, scaled or mirrored (180° about y) object carries its box, offset included.
class BoxCollider : public Component {
public:
    BoxCollider();

    // Local units, before the object's scale.
    glm::vec2 size{1.0f, 1.0f};
    // Centre of the box from the object's pivot, in local units.
    glm::vec2 offset{0.0f, 0.0f};
    // A contact is reported when at least one of the two boxes is a trigger.
    bool isTrigger = false;

    bool IsEnabled() const override { return enabled_; }
    bool enabled() const { return enabled_; }
    // A switched-off box touches nothing, and touches anew once it is back.
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // World-space corners in xy, counter-clockwise in local space: (-,-), (+,-), (+,+), (-,+).
    std::array<glm::vec2, 4> WorldCorners() const;
    // Whether the two boxes overlap now (touching edges count), whatever their triggers and layers.
    bool Overlaps(const BoxCollider& other) const;
    static bool CornersOverlap(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b);

    void OnCreate() final;

    // Stable identity for contact bookkeeping across frames; rises with every box made, so it
    // also gives the creation order.
    std::uint64_t contactId() const { return contactId_; }

private:
    bool enabled_ = true;
    std::uint64_t contactId_;
};
