#pragma once

#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace sb {
class Image;
}

namespace game {

// The special gauge: a filled bar that slides to each new value over ten frames, and the
// overlay that plays "spFull" while it is full. A parallel gauge shows 1 at 0.66 of its bar.
class SpGaugeController : public sb::Component {
  public:
    static constexpr float kParallelLength = 0.66f;
    static constexpr int kSlideFrames = 10;

    sb::Image* SpGaugeBar = nullptr;
    sb::Image* SpGaugeAnimation = nullptr;
    bool isParallel = false;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void SetSp(float spNum, bool isPlus);
    void ShowFullAnimation();
    void SetIsParallel(bool isP) { isParallel = isP; }

  private:
    sb::Routine SpGaugePlus(float spNum, bool isPlus);
    float Length() const { return isParallel ? kParallelLength : 1.0f; }
};

}  // namespace game
