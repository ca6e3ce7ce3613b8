#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

class NumberController;

// The two prices of a gym level-up, coins and sweat; the digits of a currency the player lacks
// turn red.
class UnitLevelUpButton : public sb::Component {
  public:
    std::array<NumberController*, 6> numCoin{};   // ones first
    std::array<NumberController*, 6> numSweat{};  // ones first
    sb::Color redColor{1, 0.72156864f, 0.72156864f, 1};
    sb::Color whiteColor{1, 1, 1, 1};

    void Configure(const sb::Settings&) override;
    void SetCost(int costCoin, int costSweat);

  private:
    void Draw(const std::array<NumberController*, 6>& places, int price, bool lacking);
};

}  // namespace game
