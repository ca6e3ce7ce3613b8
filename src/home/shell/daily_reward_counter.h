#pragma once

#include "platform/scene/component.h"

namespace game {

class MapUiController;
class NextRestTime;
class WindowDailyReward;

// Counts down to the next seven-day reward on the map's waiting button and in an open calendar,
// and when local midnight passes switches the map to its claimable button and offers the next
// claim in the open calendar. The dates are read every frame, so a change of the device clock
// shows at once.
//
// Settings: {"ButtonDailyRewardWait", "WindowDailyReward", "MapUi": object paths}
class DailyRewardCounter : public sb::Component {
  public:
    sb::GameObject* buttonDailyRewardWaitObj = nullptr;
    NextRestTime* nextRestTimeButtonWait = nullptr;
    sb::GameObject* windowDailyRewardObj = nullptr;
    WindowDailyReward* windowDailyReward = nullptr;
    NextRestTime* nextRestTimeWindow = nullptr;
    sb::GameObject* MapUiObj = nullptr;
    MapUiController* mapUi = nullptr;
    bool isGotToday = false;
    bool isNotYet = false;

    void Configure(const sb::Settings& s) override;
    void Start() override;
    void Update() override { CountUpdate(); }

    void CountStart();
    void CountUpdate();
};

}  // namespace game
