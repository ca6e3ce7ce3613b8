#pragma once

#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace game {

// The component T on the object at `path` below `parent`, as the match screens find their parts
// when created. A missing part is logged with the screen's tag, so a scene that lacks a name
// says so.
template <class T>
T* UiPart(const sb::GameObject* parent, const char* tag, std::string_view path) {
    sb::GameObject* o = parent ? parent->Find(path) : nullptr;
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c)
        sb::log::Error(std::string(tag) + " '" + (parent ? parent->name() : std::string("?")) +
                       "' has no '" + std::string(path) + "'" + (o ? " with its component" : ""));
    return c;
}

// The object at `path` below `parent`, logged when missing.
inline sb::GameObject* UiObject(const sb::GameObject* parent, const char* tag,
                                std::string_view path) {
    sb::GameObject* o = parent ? parent->Find(path) : nullptr;
    if (!o)
        sb::log::Error(std::string(tag) + " '" + (parent ? parent->name() : std::string("?")) +
                       "' has no '" + std::string(path) + "'");
    return o;
}

}  // namespace game
