#include "home/screens/home_screens_components.h"

#include "home/screens/button_play_ball_controller.h"
#include "home/screens/map_bg_controller.h"
#include "home/screens/map_cloud_controller.h"
#include "home/screens/map_scroll_controller.h"
#include "home/screens/map_scroll_parallel.h"
#include "home/screens/map_stage_controller.h"
#include "home/screens/map_stand_in.h"
#include "home/screens/map_ui_controller.h"
#include "home/screens/mission_revenge_controller.h"
#include "home/screens/mission_stage_revenge3.h"
#include "home/screens/mission_star_panel.h"
#include "home/screens/on_off_change.h"
#include "home/screens/stage_detail_controller.h"
#include "home/screens/stage_detail_parallel.h"
#include "home/screens/stage_title_controller.h"
#include "home/screens/stamina_cost_controller.h"
#include "home/screens/stamina_count_controller.h"
#include "home/screens/stamina_gauge_controller.h"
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
    Register<MapStandIn>("MapStandIn");
}

}  // namespace game
