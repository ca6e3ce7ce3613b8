#pragma once

#include <array>

#include "match_ui/result_counter.h"

namespace game {

class NumberController;

// One three-digit counter of the run judgement board (capped at 999): fades in, then counts
// up over ten frames.
class TimingNumberController : public ResultCounter {
  public:
    static constexpr int kMax = 999;
    static constexpr int kSteps = 10;

    NumberController* n1 = nullptr;
    NumberController* n10 = nullptr;
    NumberController* n100 = nullptr;

    void Configure(const sb::Settings&) override;

    void ShowCoin(int cNum);
    void SetCoin(int cNum);
    static int Digit(int n);

  private:
    void OnShow() override;
    sb::Routine PlusCoinAnimation(int coinNum);
};

}  // namespace game
