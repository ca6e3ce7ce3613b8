#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace sb {
class Slider;
}

namespace game {

class NumberController;

// What the four stat gauges of the bat detail share: the bar (a slider on the gauge's own
// object) and the digit places found by name among its children.
class StatusGaugeBase : public sb::Component {
  public:
    sb::Slider* gauge = nullptr;

    void Configure(const sb::Settings&) override;

  protected:
    // Child names of the digit places, left to right.
    virtual std::vector<const char*> DigitNames() const = 0;
    virtual const char* Tag() const = 0;
    // The bar shows current against max; with raiseMax a value above max fills it to the end.
    void SetBar(float current, float max, bool raiseMax);
    std::vector<NumberController*> digits_;

  private:
};

}  // namespace game
