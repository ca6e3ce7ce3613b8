#pragma once

#include <array>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class CanvasGroup;
}

namespace game {

class NumberController;

// One three-digit counter of the run judgement board (capped at 999): fades in, then counts
// up over ten frames.
class TimingNumberController : public sb::Component {
  public:
    static constexpr int kMax = 999;
    static constexpr int kSteps = 10;
    static constexpr float kFade = 0.15f;

    NumberController* n1 = nullptr;
    NumberController* n10 = nullptr;
    NumberController* n100 = nullptr;
    int num = 0;
    sb::Event myEvent;

    void Awake() override;

    void ShowCoin(int cNum);
    void SetCoin(int cNum);
    static int Digit(int n);

  private:
    void Init();
    void OnShow();
    sb::Routine PlusCoinAnimation(int coinNum);
    bool initialised_ = false;
    sb::CanvasGroup* group_ = nullptr;
    sb::RoutineHandle count_;
};

}  // namespace game
