#pragma once

#include <array>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

class NumberController;

// A count of the result screen with its thousands separators: the coins of a match, and in the
// challenge run also the best combo and the damage dealt and taken. Any whole number shows in
// full (a long run pays tens of millions). Small values appear at once; larger ones count up
// over 15 frames.
class CoinBoardController : public sb::Component {
  public:
    static constexpr int kSteps = 15;

    NumberController* n1 = nullptr;
    NumberController* n10 = nullptr;
    NumberController* n100 = nullptr;
    NumberController* n1000 = nullptr;
    NumberController* n10000 = nullptr;
    NumberController* n100000 = nullptr;
    NumberController* n1000000 = nullptr;
    NumberController* n10000000 = nullptr;
    NumberController* n100000000 = nullptr;
    NumberController* n1000000000 = nullptr;
    sb::GameObject* comma1t = nullptr;
    sb::GameObject* comma1m = nullptr;
    sb::GameObject* comma1b = nullptr;
    sb::Event myEvent;

    void Configure(const sb::Settings&) override;

    // Shows bCoin and counts up to cNum; below 15 cNum shows at once and myEvent is raised
    // inside the call, so bind before starting.
    void ShowCoin(int cNum, int bCoin);
    void SetCoin(int cNum);
    static int Digit(int n);

  private:
    sb::Routine PlusCoinAnimation(int beforeCoin, int coinNum);
    std::array<NumberController*, 10> Places() const;
    sb::GameObject* digits_ = nullptr;
    sb::RoutineHandle count_;
};

}  // namespace game
