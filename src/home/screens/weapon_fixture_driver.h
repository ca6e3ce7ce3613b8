#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"

namespace game {

class CoinViewController;
class WeaponUiController;

// Stands in for the home shell on the bat screen's fixture scene: opens the screen on a chosen
// saved state, pays and stores the player's choices through the game manager, and redraws.
//
// Settings: {"screen": path of the WeaponUiController, "coinView": path, "seed": {saved keys}}
class WeaponFixtureDriver : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;

    void OnBatSelect();
    void OnBatBuy();
    void OnBatLevelUp();
    void OnBatEvolution();
    void OnBatEvolution2();

  private:
    sb::Routine Open();
    void ShowCoins();
    sb::Weak<sb::GameObject> screen_, coinView_;
    nlohmann::json seed_;
    WeaponUiController* ui_ = nullptr;
};

}  // namespace game
