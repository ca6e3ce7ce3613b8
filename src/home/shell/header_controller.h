#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

class CoinViewController;
class StaminaCountController;
class StaminaGaugeController;

// The home header: the stamina gauge, its recovery countdown and the coins.
class HeaderController : public sb::Component {
  public:
    StaminaGaugeController* staminaGaugeController = nullptr;
    StaminaCountController* staminaCountController = nullptr;
    CoinViewController* coinViewController = nullptr;
    sb::Event myEvent;  // the stamina-gain animation has ended

    void Configure(const sb::Settings&) override;

    void SetStamina(int currentStamina, int maxStamina);
    void SetStaminaRecoveryTime(int sec, bool isStaminaMax);
    void SetCoin(int cNum);
    void ShowStaminaGetAnimation();
    void OnShowStaminaGetAnimation();

  private:
    sb::Event::Id gainId_ = 0;
};

}  // namespace game
