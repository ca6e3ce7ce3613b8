/*
 * Slides the timing board back to its laid-out x and the coin board to x 0, then fills the first
 * and, when it reports its end, starts the coin tail. ParkHead must run first because it saves the
 * x the timing board returns to.
 */
#include "match_ui/result_score_parallel.h"

#include "match_ui/coin_board_controller.h"
#include "match_ui/timing_board_parallel.h"

namespace game {

void ResultScoreParallel::BindHead() {
    timingBoard = ChildComponent<TimingBoardParallel>("TimingBoard");
}

void ResultScoreParallel::ParkHead() {
    if (timingBoard) {
        tPos = timingBoard->transform().localPosition;
        SetLocalX(timingBoard->gameObject(), 256);
    }
    if (coinBoardController) {
        cPos = coinBoardController->transform().localPosition;
        SetLocalX(coinBoardController->gameObject(), 232);
    }
}

void ResultScoreParallel::SetAndShowScore(const ParallelScoreData& rScoreData) {
    scoreData = rScoreData;
    if (timingBoard) SlideX(timingBoard->gameObject(), tPos.x, 0.15f);
    if (!coinBoardController) return;
    // Ends at 0.6, after the timing board's 0.45, so counting starts with both boards in place.
    SlideX(coinBoardController->gameObject(), 0, 0.3f)->OnComplete([this] { OnShow(); });
}

void ResultScoreParallel::OnShow() {
    const ParallelScoreData& d = scoreData;
    // The start lambda runs inside this StartBoard call, so its reference to scoreData is not
    // kept.
    StartBoard(
        timingBoard,
        [&d](TimingBoardParallel& b) {
            b.SetTiming(d.SR, d.SL, d.PR, d.PL, d.G1R, d.G1L, d.G2R, d.G2L, d.BR, d.BL);
        },
        [this] { OnSetTiming(); });
}

void ResultScoreParallel::OnSetTiming() {
    if (timingBoard) timingBoard->myEvent.Clear();
    ShowCoinTail(scoreData.Coin);
}

}  // namespace game
