/*
 * Taps and Press share one path, ignored while disabled.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!interactable() || !IsActiveAndEnabled()) return;
    onClick.InvokeAs(this, "onClick");
}
