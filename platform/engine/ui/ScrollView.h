#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandler.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiArea.h"

#include <glm/glm.hpp>

class UiRect;

// Moves a content rect inside a viewport by dragging (a flick keeps it gliding) and by the
// mouse wheel; past its ends it stretches and springs back. The content is usually a child of the
// viewport, anchored at its top, with a layout group that fits its height; the viewport carries
// a RectMask so rows outside it neither show nor take presses.
class ScrollView : public Behaviour, public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    // The viewport is this object's own rect when unset.
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    // Seconds the spring takes to bring the content back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the glide speed left after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel notch.
    float scrollSensitivity = 60.0f;

    UiRect* content() const { return content_.Get(); }
    // Another content (a page of a book): any glide stops.
    void SetContent(Ref<UiRect> content);
    glm::vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void Update() override;
    void OnDisable() override;

private:
    UiRect* Viewport() const;
    // Lays the UI out again when the content or the viewport missed the last pass (new, or shown
    // again): bounds taken from a stale place would spring the content away. False when it
    // still has no place.
    bool EnsureLaidOut() const;
    // The content's and the viewport's areas on the canvas as they are now, with moves made
    // since the last layout pass.
    UiArea ContentArea() const;
    // How far (canvas units) the content must move to sit inside the viewport's bounds.
    glm::vec2 BoundsOffset(glm::vec2 extraMove = glm::vec2(0.0f)) const;
    // Moves the content by a canvas-unit delta along the enabled axes.
    void MoveContent(glm::vec2 canvasDelta);
    glm::vec2 ToAnchored(glm::vec2 canvasDelta) const;

    Ref<UiRect> content_;
    glm::vec2 velocity_{0.0f};  // canvas units per second
    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};  // anchored position at the start of the drag
    glm::vec2 previousContent_{0.0f};
    bool trackingVelocity_ = false;
};
