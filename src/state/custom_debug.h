#pragma once

#include "platform/scene/component.h"

namespace game {

// Sink of developer trace lines; they are never shown or stored.
class CustomDebug : public sb::Component {
  public:
    template <class T>
    static void log(const T&) {}
};

}  // namespace game
