#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

namespace game {

class NumberController;

// The reward of a mission row: coins with their amount, a raise of the stamina maximum, or the
// power-up of one bat group.
class MissionIncentiveController : public sb::Component {
  public:
    // The coin amount has six digit places.
    static constexpr int kMaxCoin = 999999;

    sb::GameObject* CoinIcon = nullptr;
    sb::GameObject* CoinNumX = nullptr;
    NumberController* CoinNum1 = nullptr;
    NumberController* CoinNum10 = nullptr;
    NumberController* CoinNum100 = nullptr;
    NumberController* CoinNum1000 = nullptr;
    NumberController* CoinNum10000 = nullptr;
    NumberController* CoinNum100000 = nullptr;
    sb::GameObject* CoinNumComma1t = nullptr;
    sb::GameObject* StaminaIcon = nullptr;
    sb::GameObject* StaminaMaxPlus = nullptr;
    sb::GameObject* StaminaMaxPlus1 = nullptr;
    sb::GameObject* Evolution1 = nullptr;
    sb::GameObject* Evolution2 = nullptr;
    sb::GameObject* Evolution3 = nullptr;

    void Configure(const sb::Settings& s) override;
    void SetIncentive(const std::string& type, int value);

  private:
    std::array<NumberController*, 6> Coins() const {
        return {CoinNum1, CoinNum10, CoinNum100, CoinNum1000, CoinNum10000, CoinNum100000};
    }
    void ShowCoin(bool shown);
    void ShowStamina(bool shown);
};

}  // namespace game
