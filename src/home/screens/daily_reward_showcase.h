#pragma once

#include "platform/scene/component.h"

namespace game {

class NextRestTime;
class WindowDailyReward;
class WindowDailyRewardPresent;

// Opens the seven-day calendar on a chosen day as the window manager would and answers it as
// the grants would: a claim (normal or doubled) is counted and traced, the present window opens
// over the calendar and the calendar is drawn again; the countdown runs to the saved next date.
//
// Settings: {"calendar": path, "present": path, "presentRoot": path (the present's backdrop),
//            "day": 1..7 (today's), "got": false (today's already claimed)}
class DailyRewardShowcase : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;
    void Update() override;

  private:
    void Grant(bool isX2);
    sb::Weak<sb::GameObject> calendarObj_, presentObj_, presentRoot_;
    WindowDailyReward* calendar_ = nullptr;
    WindowDailyRewardPresent* present_ = nullptr;
    NextRestTime* countdown_ = nullptr;
    int day_ = 1;
    bool got_ = false;
    bool dateLogged_ = false;
};

}  // namespace game
