#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
}

namespace game {

// The window that asks the player to update the application. One press per showing.
class WindowUpdateController : public sb::Component {
  public:
    void Awake() override;
    void Show();

    sb::Button* ButtonUpdate = nullptr;  // child "ButtonUpdate"
    sb::Event EventUpdate;

  private:
    void OnUpdate();
};

}  // namespace game
