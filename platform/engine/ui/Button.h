#pragma once
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

// A control that does something when tapped.
class Button : public Selectable {
public:
    // Runs on a tap while the button is interactable.
    Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
    // Acts as a tap would (tests, keyboard shortcuts).
    void Press();
};
