#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class Image;
}

namespace game {

// The FAST/SLOW sign of a good or great hit: fades in, holds and fades out on scaled time, then
// hides itself.
//
// Settings: {"fast","slow": sprite addresses}
class TimingController : public sb::Component {
  public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kInDelay = 0.1f;
    static constexpr float kHoldSeconds = 0.75f;

    std::string fast = "match_ui/hud/timing_fast";
    std::string slow = "match_ui/hud/timing_slow";
    sb::Image* image = nullptr;
    sb::TweenRef tween;

    void Configure(const sb::Settings& s) override;
    void OnSubtreeConfigured() override;

    void Show(bool isFast);
    void Hide();
    void StopAnime();

  private:
    void OnShow();
};

}  // namespace game
