#pragma once

#include "home/screens/status_gauge_base.h"

namespace sb {
class Image;
}

namespace game {

// One bat's CRI gauge: below 10 the value with one decimal ("2.5", or "3" for 3.0), from 10 on
// two whole digits.
class StatusCriGaugeController : public StatusGaugeBase {
  public:
    static constexpr float kMax = 99.9f;
    NumberController* num10Con = nullptr;
    NumberController* num1Con = nullptr;
    NumberController* num01Con = nullptr;
    sb::Image* numDot = nullptr;

    void Configure(const sb::Settings& s) override;
    void SetGauge(float currentNum, float maxNum);

  protected:
    std::vector<const char*> DigitNames() const override {
        return {"CriNum10", "CriNum01", "CriNum1"};
    }
    const char* Tag() const override { return "[StatusCriGaugeController]"; }
};

}  // namespace game
