#pragma once

#include <memory>
#include <utility>

#include "platform/event/event.h"
#include "platform/scene/object.h"

namespace game {

// Adds a handler that removes itself when it first fires (and is dropped with its owner).
template <class F>
void Once(const sb::Object* owner, sb::Event& ev, F fn) {
    auto id = std::make_shared<sb::Event::Id>(0);
    *id = ev.Add(owner, [&ev, id, fn = std::move(fn)] {
        ev.Remove(*id);
        fn();
    });
}

}  // namespace game
