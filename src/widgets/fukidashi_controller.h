#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class Button;
class CanvasGroup;
}  // namespace sb

namespace game {

// The speech bubble that offers a rewarded advertisement; the caller decides which.
class FukidashiController : public sb::Component {
  public:
    sb::Button* buttonAd = nullptr;
    sb::Vec3 pos{};
    sb::Event myEvent;

    void Configure(const sb::Settings&) override;
    void Awake() override;
    void ShowFukidashi(bool isHome);
    void HideFukidashi();

  private:
    void OnClickAd();
    void KillTweens();
    std::uint64_t clickId_ = 0;
    sb::CanvasGroup* cg_ = nullptr;
    sb::TweenRef move_, fade_;
};

}  // namespace game
