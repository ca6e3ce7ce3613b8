#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class CanvasGroup;
}

namespace game {

class NumberController;

// The "+N" that rises over the sweat total after each production.
class SweatGetView : public sb::Component {
  public:
    static constexpr float kRise = 40;
    static constexpr float kRiseSeconds = 2.5f;
    static constexpr float kFade = 0.3f;
    static constexpr float kFadeOutDelay = 2.2f;

    NumberController* Num1 = nullptr;
    NumberController* Num10 = nullptr;
    NumberController* Num100 = nullptr;
    // Left of the sweat plate, clear of the title while it rises.
    sb::Vec3 pos1{-117, 140, 0};
    sb::Vec3 pos10{-120, 140, 0};
    sb::Vec3 pos100{-123.5f, 140, 0};
    sb::TweenRef tw1, tw2, tw3;

    void Configure(const sb::Settings&) override;
    void Awake() override;
    void Show(int num);
    void OnHide();

  private:
    void Stop();
    sb::CanvasGroup* cg_ = nullptr;
};

}  // namespace game
