#pragma once

#include "platform/scene/component.h"

namespace game {

// One day cell of the seven-day calendar: claimed, today's or a later day.
class DailyRewardUnit : public sb::Component {
  public:
    sb::GameObject* FrameYet = nullptr;
    sb::GameObject* FrameGot = nullptr;
    sb::GameObject* FrameToday = nullptr;
    sb::GameObject* ItemFrameAlpha = nullptr;
    sb::GameObject* DayNum = nullptr;
    sb::GameObject* DayNumToday = nullptr;
    sb::GameObject* Check = nullptr;
    sb::GameObject* TodayAnime = nullptr;

    void Configure(const sb::Settings& s) override;
    // A cell that is claimed and today's at once looks claimed.
    void SetDailyRewardUnit(bool isGot, bool isToday);
};

}  // namespace game
