#pragma once

#include <array>

#include "platform/scene/component.h"

namespace game {

class NumberController;

// An eight-place count: coins in the home header, sweat in the gym.
class CoinViewController : public sb::Component {
  public:
    static constexpr int kMax = 99999999;

    NumberController* n1 = nullptr;
    NumberController* n10 = nullptr;
    NumberController* n100 = nullptr;
    NumberController* n1000 = nullptr;
    NumberController* n10000 = nullptr;
    NumberController* n100000 = nullptr;
    NumberController* n1000000 = nullptr;
    NumberController* n10000000 = nullptr;

    void Configure(const sb::Settings&) override;
    void SetCoin(int cNum);

  private:
    // Ones first.
    std::array<NumberController*, 8> Places() const;
};

}  // namespace game
