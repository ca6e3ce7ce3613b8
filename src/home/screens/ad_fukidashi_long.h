#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace sb

namespace game {

class NumberController;

// The wide bubble that offers the sweat bonus for a rewarded advertisement; its width follows
// the amount's digits.
class AdFukidashiLong : public sb::Component {
  public:
    static constexpr float kOffset = 15;
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kLeaveDelay = 0.3f;
    static constexpr float kLeaveSeconds = 0.5f;
    static constexpr float kLeaveDistance = 50;

    sb::RectTransform* RT = nullptr;
    sb::Image* Bg = nullptr;
    std::array<NumberController*, 6> digits{};  // n100000 first, n1 last
    sb::Button* buttonAd = nullptr;
    sb::Vec3 pos{};
    std::array<float, 6> wList = {97, 105, 113, 122, 129, 137};
    float h = 32;
    sb::Event EventOnClickAd;
    sb::Event EventEndAnimation;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;
    void ShowFukidashi(int num);
    void GetBonusAnimation();
    void HideFukidashi();
    void SetNum(int num);
    void OnClickAd();

  private:
    void Stop();
    sb::CanvasGroup* cg_ = nullptr;
    sb::TweenRef move_, fade_;
};

}  // namespace game
