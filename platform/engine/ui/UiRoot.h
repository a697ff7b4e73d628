#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>

// The top of a screen-space UI: its children are laid out on a canvas of reference-screen
// units, scaled to the logical screen so the whole reference size always fits, and drawn over
// the world, in hierarchy order.
class UiRoot : public Component {
public:
    glm::vec2 referenceSize{720.0f, 1280.0f};
    // Roots with a higher order are drawn over (and take presses before) lower ones.
    int sortingOrder = 0;

    // From the last layout pass: screen pixels per canvas unit, and the canvas in canvas units
    // (at least the reference size, larger along the screen's longer side).
    float scaleFactor() const { return scaleFactor_; }
    glm::vec2 canvasSize() const { return canvasSize_; }
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor_; }
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const { return canvas * scaleFactor_; }

    std::uint64_t sequence() const { return sequence_; }
    // Which layout pass last placed this root's UI (0: none yet); see UiRect::layoutPass().
    std::uint64_t layoutPass() const { return layoutPass_; }
    void OnCreate() override;

private:
    friend class UiLayout;
    float scaleFactor_ = 1.0f;
    glm::vec2 canvasSize_{720.0f, 1280.0f};
    std::uint64_t sequence_ = 0;
    std::uint64_t layoutPass_ = 0;
};
