#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/scene/Ref.h"

// A control that can be pressed: it tints its target graphic while pressed or not interactable,
// and shrinks a little under the finger, so a press is felt at once.
class Selectable : public Behaviour, public PointerHandler {
public:
    // The graphic that shows the state; the object's own graphic when unset.
    Ref<Graphic> targetGraphic;
    // Multiplied into the target's colour.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.55f};
    float pressedScale = 0.96f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool isPressed() const { return pressed_; }
    Graphic* TargetGraphic() const;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    void Update() override;
    void OnDisable() override;

protected:
    // Refreshes the tint and the scale from the state.
    void ShowState();

private:
    bool interactable_ = true;
    bool pressed_ = false;
};
