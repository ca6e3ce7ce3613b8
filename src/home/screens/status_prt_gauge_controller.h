#pragma once

#include "home/screens/status_gauge_base.h"

namespace game {

// One bat's PRT gauge: the bar against the level-10 value and a single digit.
class StatusPrtGaugeController : public StatusGaugeBase {
  public:
    void SetGauge(int currentNum, int maxNum);

  protected:
    std::vector<const char*> DigitNames() const override { return {"PrtNum"}; }
    const char* Tag() const override { return "[StatusPrtGaugeController]"; }
};

}  // namespace game
