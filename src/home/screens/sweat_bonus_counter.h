#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

// Counts down the 1800 seconds until the sweat bonus is offered again, across absences.
class SweatBonusCounter : public sb::Component {
  public:
    static constexpr int kWait = 1800;

    bool isEnableBonus = false;
    int sweatBonusRestTime = 0;
    sb::Event EventOnBonus;

    // The wait left after `elapsed` seconds (with fractions): 0 once the bonus is due; never
    // longer than a full wait, whatever the clock did.
    static int RestAfter(int restTime, double elapsed, bool isFirst);

    void Startup(bool isStart, bool isFirst);
    void Init(bool isFirst);
    void sweatBonusRestTimeDecrease();
    void OnGetBonusRestartCount();
    void UpdateData();

    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

  private:
    bool caughtUp_ = false;
};

}  // namespace game
