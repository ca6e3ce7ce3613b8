#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "widgets/number_controller.h"

namespace game {

// The object at `path` below `owner`'s object; null, and logged as `owner`'s, when missing.
inline sb::GameObject* FindChild(const sb::Component& owner, const char* tag, const char* path) {
    sb::GameObject* o = owner.gameObject()->Find(path);
    if (!o)
        sb::log::Error(std::string(tag) + " '" + owner.name() + "' has no child '" + path + "'");
    return o;
}

// The component T of the object at `path` below `owner`'s object; null, and logged, when either
// is missing.
template <class T>
T* FindChildComponent(const sb::Component& owner, const char* tag, const char* path) {
    sb::GameObject* o = FindChild(owner, tag, path);
    T* t = o ? o->GetComponent<T>() : nullptr;
    if (o && !t)
        sb::log::Error(std::string(tag) + " '" + owner.name() + "': '" + path +
                       "' lacks its component");
    return t;
}

// Shows or hides the object of a found component; a missing one has been logged already.
inline void SetShown(const sb::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// A digit place of a number display: its NumberController and the image it sets.
inline void FindDigit(const sb::Component& owner, const char* tag, const char* child,
                      sb::Image*& image, NumberController*& digit) {
    digit = NumberController::FindPlace(owner, tag, child);
    image = digit ? digit->gameObject()->GetComponent<sb::Image>() : nullptr;
}

}  // namespace game
