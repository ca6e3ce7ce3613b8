#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"

namespace game {

class GymUiController;

// Stands in for the home shell on the gym's fixture scene: opens the gym on a chosen saved
// state, shows the information window when the gym asks for it (the first start follows its
// closing on the first visit), refreshes the coins after a level-up, and lets the player leave
// for another screen and come back.
//
// Settings: {"screen": path of the GymUiController, "coinView": path, "window": path of the
//            information window (with "ButtonClose"), "away": path of the other screen (with
//            "ButtonReturn"), "leave": path of the button that leaves, "seed": {saved keys}}
class GymFixtureDriver : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;

    void GymOnLevelUp();
    void GymOpenWindow();
    void GymCloseWindow();
    void Leave();
    void Return();

  private:
    sb::Routine Open();
    void ShowGym();
    void ShowCoins();
    sb::GameObject* Part(const sb::Weak<sb::GameObject>& w, const char* child) const;
    sb::Weak<sb::GameObject> screen_, coinView_, window_, away_, leave_;
    nlohmann::json seed_;
    GymUiController* gym_ = nullptr;
};

}  // namespace game
