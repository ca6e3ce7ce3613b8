/*
 * Slides the timing and coin boards from x 232 to 0, then shows the judgements and, at their end
 * event, the coins. The score is copied first because the boards read it after the slide.
 */
#include "match_ui/result_score_revenge3.h"

#include "match_ui/coin_board_controller.h"
#include "match_ui/timing_board_revenge_controller.h"

namespace game {

void ResultScoreRevenge3::BindHead() {
    timingBoard = ChildComponent<TimingBoardRevengeController>("TimingBoard");
}

void ResultScoreRevenge3::ParkHead() {
    if (timingBoard) SetLocalX(timingBoard->gameObject(), 232);
    if (coinBoardController) SetLocalX(coinBoardController->gameObject(), 232);
}

void ResultScoreRevenge3::SetAndShowScore(const RevengeScoreData& rScoreData) {
    scoreData = rScoreData;
    if (timingBoard) SlideX(timingBoard->gameObject(), 0, 0);
    if (!coinBoardController) return;
    // Starts OnShow at 0.45, the later of the two slides' ends; with no coin board neither count
    // starts.
    SlideX(coinBoardController->gameObject(), 0, 0.15f)->OnComplete([this] { OnShow(); });
}

void ResultScoreRevenge3::OnShow() {
    StartBoard(
        timingBoard, [this](TimingBoardRevengeController& b) { b.SetTiming(scoreData); },
        [this] { OnSetTiming(); });
}

void ResultScoreRevenge3::OnSetTiming() {
    if (timingBoard) timingBoard->myEvent.Clear();
    ShowCoinTail(scoreData.Coin);
}

}  // namespace game
