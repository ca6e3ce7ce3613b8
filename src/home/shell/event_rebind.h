#pragma once

#include "platform/event/event.h"

namespace game {

// Makes a member function the event's one listener.
template <class C, class F>
void Rebind(sb::Event& e, C* self, F fn) {
    e.Clear();
    e.Add(self, [self, fn] { (self->*fn)(); });
}

}  // namespace game
