#pragma once

#include "match_ui/result_counter.h"

namespace game {

class NumberController;

// One two-digit counter of the parallel judgement board (capped at 99), centred on its object:
// fades in, then counts up in at most ten frames.
class TimingNumberCenter10 : public ResultCounter {
  public:
    static constexpr int kMax = 99;
    static constexpr int kSteps = 10;
    static constexpr float kHalfSpread = 4;

    NumberController* n1 = nullptr;
    NumberController* n10 = nullptr;

    void Configure(const sb::Settings&) override;

    void ShowNum(int cNum);
    void SetNum(int cNum);
    static int Digit(int n);

  private:
    void OnShow() override;
    sb::Routine PlusNumAnimation(int coinNum);
};

}  // namespace game
