/*
 * Moves the content rect by changing its anchoredPosition, from drags and wheel turns as they
 * arrive and from a glide or a spring in Update(). Each of these asks BoundsOffset() how far the
 * content is out of bounds and lets the movement mode decide what to do about it. While a drag
 * lasts, Update() only measures the content's speed in velocity_; after OnEndDrag() it spends that
 * speed as the glide. Bounds and speeds are in canvas units, and ToAnchored() converts them just
 * before they reach the content.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/base/Time.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"

#include <cmath>
#include <limits>

namespace {
// How far content dragged past an end follows the finger: less and less, never beyond the view.
float Rubber(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result nears viewSize without reaching it and keeps the sign of overStretch. In a view
    // of 100, a pull of 100 shows as about 35.5, since 1 - 1 / 1.55 is about 0.355.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target, as a glide back into place.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x). For any x from 0 up it stays between 0 and 1, so a long frame cannot
    // make the spring grow.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target: stop on it, so the content does not swing out to the other
    // side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}
}  // namespace

void ScrollView::SetContent(Ref<UiRect> content) {
    content_ = std::move(content);
    velocity_ = glm::vec2(0.0f);
    // The start position kept for a drag belongs to the old content, so a drag under way must not
    // carry on with the new one.
    dragging_ = false;
    trackingVelocity_ = false;
}

UiRect* ScrollView::Viewport() const {
    if (auto* v = viewport.Get()) return v;
    return gameObject().GetComponent<UiRect>();
}

bool ScrollView::EnsureLaidOut() const {
    UiRect* c = content_.Get();
    UiRect* view = Viewport();
    UiRoot* root = gameObject().GetComponentInParent<UiRoot>();
    if (!c || !view || !root) return false;
    // A root still at pass 0 does not count, or rects that also stand at 0 would pass as laid out.
    auto current = [&] { return root->layoutPass() != 0 && c->layoutPass() == root->layoutPass() &&
                                view->layoutPass() == root->layoutPass(); };
    if (current()) return true;
    UiLayout::Refresh(*root);
    return current();
}

glm::vec2 ScrollView::ToAnchored(glm::vec2 canvasDelta) const {
    UiRect* c = content_.Get();
    glm::vec2 scale = c ? c->parentCanvasScale() : glm::vec2(1.0f);
    // An axis scaled to zero yields no movement instead of a division by zero.
    return {scale.x != 0 ? canvasDelta.x / scale.x : 0.0f, scale.y != 0 ? canvasDelta.y / scale.y : 0.0f};
}

UiArea ScrollView::ContentArea() const {
    UiRect* c = content_.Get();
    UiArea area = c->canvasArea();
    // canvasArea() dates from the last layout pass, so the shift made since is added: 10 anchored
    // units under a parent scale of 2 move the area by 20.
    glm::vec2 moved = (c->anchoredPosition - c->layoutAnchoredPosition()) * c->parentCanvasScale();
    return {area.min + moved, area.max + moved};
}

glm::vec2 ScrollView::BoundsOffset(glm::vec2 extraMove) const {
    UiRect* view = Viewport();
    if (!content_ || !view) return glm::vec2(0.0f);
    UiArea c = ContentArea(), v = view->canvasArea();
    c.min += extraMove, c.max += extraMove;
    glm::vec2 offset(0.0f);
    if (horizontal) {
        if (c.width() <= v.width()) offset.x = v.min.x - c.min.x;  // a short row sits at the start
        else if (c.min.x > v.min.x) offset.x = v.min.x - c.min.x;
        else if (c.max.x < v.max.x) offset.x = v.max.x - c.max.x;
    }
    // y runs up, so the top is max. For a list taller than the view, a top at 90 under a view top
    // of 100 gives +10; a top at 150 with the bottom still below the view gives 0.
    if (vertical) {
        if (c.height() <= v.height()) offset.y = v.max.y - c.max.y;  // a short list sits at the top
        else if (c.max.y < v.max.y) offset.y = v.max.y - c.max.y;
        else if (c.min.y > v.min.y) offset.y = v.min.y - c.min.y;
    }
    return offset;
}

void ScrollView::MoveContent(glm::vec2 canvasDelta) {
    UiRect* c = content_.Get();
    if (!c) return;
    if (!horizontal) canvasDelta.x = 0.0f;
    if (!vertical) canvasDelta.y = 0.0f;
    c->anchoredPosition += ToAnchored(canvasDelta);
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    if (!content_) return;
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    dragStartPointer_ = event.position;
    dragStartContent_ = content_->anchoredPosition;
    previousContent_ = ContentArea().max;
    trackingVelocity_ = true;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    UiRect* c = content_.Get();
    if (!dragging_ || !c) return;
    glm::vec2 pointerDelta = event.position - dragStartPointer_;
    if (!horizontal) pointerDelta.x = 0.0f;
    if (!vertical) pointerDelta.y = 0.0f;
    // Worked out from the start of the drag, not added up event by event, so the pull-back applied
    // below does not pile up.
    c->anchoredPosition = dragStartContent_ + ToAnchored(pointerDelta);
    glm::vec2 offset = BoundsOffset();
    if (movement == Movement::Clamped) {
        MoveContent(offset);
    } else if (movement == Movement::Elastic && offset != glm::vec2(0.0f)) {
        UiArea v = Viewport()->canvasArea();
        // The offset would bring the content right back to its end, and Rubber() returns part of
        // the stretch. With a view 100 high and an offset of -100, the correction is about -64.5,
        // which leaves 35.5 showing past the end.
        glm::vec2 correction(offset.x ? offset.x + Rubber(-offset.x, v.width()) : 0.0f,
                             offset.y ? offset.y + Rubber(-offset.y, v.height()) : 0.0f);
        MoveContent(correction);
    }
}

// velocity_ is left as it is: Update() turns it into the glide.
void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEventData& event) {
    if (!content_) return;
    glm::vec2 delta = event.scrollDelta;
    // A wheel that only turns one way scrolls whichever axis the view has.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    // Turning the wheel away from the player brings earlier rows into view.
    MoveContent(glm::vec2(-delta.x, -delta.y) * scrollSensitivity);
    velocity_ = glm::vec2(0.0f);
    // The wheel does not stretch the content past its ends, in Elastic mode either.
    if (movement != Movement::Unrestricted) MoveContent(BoundsOffset());
}

void ScrollView::Update() {
    UiRect* c = content_.Get();
    float dt = Time::deltaTime;
    // A frame with no elapsed time stops here, as dt divides the movement further down.
    if (!c || dt <= 0.0f || !EnsureLaidOut()) return;
    if (!dragging_) {
        glm::vec2 offset = BoundsOffset();
        glm::vec2 move(0.0f);
        for (int axis = 0; axis < 2; ++axis) {
            bool enabledAxis = axis == 0 ? horizontal : vertical;
            if (!enabledAxis) {
                velocity_[axis] = 0.0f;
                continue;
            }
            if (movement == Movement::Elastic && offset[axis] != 0.0f) {
                float v = velocity_[axis];
                // The spring runs from 0 to the offset, so its result is the move for this frame.
                move[axis] = SmoothDamp(0.0f, offset[axis], v, elasticity, dt);
                velocity_[axis] = std::abs(v) < 1.0f ? 0.0f : v;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of the frame rate: at
                // 0.135, a speed of 1000 is down to 135 after one second, whether in 30 frames or
                // 60.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                move[axis] = velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (move != glm::vec2(0.0f)) MoveContent(move);
        if (movement == Movement::Clamped) {
            // Measured again because the glide has just moved the content; hitting an end stops
            // the speed on both axes.
            glm::vec2 back = BoundsOffset();
            if (back != glm::vec2(0.0f)) {
                MoveContent(back);
                velocity_ = glm::vec2(0.0f);
            }
        }
    }
    glm::vec2 now = ContentArea().max;
    if (dragging_ && inertia && trackingVelocity_) {
        // Blended over several frames so that one jerky frame does not decide the flick: at a dt
        // of 0.02 the fresh speed counts for a fifth. A finger that rests before letting go makes
        // the speed fade.
        glm::vec2 fresh = (now - previousContent_) / dt;
        velocity_ = glm::mix(velocity_, fresh, std::min(1.0f, dt * 10.0f));
    }
    previousContent_ = now;
    trackingVelocity_ = true;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}
