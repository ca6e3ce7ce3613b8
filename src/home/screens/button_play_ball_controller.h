#pragma once

#include "platform/scene/component.h"

namespace game {

class StaminaCostController;

// One look of the Play button (enabled or disabled) with its stamina cost digit.
class ButtonPlayBallController : public sb::Component {
  public:
    StaminaCostController* staminaCostCon = nullptr;

    void Awake() override;
    void SetStaminaCost(int cost);
    void Show();
    void Hide();

  private:
    void Init();
    bool initialised_ = false;
};

}  // namespace game
