#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
}

namespace game {

// A two-state switch made of two buttons, one shown per state. Each shown button answers one
// tap per SetToggle.
class OnOffToggleController : public sb::Component {
  public:
    sb::Button* ToggleOn = nullptr;
    sb::Button* ToggleOff = nullptr;
    sb::Event EventOn;
    sb::Event EventOff;

    void Configure(const sb::Settings&) override;
    void SetToggle(bool isOn);

  private:
};

}  // namespace game
