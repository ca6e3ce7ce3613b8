#pragma once

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "widgets/number_controller.h"

namespace game {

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
