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

void RegisterMatchUiComponents() {
    // The match HUD and its displays.
    sb::registry::Register<UiController>("UiController");
    sb::registry::Register<SpGaugeController>("SpGaugeController");
    sb::registry::Register<ComboController>("ComboController");
    sb::registry::Register<JudgeController>("JudgeController");
    sb::registry::Register<TimingController>("TimingController");
    sb::registry::Register<TimingIconController>("TimingIconController");
    sb::registry::Register<GaugeIconController>("GaugeIconController");
    sb::registry::Register<BatHpGaugeController>("BatHpGaugeController");
    sb::registry::Register<BatHpGaugeControllerParallel>("BatHpGaugeControllerParallel");
    sb::registry::Register<BatDamageNum>("BatDamageNum");
    sb::registry::Register<BallCountController>("BallCountController");
    sb::registry::Register<BallCountRevengeController>("BallCountRevengeController");
    sb::registry::Register<ResultMissionController>("ResultMissionController");
    sb::registry::Register<ResultMissionRevengeController>("ResultMissionRevengeController");
    sb::registry::Register<TutorialController>("TutorialController");
    sb::registry::Register<UiTutorialController>("UiTutorialController");
    sb::registry::Register<UiTutorialParallel>("UiTutorialParallel");
    using sb::registry::Register;
    // The match HUD and its displays.
    Register<UiController>("UiController");
    Register<SpGaugeController>("SpGaugeController");
    Register<ComboController>("ComboController");
    Register<JudgeController>("JudgeController");
    Register<TimingController>("TimingController");
    Register<TimingIconController>("TimingIconController");
    Register<GaugeIconController>("GaugeIconController");
    Register<BatHpGaugeController>("BatHpGaugeController");
    Register<BatHpGaugeControllerParallel>("BatHpGaugeControllerParallel");
    Register<BatDamageNum>("BatDamageNum");
    Register<BallCountController>("BallCountController");
    Register<BallCountRevengeController>("BallCountRevengeController");
    Register<ResultMissionController>("ResultMissionController");
    Register<ResultMissionRevengeController>("ResultMissionRevengeController");
    Register<TutorialController>("TutorialController");
    Register<UiTutorialController>("UiTutorialController");
    Register<UiTutorialParallel>("UiTutorialParallel");
    // Bat selection and the in-match windows.
    Register<BatSelectButtonController>("BatSelectButtonController");
    Register<BatterSelectButtonController>("BatterSelectButtonController");
    Register<BatSelectController>("BatSelectController");
    Register<TotalBatCostParallel>("TotalBatCostParallel");
    Register<BatSelectParallelTab>("BatSelectParallelTab");
    Register<BatSelectParallel>("BatSelectParallel");
    Register<WindowPauseController>("WindowPauseController");
    Register<WindowNoMoreBalls>("WindowNoMoreBalls");
    Register<UiGameWindowController>("UiGameWindowController");
    // The result boards, score panels and lose tips.
    sb::registry::Register<CoinBoardController>("CoinBoardController");
    sb::registry::Register<ScoreRevengeController>("ScoreRevengeController");
    sb::registry::Register<TimingNumberController>("TimingNumberController");
    sb::registry::Register<TimingNumberCenter10>("TimingNumberCenter10");
    sb::registry::Register<TimingBoardController>("TimingBoardController");
    sb::registry::Register<TimingBoardPlus>("TimingBoardPlus");
    sb::registry::Register<TimingBoardRevengeController>("TimingBoardRevengeController");
    sb::registry::Register<TimingBoardParallel>("TimingBoardParallel");
    sb::registry::Register<ResultScoreController>("ResultScoreController");
    sb::registry::Register<ResultScoreParallel>("ResultScoreParallel");
    sb::registry::Register<ResultScoreRevenge3>("ResultScoreRevenge3");
    sb::registry::Register<ResultScoreRevengeController>("ResultScoreRevengeController");
    sb::registry::Register<LoseTips>("LoseTips");
    Register<CoinBoardController>("CoinBoardController");
    Register<ScoreRevengeController>("ScoreRevengeController");
    Register<TimingNumberController>("TimingNumberController");
    Register<TimingNumberCenter10>("TimingNumberCenter10");
    Register<TimingBoardController>("TimingBoardController");
    Register<TimingBoardPlus>("TimingBoardPlus");
    Register<TimingBoardRevengeController>("TimingBoardRevengeController");
    Register<TimingBoardParallel>("TimingBoardParallel");
    Register<ResultScoreController>("ResultScoreController");
    Register<ResultScoreParallel>("ResultScoreParallel");
    Register<ResultScoreRevenge3>("ResultScoreRevenge3");
    Register<ResultScoreRevengeController>("ResultScoreRevengeController");
    Register<LoseTips>("LoseTips");
}

}  // namespace game
