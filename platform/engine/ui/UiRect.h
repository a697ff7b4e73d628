#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/UiArea.h"
#include "engine/ui/UiPlacement.h"

#include <glm/glm.hpp>

// Lays out a UI object inside its parent's rect: anchors as fractions of the parent, a pivot as a
// fraction of itself, a size added to the anchors' span and the pivot's offset from the anchors.
// Units are canvas units (pixels of the 720 x 1280 reference screen), y up. The object's
// Transform adds its local scale around the pivot. An object without a UiRect fills its parent.
class UiRect : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    // Size beyond the anchors' span: the whole size when both anchors are equal.
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // The pivot's offset from the anchors' reference point.
    glm::vec2 anchoredPosition{0.0f, 0.0f};

    // Shorthands for setting up scenes.
    void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin = min, anchorMax = max; }
    // Fills the parent, inset by left, bottom, right and top.
    void Stretch(const glm::vec4& inset = glm::vec4(0.0f));
    // Anchored at one point of the parent (pivot there too), at an offset, with a fixed size.
    void Place(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

    // Results of the last layout pass (the UI system lays out before handling the pointer and
    // before drawing; UiLayout::Refresh does it at once).
    // The rect around the pivot, in the object's own units.
    const UiArea& rect() const { return placement_.rect; }
    float width() const { return placement_.rect.width(); }
    float height() const { return placement_.rect.height(); }
    // The rect on the canvas, scales included.
    UiArea canvasArea() const { return placement_.CanvasArea(); }
    glm::vec2 LocalToCanvas(glm::vec2 local) const { return placement_.LocalToCanvas(local); }
    glm::vec2 CanvasToLocal(glm::vec2 canvas) const { return placement_.CanvasToLocal(canvas); }
    const UiPlacement& placement() const { return placement_; }
    // The anchored position the last layout pass used; what moved it since shows as the difference.
    glm::vec2 layoutAnchoredPosition() const { return layoutAnchoredPosition_; }
    // Canvas units per unit of anchored position (the parent's scale).
    glm::vec2 parentCanvasScale() const { return parentScale_; }
    // The pass that placed this rect last; the results are current when it equals its root's
    // layoutPass(), and stale for a rect that was hidden or not yet there at the root's last pass.
    std::uint64_t layoutPass() const { return layoutPass_; }

    // A scale drawn on top of the transform's, for press feedback; it does not move the layout.
    float feedbackScale = 1.0f;

private:
    friend class UiLayout;
    UiPlacement placement_;
    glm::vec2 layoutAnchoredPosition_{0.0f};
    glm::vec2 parentScale_{1.0f};
    std::uint64_t layoutPass_ = 0;
};
