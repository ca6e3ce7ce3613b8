#pragma once

#include <memory>
#include <utility>

#include "platform/event/event.h"
#include "platform/scene/object.h"

namespace sb {

// Adds a handler that removes itself when it first fires (and is dropped with its owner); the id
// it returns removes it before then.
template <class... Args, class F>
typename EventT<Args...>::Id Once(const Object* owner, EventT<Args...>& ev, F fn) {
    auto id = std::make_shared<typename EventT<Args...>::Id>(0);
    *id = ev.Add(owner, [&ev, id, fn = std::move(fn)](Args... args) {
        ev.Remove(*id);
        fn(args...);
    });
    return *id;
}

}  // namespace sb
