#pragma once

#include "platform/scene/component.h"

namespace game {

class StaminaCostController;

// One look of the Play button (enabled or disabled) with its stamina cost digit.
class ButtonPlayBallController : public sb::Component {
  public:
    StaminaCostController* staminaCostCon = nullptr;

    void Configure(const sb::Settings&) override;
    void SetStaminaCost(int cost);
    void Show();
    void Hide();

  private:
};

}  // namespace game
