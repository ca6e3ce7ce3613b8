#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace sb {

// A click callback on any object: UI objects by their rect, world objects by their sprite.
class PointerClick : public Component, public PointerHandler {
  public:
    Event onClick;
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace sb
