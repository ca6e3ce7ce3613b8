#include "home/screens/home_screens_components.h"

#include "home/screens/ad_fukidashi_long.h"
#include "home/screens/button_play_ball_controller.h"
#include "home/screens/button_weapon_controller.h"
#include "home/screens/count10m10s.h"
#include "home/screens/daily_reward_unit.h"
#include "home/screens/gym_ui_controller.h"
#include "home/screens/map_bg_controller.h"
#include "home/screens/map_cloud_controller.h"
#include "home/screens/map_scroll_controller.h"
#include "home/screens/map_scroll_parallel.h"
#include "home/screens/map_stage_controller.h"
#include "home/screens/map_ui_controller.h"
#include "home/screens/mission_incentive_controller.h"
#include "home/screens/mission_revenge_controller.h"
#include "home/screens/mission_scroll_controller.h"
#include "home/screens/mission_scroll_unit_controller.h"
#include "home/screens/mission_stage_revenge3.h"
#include "home/screens/mission_star_panel.h"
#include "home/screens/on_off_change.h"
#include "home/screens/stage_detail_controller.h"
#include "home/screens/stage_detail_parallel.h"
#include "home/screens/stage_title_controller.h"
#include "home/screens/stamina_cost_controller.h"
#include "home/screens/stamina_count_controller.h"
#include "home/screens/stamina_gauge_controller.h"
#include "home/screens/status_atk_gauge_controller.h"
#include "home/screens/status_cri_gauge_controller.h"
#include "home/screens/status_hp_gauge_controller.h"
#include "home/screens/status_prt_gauge_controller.h"
#include "home/screens/sweat_bonus_counter.h"
#include "home/screens/sweat_get_view.h"
#include "home/screens/sweat_make_counter.h"
#include "home/screens/unit_gym.h"
#include "home/screens/unit_hp_atk.h"
#include "home/screens/unit_level_up_button.h"
#include "home/screens/unit_time.h"
#include "home/screens/weapon_atk_unit_controller.h"
#include "home/screens/weapon_cri_unit_controller.h"
#include "home/screens/weapon_detail_controller.h"
#include "home/screens/weapon_hp_unit_controller.h"
#include "home/screens/weapon_lv_unit_controller.h"
#include "home/screens/weapon_name_controller.h"
#include "home/screens/weapon_prt_unit_controller.h"
#include "home/screens/weapon_scroll_controller.h"
#include "home/screens/weapon_ui_controller.h"
#include "home/screens/weapon_unit_controller.h"
#include "home/screens/window_daily_reward.h"
#include "home/screens/window_daily_reward_present.h"
#include "home/screens/window_mission_controller.h"
#include "platform/scene/registry.h"

namespace game {

void RegisterHomeScreensComponents() {
    sb::registry::List list("home/screens");
    list.Add<MapUiController>();
    list.Add<MapScrollController>();
    list.Add<MapScrollParallel>();
    list.Add<MapStageController>();
    list.Add<OnOffChange>();
    list.Add<StageTitleController>();
    list.Add<MapBgController>();
    list.Add<MapCloudController>();
    list.Add<StaminaCostController>();
    list.Add<StaminaCountController>();
    list.Add<StaminaGaugeController>();
    list.Add<StageDetailController>();
    list.Add<StageDetailParallel>();
    list.Add<ButtonPlayBallController>();
    list.Add<MissionStageController>();
    list.Add<MissionStageRevenge3>();
    list.Add<MissionRevengeController>();
    list.Add<WeaponUiController>();
    list.Add<WeaponScrollController>();
    list.Add<WeaponUnitController>();
    list.Add<WeaponDetailController>();
    list.Add<ButtonWeaponController>();
    list.Add<WeaponNameController>();
    list.Add<WeaponLvUnitController>();
    list.Add<WeaponHpUnitController>();
    list.Add<WeaponAtkUnitController>();
    list.Add<WeaponCriUnitController>();
    list.Add<WeaponPrtUnitController>();
    list.Add<StatusHpGaugeController>();
    list.Add<StatusAtkGaugeController>();
    list.Add<StatusCriGaugeController>();
    list.Add<StatusPrtGaugeController>();
    list.Add<GymUiController>();
    list.Add<SweatMakeCounter>();
    list.Add<SweatBonusCounter>();
    list.Add<UnitHpAtk>();
    list.Add<UnitTime>();
    list.Add<UnitGym>();
    list.Add<UnitLevelUpButton>();
    list.Add<SweatGetView>();
    list.Add<AdFukidashiLong>();
    list.Add<Count10m10s>();
    list.Add<MissionIncentiveController>();
    list.Add<MissionScrollUnitController>();
    list.Add<MissionScrollController>();
    list.Add<WindowMissionController>();
    list.Add<DailyRewardUnit>();
    list.Add<WindowDailyReward>();
    list.Add<WindowDailyRewardPresent>();
}

}  // namespace game
