#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class CanvasGroup;
}

namespace game {

class NumberController;

// One two-digit counter of the parallel judgement board (capped at 99), centred on its object:
// fades in, then counts up in at most ten frames.
class TimingNumberCenter10 : public sb::Component {
  public:
    static constexpr int kMax = 99;
    static constexpr int kSteps = 10;
    static constexpr float kFade = 0.15f;
    static constexpr float kHalfSpread = 4;

    NumberController* n1 = nullptr;
    NumberController* n10 = nullptr;
    int num = 0;
    sb::Event myEvent;

    void Awake() override;

    void ShowNum(int cNum);
    void SetNum(int cNum);
    static int Digit(int n);

  private:
    void Init();
    void OnShow();
    sb::Routine PlusNumAnimation(int coinNum);
    bool initialised_ = false;
    sb::CanvasGroup* group_ = nullptr;
    sb::RoutineHandle count_;
};

}  // namespace game
