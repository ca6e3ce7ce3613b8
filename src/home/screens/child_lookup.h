#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace game {

// The component T on the child `child` of owner's object, found by name; null, and logged under
// `tag`, when the scene lacks it.
template <class T>
T* ChildComponent(const sb::Component& owner, const char* tag, const std::string& child) {
    sb::GameObject* o = owner.gameObject()->Find(child);
    T* t = o ? o->GetComponent<T>() : nullptr;
    if (!t) sb::log::Error(std::string(tag) + " '" + owner.name() + "' has no '" + child + "'");
    return t;
}

}  // namespace game
