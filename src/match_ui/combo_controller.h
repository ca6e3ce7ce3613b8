#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class RectTransform;
}

namespace game {

class NumberController;

// The combo counter: up to three digits whose places close up around a narrow 1, sliding in
// from the right with each new number.
class ComboController : public sb::Component {
  public:
    static constexpr int kMaxShown = 999;
    static constexpr float kSlideSeconds = 0.15f;

    NumberController* num1C = nullptr;
    NumberController* num10C = nullptr;
    NumberController* num100C = nullptr;
    sb::RectTransform* rectTransform = nullptr;
    sb::Vec3 pos100{};
    sb::Vec3 pos10{};
    std::vector<int> n10X{-47, -40};
    std::vector<int> n100X{-64, -57, -50};

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    // Three digits show at most 999; a longer combo stays at 999.
    void SetNum(int value);
    static int Digit(int num);

  private:
    sb::TweenRef slide_;
};

}  // namespace game
