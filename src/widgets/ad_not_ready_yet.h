#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class CanvasGroup;
}

namespace game {

// The "advertisement not ready" notice: fades in, holds, fades out, on unscaled time so that it
// also plays while the match is paused.
class AdNotReadyYet : public sb::Component {
  public:
    static constexpr float kFade = 0.2f;
    static constexpr float kHold = 1.0f;

    sb::CanvasGroup* cg = nullptr;
    sb::TweenRef tween;

    void Configure(const sb::Settings&) override;
    void Awake() override;
    void Show();
    void Hide();

  private:
    void FadeOut();
    bool showing_ = false;
};

}  // namespace game
