#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace game {

class GameManager;

// Recovers stamina in real time while the home scene is shown, one point per recovery period,
// and catches up from the last saved frame when the scene starts and when the app resumes.
class StaminaManager : public sb::Component {
  public:
    int nowStamina = 0;
    int staminaRestTime = 0;

    // The whole credit of an absence of `elapsed` seconds: the catch-up's arithmetic on its own.
    struct CatchUp {
        int stamina;
        int restTime;
    };
    static CatchUp Compute(int stamina, int staminaMax, int restTime, std::int64_t elapsed,
                           int period);
    // 599 s, 3 s shorter per gym time level; never below one second.
    static int RecoveryTime(int gymLvTime);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    int GetStaminaRecoveryTime() const;

    void Init();
    void StaminaRestTimeDecrease();
    void UpdateData();
    void UpdateStamina();

  private:
    GameManager* Manager() const;
    // Whole seconds since the saved lastTime; 0 when it does not parse.
    std::int64_t ElapsedSinceLastTime() const;
};

}  // namespace game
