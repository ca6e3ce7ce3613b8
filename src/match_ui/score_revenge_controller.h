#pragma once

#include <array>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class GameObject;
}

namespace game {

class NumberController;

// The challenge run's score: nine places with separators after the thousands and the millions.
// Scores below 45 appear at once; larger ones count up over 45 frames.
class ScoreRevengeController : public sb::Component {
  public:
    static constexpr int kSteps = 45;

    NumberController* HighScoreNum1 = nullptr;
    NumberController* HighScoreNum10 = nullptr;
    NumberController* HighScoreNum100 = nullptr;
    sb::GameObject* HighScoreNumComma1t = nullptr;
    NumberController* HighScoreNum1t = nullptr;
    NumberController* HighScoreNum10t = nullptr;
    NumberController* HighScoreNum100t = nullptr;
    sb::GameObject* HighScoreNumComma1m = nullptr;
    NumberController* HighScoreNum1m = nullptr;
    NumberController* HighScoreNum10m = nullptr;
    NumberController* HighScoreNum100m = nullptr;
    sb::Event myEvent;

    void Configure(const sb::Settings&) override;

    // Shows 0 and counts up to score; below 45 it shows at once, raising myEvent in the call.
    void ShowScore(int score);
    void SetScore(int cNum);
    static int Digit(int n);

  private:
    sb::Routine PlusNumAnimation(int score);
    std::array<NumberController*, 9> Places() const;
    sb::RoutineHandle count_;
};

}  // namespace game
