#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Slider;
}

namespace game {

class NumberController;
class SimpleAnimation;

// The stamina bar and digits of the home header, and the animation that pays out the two
// points of the stamina advertisement.
class StaminaGaugeController : public sb::Component {
  public:
    static constexpr int kShownMax = 9999;

    sb::Slider* StaminaGauge = nullptr;
    NumberController* NumStamina1Con = nullptr;
    NumberController* NumStamina10Con = nullptr;
    NumberController* NumStamina100Con = nullptr;
    NumberController* NumStamina1000Con = nullptr;
    NumberController* NumStaminaMax1Con = nullptr;
    NumberController* NumStaminaMax10Con = nullptr;
    SimpleAnimation* StaminaGetAnimation = nullptr;
    sb::Event myEvent;

    void Configure(const sb::Settings&) override;
    void SetStamina(int currentStamina, int maxStamina);
    void ShowStaminaGetAnimation();

  private:
    void StaminaGet1();
    void StaminaGet2();
    static void PayPoint();
    sb::Event::Id getId_ = 0;
};

}  // namespace game
