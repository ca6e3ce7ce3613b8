#pragma once

#include "home/screens/status_gauge_base.h"

namespace game {

// One bat's ATK gauge: the bar and the value in digits filled from the left.
class StatusAtkGaugeController : public StatusGaugeBase {
  public:
    void SetGauge(int currentNum, int maxNum);

  protected:
    std::vector<const char*> DigitNames() const override {
        return {"AtkNum100", "AtkNum10", "AtkNum1"};
    }
    const char* Tag() const override { return "[StatusAtkGaugeController]"; }
};

}  // namespace game
