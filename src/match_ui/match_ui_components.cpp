#include "match_ui/match_ui_components.h"

#include "match_ui/coin_board_controller.h"
#include "match_ui/lose_tips.h"
#include "match_ui/result_score_controller.h"
#include "match_ui/result_score_parallel.h"
#include "match_ui/result_score_revenge3.h"
#include "match_ui/result_score_revenge_controller.h"
#include "match_ui/score_revenge_controller.h"
#include "match_ui/timing_board_controller.h"
#include "match_ui/timing_board_parallel.h"
#include "match_ui/timing_board_plus.h"
#include "match_ui/timing_board_revenge_controller.h"
#include "match_ui/timing_number_center10.h"
#include "match_ui/timing_number_controller.h"
#include "platform/scene/registry.h"

namespace game {

void RegisterMatchUiComponents() {
    using sb::registry::Register;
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
