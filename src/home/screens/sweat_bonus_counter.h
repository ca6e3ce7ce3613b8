#pragma once

#include "home/screens/sweat_counter_base.h"
#include "platform/event/event.h"

namespace game {

// Counts down the 1800 seconds until the sweat bonus is offered again, across absences.
class SweatBonusCounter : public SweatCounterBase {
  public:
    static constexpr int kWait = 1800;

    bool isEnableBonus = false;
    int sweatBonusRestTime = 0;
    sb::Event EventOnBonus;

    // The wait left after `elapsed` seconds (with fractions): 0 once the bonus is due; never
    // longer than a full wait, whatever the clock did.
    static int RestAfter(int restTime, double elapsed, bool isFirst);

    void Startup(bool isStart, bool isFirst);
    void Init(bool isFirst) override;
    void sweatBonusRestTimeDecrease();
    void OnGetBonusRestartCount();
    void UpdateData();

    void Update() override;
};

}  // namespace game
