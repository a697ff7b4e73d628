#pragma once
#include "engine/ui/PointerEventData.h"

// What a UI component does with the pointer. The UI system hands a press to the nearest handler
// of presses at or above the graphic under the pointer, and a drag or a wheel turn to the nearest
// handler of drags; a press that moves further than the drag threshold becomes a drag and never
// clicks.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData& event) { (void)event; }
    // Ends every press: released, cancelled, or turned into a drag.
    virtual void OnPointerUp(const PointerEventData& event) { (void)event; }
    // Released over the same handler it was pressed on, without dragging.
    virtual void OnPointerClick(const PointerEventData& event) { (void)event; }

    virtual void OnBeginDrag(const PointerEventData& event) { (void)event; }
    virtual void OnDrag(const PointerEventData& event) { (void)event; }
    virtual void OnEndDrag(const PointerEventData& event) { (void)event; }
    virtual void OnScroll(const PointerEventData& event) { (void)event; }
};
