#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class Image;
class RectTransform;
}  // namespace sb

namespace game {

class NumberController;

// The three-digit number of the ball being pitched in the challenge and revenge runs, centred
// by its length, sliding in from the left.
class BallCountRevengeController : public sb::Component {
  public:
    static constexpr int kMaxShown = 999;
    static constexpr float kSlideSeconds = 0.3f;

    sb::Image* n1 = nullptr;
    NumberController* num1C = nullptr;
    sb::Image* n10 = nullptr;
    NumberController* num10C = nullptr;
    sb::Image* n100 = nullptr;
    NumberController* num100C = nullptr;
    sb::RectTransform* rectTransform = nullptr;
    int x1 = 4;
    std::vector<int> x2{8, 0};
    std::vector<int> x3{12, 4, -4};

    void Configure(const sb::Settings&) override;

    // Three digits show at most 999; a longer run stays at 999.
    void SetNum(int value);

  private:
    sb::TweenRef slide_;
};

}  // namespace game
