#pragma once
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

// An on/off switch: a tap flips it; the check graphic shows only while it is on.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    // Runs when the value changes through a tap or SetIsOn, with the new value.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Changes the value and its look, telling no one: for code that shows a stored value.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& event) override;
    void OnEnable() override;

private:
    void ShowValue();
    bool isOn_ = true;
};
