#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace sb {
struct SceneLoad;
}

namespace game {

class MapBgController;
class MapUiController;
class StaminaCountController;
class StaminaGaugeController;

// Drives the map screen until the home scene has its controller: opens the map of the current
// world (with the unlock of a newly opened stage), stores the player's choices through the
// game-wide manager, switches worlds, keeps the stamina display current and, on Play, loads the
// match.
//
// Settings: {"map":"path", "bg":"path", "staminaGauge":"path", "staminaCount":"path"}
class MapStandIn : public sb::Component {
  public:
    static constexpr float kMatchHold = 1.5f;

    MapUiController* mapUi = nullptr;
    MapBgController* bg = nullptr;
    StaminaGaugeController* staminaGauge = nullptr;
    StaminaCountController* staminaCount = nullptr;

    void Configure(const sb::Settings& s) override;
    void Start() override;
    void Update() override;

  private:
    void OpenMap();
    void OnStageSelect();
    void OnDifficultySelect();
    void OnPlayBall();
    void OnParallel();
    sb::Routine LoadMatch();
    bool playing_ = false;
};

}  // namespace game
