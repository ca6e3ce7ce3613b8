/*
 * Enters the match interface's component types into the scene registry under the single list name
 * "match_ui". Each entry is given by its type alone, without arguments, which is why the header of
 * every listed class is included here. The calls are grouped by the part of the interface they
 * serve: the display during play, bat selection and windows, then the result screens.
 */
#include "match_ui/match_ui_components.h"

#include "match_ui/ball_count_controller.h"
#include "match_ui/ball_count_revenge_controller.h"
#include "match_ui/bat_damage_num.h"
#include "match_ui/bat_hp_gauge_controller.h"
#include "match_ui/bat_hp_gauge_controller_parallel.h"
#include "match_ui/bat_select_button_controller.h"
#include "match_ui/bat_select_controller.h"
#include "match_ui/bat_select_parallel.h"
#include "match_ui/bat_select_parallel_tab.h"
#include "match_ui/batter_select_button_controller.h"
#include "match_ui/coin_board_controller.h"
#include "match_ui/combo_controller.h"
#include "match_ui/gauge_icon_controller.h"
#include "match_ui/judge_controller.h"
#include "match_ui/lose_tips.h"
#include "match_ui/result_mission_controller.h"
#include "match_ui/result_mission_revenge_controller.h"
#include "match_ui/result_score_controller.h"
#include "match_ui/result_score_parallel.h"
#include "match_ui/result_score_revenge3.h"
#include "match_ui/result_score_revenge_controller.h"
#include "match_ui/score_revenge_controller.h"
#include "match_ui/sp_gauge_controller.h"
#include "match_ui/timing_board_controller.h"
#include "match_ui/timing_board_parallel.h"
#include "match_ui/timing_board_plus.h"
#include "match_ui/timing_board_revenge_controller.h"
#include "match_ui/timing_controller.h"
#include "match_ui/timing_icon_controller.h"
#include "match_ui/timing_number_center10.h"
#include "match_ui/timing_number_controller.h"
#include "match_ui/total_bat_cost_parallel.h"
#include "match_ui/tutorial_controller.h"
#include "match_ui/ui_controller.h"
#include "match_ui/ui_game_window_controller.h"
#include "match_ui/ui_tutorial_controller.h"
#include "match_ui/ui_tutorial_parallel.h"
#include "match_ui/window_no_more_balls.h"
#include "match_ui/window_pause_controller.h"
#include "platform/scene/registry.h"

namespace game {

// A new component needs both its include above and an Add line here. The list is a local object,
// so entries can be added through it only until this function returns.
void RegisterMatchUiComponents() {
    // The match HUD and its displays.
    sb::registry::List list("match_ui");
    list.Add<UiController>();
    list.Add<SpGaugeController>();
    list.Add<ComboController>();
    list.Add<JudgeController>();
    list.Add<TimingController>();
    list.Add<TimingIconController>();
    list.Add<GaugeIconController>();
    list.Add<BatHpGaugeController>();
    list.Add<BatHpGaugeControllerParallel>();
    list.Add<BatDamageNum>();
    list.Add<BallCountController>();
    // Variants of a display are separate types and each has its own line; registering
    // BallCountController does not cover this one.
    list.Add<BallCountRevengeController>();
    // Only the concrete panels are listed. Their shared base, ResultMissionPanel, leaves
    // OnRowsFound pure virtual, so it cannot be created by itself.
    list.Add<ResultMissionController>();
    list.Add<ResultMissionRevengeController>();
    list.Add<TutorialController>();
    list.Add<UiTutorialController>();
    list.Add<UiTutorialParallel>();
    // Bat selection and the in-match windows.
    list.Add<BatSelectButtonController>();
    list.Add<BatterSelectButtonController>();
    list.Add<BatSelectController>();
    list.Add<TotalBatCostParallel>();
    list.Add<BatSelectParallelTab>();
    list.Add<BatSelectParallel>();
    list.Add<WindowPauseController>();
    list.Add<WindowNoMoreBalls>();
    list.Add<UiGameWindowController>();
    // The result boards, score panels and lose tips.
    list.Add<CoinBoardController>();
    list.Add<ScoreRevengeController>();
    list.Add<TimingNumberController>();
    list.Add<TimingNumberCenter10>();
    list.Add<TimingBoardController>();
    list.Add<TimingBoardPlus>();
    list.Add<TimingBoardRevengeController>();
    list.Add<TimingBoardParallel>();
    list.Add<ResultScoreController>();
    list.Add<ResultScoreParallel>();
    list.Add<ResultScoreRevenge3>();
    list.Add<ResultScoreRevengeController>();
    // The card reads isR and isGym from its settings in Configure, so one registered type serves
    // both batting sides, with or without the gym row.
    list.Add<LoseTips>();
}

}  // namespace game
