#pragma once

#include <optional>

#include "platform/core/math.h"

namespace sb {

class GameObject;
class Component;

// Routes the primary pointer to the controls: the topmost object under it (overlays before the
// world; within a canvas the later drawn) takes the press, canvas groups can stop it reacting or
// let the pointer through, and a release over the pressed control clicks it.
class PointerDispatcher {
  public:
    // Reads the frame's pointer state from sb::Input and raises the controls' events.
    static void Process();
    // The topmost object under a window point that takes the pointer: a UI object with a raycast
    // graphic or a control, else a world sprite with a PointerClick. Null when none.
    static GameObject* HitTest(Vec2 window);
    // The control that would react at that object (itself or an ancestor), or null.
    static Component* HandlerAt(GameObject* hit);
    static void Reset();
};

namespace ui {
// Window-pixel centre of an active object's rect (UI) or sprite (world); empty when the object is
// missing, inactive or has neither.
std::optional<Vec2> ClickPoint(GameObject* o);
}  // namespace ui

}  // namespace sb
