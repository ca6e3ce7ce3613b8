#include "match_ui/match_ui_components.h"

#include "match_ui/bat_select_button_controller.h"
#include "match_ui/bat_select_controller.h"
#include "match_ui/bat_select_parallel.h"
#include "match_ui/bat_select_parallel_tab.h"
#include "match_ui/batter_select_button_controller.h"
#include "match_ui/total_bat_cost_parallel.h"
#include "match_ui/ui_game_window_controller.h"
#include "match_ui/window_no_more_balls.h"
#include "match_ui/window_pause_controller.h"
#include "platform/scene/registry.h"

namespace game {

void RegisterMatchUiComponents() {
    using sb::registry::Register;
    Register<BatSelectButtonController>("BatSelectButtonController");
    Register<BatterSelectButtonController>("BatterSelectButtonController");
    Register<BatSelectController>("BatSelectController");
    Register<TotalBatCostParallel>("TotalBatCostParallel");
    Register<BatSelectParallelTab>("BatSelectParallelTab");
    Register<BatSelectParallel>("BatSelectParallel");
    Register<WindowPauseController>("WindowPauseController");
    Register<WindowNoMoreBalls>("WindowNoMoreBalls");
    Register<UiGameWindowController>("UiGameWindowController");
}

}  // namespace game
