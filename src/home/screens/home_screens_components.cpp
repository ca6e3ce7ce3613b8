#include "home/screens/home_screens_components.h"

#include "home/screens/daily_reward_unit.h"
#include "home/screens/mission_incentive_controller.h"
#include "home/screens/mission_scroll_controller.h"
#include "home/screens/mission_scroll_unit_controller.h"
#include "home/screens/window_daily_reward.h"
#include "home/screens/window_daily_reward_present.h"
#include "home/screens/window_mission_controller.h"
#include "platform/scene/registry.h"

namespace game {

void RegisterHomeScreensComponents() {
    sb::registry::Register<MissionIncentiveController>("MissionIncentiveController");
    sb::registry::Register<MissionScrollUnitController>("MissionScrollUnitController");
    sb::registry::Register<MissionScrollController>("MissionScrollController");
    sb::registry::Register<WindowMissionController>("WindowMissionController");
    sb::registry::Register<DailyRewardUnit>("DailyRewardUnit");
    sb::registry::Register<WindowDailyReward>("WindowDailyReward");
    sb::registry::Register<WindowDailyRewardPresent>("WindowDailyRewardPresent");
}

}  // namespace game
