#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Image;
class PointerClick;
}  // namespace sb

namespace game {

// One batter-side button ("RightHanded", "LeftHanded"). A click while not chosen raises myEvent;
// the button never marks itself.
class BatterSelectButtonController : public sb::Component {
  public:
    sb::Image* EnableFrame = nullptr;
    sb::Image* OnFrame = nullptr;
    bool isSelected = false;
    sb::Event myEvent;
    sb::PointerClick* eventTrigger = nullptr;
    sb::Event::Id entry = 0;

    void Awake() override;

    void SetSelected();
    void SetEnable();
    void OnSelect();
    void OnPlayBall();
    void ReSetSelectButton();

  private:
    void Init();
    bool initialised_ = false;
};

}  // namespace game
