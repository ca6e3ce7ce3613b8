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
    using sb::registry::Register;
    Register<MapUiController>("MapUiController");
    Register<MapScrollController>("MapScrollController");
    Register<MapScrollParallel>("MapScrollParallel");
    Register<MapStageController>("MapStageController");
    Register<OnOffChange>("OnOffChange");
    Register<StageTitleController>("StageTitleController");
    Register<MapBgController>("MapBgController");
    Register<MapCloudController>("MapCloudController");
    Register<StaminaCostController>("StaminaCostController");
    Register<StaminaCountController>("StaminaCountController");
    Register<StaminaGaugeController>("StaminaGaugeController");
    Register<StageDetailController>("StageDetailController");
    Register<StageDetailParallel>("StageDetailParallel");
    Register<ButtonPlayBallController>("ButtonPlayBallController");
    Register<MissionStageController>("MissionStageController");
    Register<MissionStageRevenge3>("MissionStageRevenge3");
    Register<MissionRevengeController>("MissionRevengeController");
    Register<WeaponUiController>("WeaponUiController");
    Register<WeaponScrollController>("WeaponScrollController");
    Register<WeaponUnitController>("WeaponUnitController");
    Register<WeaponDetailController>("WeaponDetailController");
    Register<ButtonWeaponController>("ButtonWeaponController");
    Register<WeaponNameController>("WeaponNameController");
    Register<WeaponLvUnitController>("WeaponLvUnitController");
    Register<WeaponHpUnitController>("WeaponHpUnitController");
    Register<WeaponAtkUnitController>("WeaponAtkUnitController");
    Register<WeaponCriUnitController>("WeaponCriUnitController");
    Register<WeaponPrtUnitController>("WeaponPrtUnitController");
    Register<StatusHpGaugeController>("StatusHpGaugeController");
    Register<StatusAtkGaugeController>("StatusAtkGaugeController");
    Register<StatusCriGaugeController>("StatusCriGaugeController");
    Register<StatusPrtGaugeController>("StatusPrtGaugeController");
    Register<GymUiController>("GymUiController");
    Register<SweatMakeCounter>("SweatMakeCounter");
    Register<SweatBonusCounter>("SweatBonusCounter");
    Register<UnitHpAtk>("UnitHpAtk");
    Register<UnitTime>("UnitTime");
    Register<UnitGym>("UnitGym");
    Register<UnitLevelUpButton>("UnitLevelUpButton");
    Register<SweatGetView>("SweatGetView");
    Register<AdFukidashiLong>("AdFukidashiLong");
    Register<Count10m10s>("Count10m10s");
    Register<MissionIncentiveController>("MissionIncentiveController");
    Register<MissionScrollUnitController>("MissionScrollUnitController");
    Register<MissionScrollController>("MissionScrollController");
    Register<WindowMissionController>("WindowMissionController");
    Register<DailyRewardUnit>("DailyRewardUnit");
    Register<WindowDailyReward>("WindowDailyReward");
    Register<WindowDailyRewardPresent>("WindowDailyRewardPresent");
}

}  // namespace game
