#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"

namespace game {

class UiController;
class UiTutorialController;
class UiTutorialParallel;

// Drives the match HUD of the fixture scene as the match controller would: a script of timed
// calls, and the pause answered like the match (the button or the back key freezes time until
// the pause window would close half a second later).
//
// Settings: {"hud","tutorial","tutorialParallel": paths,
//            "script":[{"frame":N,"call":"ShowJudge","args":["g",true]}, ...]}
class HudShowcase : public sb::Component {
  public:
    static constexpr float kPauseSeconds = 0.5f;

    void Configure(const sb::Settings& s) override;
    void Start() override;
    void Update() override;

  private:
    void Run(const nlohmann::json& entry);
    void Pause(const char* by);
    sb::Weak<sb::GameObject> hud_, tutorial_, tutorialParallel_;
    nlohmann::json script_ = nlohmann::json::array();
    UiController* ui_ = nullptr;
    int frame_ = 0;
    size_t next_ = 0;
    bool paused_ = false;
};

}  // namespace game
