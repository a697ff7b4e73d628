#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/ui/UiPlacement.h"

#include <glm/glm.hpp>

class Sprite;
class UiPainter;

// Something the UI draws inside its rect; it can also be what a press lands on.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    // Takes presses (and blocks what lies under it) when set.
    bool raycastTarget = true;
    // Grows the area that takes presses beyond what is drawn (left, bottom, right, top in canvas
    // units): small controls stay easy to hit with a finger.
    glm::vec4 hitPadding{0.0f};
    // Set by the control this graphic belongs to (pressed, disabled); multiplied in when drawn,
    // so the colour the game sets stays as it set it.
    Color stateTint = Color::white;

    // From the last layout pass.
    const UiPlacement& placement() const { return placement_; }
    UiArea HitArea() const { return placement_.CanvasArea().Expanded(hitPadding); }
    // Colour and tint together, as drawn.
    Color DrawColor() const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
    }

    virtual void Draw(UiPainter& painter) = 0;
    // The picture Draw shows, if any (for decoding it ahead of the frame).
    virtual Sprite* DrawnSprite() const { return nullptr; }
    // Where Draw may paint (canvas units): a graphic wholly outside its clip is not drawn.
    virtual UiArea DrawnBounds() { return placement_.CanvasArea(); }
    // Where Draw paints every pixel fully opaque, so nothing under it there can show (canvas units;
    // empty when nowhere).
    virtual UiArea OpaqueArea() const { return {}; }

private:
    friend class UiLayout;
    UiPlacement placement_;
};
