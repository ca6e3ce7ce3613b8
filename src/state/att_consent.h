#pragma once

#include "platform/scene/component.h"

namespace game {

// Placeholder for the tracking-consent prompt; asks nothing on these platforms.
class AttConsent : public sb::Component {
  public:
    void Awake() override {}
};

}  // namespace game
