#pragma once

#include "platform/core/math.h"

namespace sb {

// The pointer as a control sees it (window pixels).
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the last drag step
};

// A component that reacts to the pointer. The dispatcher gives a press to the first handler at
// or above the topmost object under the pointer; a release over the same handler is a click.
// Dragging beyond a few pixels goes to the first handler above that wants drags and cancels the
// click.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool IsInteractable() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual bool WantsDrag() const { return false; }
    virtual bool DragsAtOnce() const { return false; }  // no threshold (sliders)
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace sb
