#pragma once

#include "home/screens/status_gauge_base.h"

namespace game {

// One bat's HP gauge: the bar and the value in digits filled from the left.
class StatusHpGaugeController : public StatusGaugeBase {
  public:
    void SetGauge(int currentNum, int maxNum);

  protected:
    std::vector<const char*> DigitNames() const override {
        return {"HpNum10000", "HpNum1000", "HpNum100", "HpNum10", "HpNum1"};
    }
    const char* Tag() const override { return "[StatusHpGaugeController]"; }
};

}  // namespace game
