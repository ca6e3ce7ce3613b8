#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class Image;
class RectTransform;
}  // namespace sb

namespace game {

class NumberController;

// The two-digit number of the ball being pitched in matches with a ball limit, with the mark
// of that limit (20, or 40 in the parallel world; 25 and 48 after the extra balls).
class BallCountController : public sb::Component {
  public:
    static constexpr int kMaxShown = 99;
    static constexpr float kSlideSeconds = 0.3f;

    sb::Image* n1 = nullptr;
    NumberController* num1C = nullptr;
    sb::Image* n10 = nullptr;
    NumberController* num10C = nullptr;
    sb::RectTransform* rectTransform = nullptr;
    sb::Image* MaxCountNum = nullptr;
    sb::Image* MaxCountNumParallel = nullptr;
    sb::Image* MaxCountNumPlus = nullptr;
    sb::Image* MaxCountNumParallelPlus = nullptr;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void Init(bool isParallel);
    // Two digits show at most 99; a higher number stays at 99.
    void SetNum(int value);
    void MaxCountPlus(bool isParallel);

  private:
    sb::TweenRef slide_;
};

}  // namespace game
