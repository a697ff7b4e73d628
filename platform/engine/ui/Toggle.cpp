/*
 * Routes a tap and SetIsOn through one setter, which changes the value and the check graphic
 * before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.InvokeAs(this, "onValueChanged", on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowValue();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (interactable() && IsActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() { ShowValue(); }

void Toggle::ShowValue() {
    if (auto* g = graphic.Get()) g->SetEnabled(isOn_);
}
