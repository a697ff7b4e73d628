#pragma once
#include "engine/ui/UiArea.h"

#include <glm/glm.hpp>

// Where the layout pass put one UI object: its rect around its pivot in its own units, and how
// those units map onto the canvas.
struct UiPlacement {
    UiArea rect;
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    // Output pixels per local unit, leaving out passing press feedback, so a pressed label keeps
    // its glyphs rather than rasterise a new size every frame of the press.
    float pixelsPerUnit = 1.0f;

    glm::vec2 LocalToCanvas(glm::vec2 local) const { return origin + scale * local; }
    glm::vec2 CanvasToLocal(glm::vec2 canvas) const { return (canvas - origin) / scale; }
    UiArea CanvasArea() const { return {LocalToCanvas(rect.min), LocalToCanvas(rect.max)}; }
};
