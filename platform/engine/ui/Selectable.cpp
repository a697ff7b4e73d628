/*
 * Keeps a pressed and an interactable flag and shows them as a tint and a scale. Pointer events
 * show a change at once, and Update() applies the state again each frame, which is how
 * SetInteractable() becomes visible.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

Graphic* Selectable::TargetGraphic() const {
    if (auto* g = targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press on a control that is not interactable is not recorded, so it does not shrink.
    pressed_ = interactable_;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ShowState();
}

void Selectable::Update() { ShowState(); }

void Selectable::OnDisable() {
    pressed_ = false;
    if (auto* g = TargetGraphic()) g->stateTint = Color::white;
    if (auto* rect = gameObject().GetComponent<UiRect>()) rect->feedbackScale = 1.0f;
}

void Selectable::ShowState() {
    if (auto* g = TargetGraphic()) g->stateTint = !interactable_ ? disabledTint : pressed_ ? pressedTint : Color::white;
    if (auto* rect = gameObject().GetComponent<UiRect>()) rect->feedbackScale = pressed_ ? pressedScale : 1.0f;
}
