/*
 * Fills a normal match's score panel. ParkHead places the boards at x 232 or 270, SetAndShowScore
 * picks one of the two timing boards by list size and slides it and the coin board to x 0, and the
 * end of the coin slide starts the judgements. Their end event leads to the base panel's coin
 * tail.
 */
#include "match_ui/result_score_controller.h"

#include "match_ui/coin_board_controller.h"
#include "match_ui/timing_board_plus.h"

namespace game {

void ResultScoreController::BindHead() {
    timingBoardController = ChildComponent<TimingBoardController>("TimingBoard");
    timingBoardPlus = ChildComponent<TimingBoardPlus>("TimingBoardPlus");
}

void ResultScoreController::ParkHead() {
    if (timingBoardController) SetLocalX(timingBoardController->gameObject(), 232);
    if (timingBoardPlus) SetLocalX(timingBoardPlus->gameObject(), 270);
    if (coinBoardController) SetLocalX(coinBoardController->gameObject(), 232);
}

TimingBoardController* ResultScoreController::Strip() const {
    return isBallPlus ? timingBoardPlus : timingBoardController;
}

void ResultScoreController::SetAndShowScore(const std::vector<std::string>& hTimingList, int cNum,
                                            bool iWin) {
    hitTimingList = hTimingList;
    coinNum = cNum;
    isWin = iWin;
    // 20 judgements keep timingBoardController; 21 switch to timingBoardPlus.
    isBallPlus = static_cast<int>(hitTimingList.size()) > kStripIcons;
    TimingBoardController* unused = isBallPlus ? timingBoardController : timingBoardPlus;
    if (unused) unused->gameObject()->SetActive(false);
    if (TimingBoardController* strip = Strip()) {
        strip->gameObject()->SetActive(true);
        SlideX(strip->gameObject(), 0, 0);
    }
    if (!coinBoardController) return;
    // Delay 0.15 plus the 0.3 slide ends this at 0.45, after the strip's slide at 0.3, so the
    // judgements start with both boards in place.
    SlideX(coinBoardController->gameObject(), 0, 0.15f)->OnComplete([this] { OnShow(); });
}

void ResultScoreController::OnShow() {
    StartBoard(
        Strip(), [this](TimingBoardController& b) { b.SetTiming(hitTimingList, isWin); },
        [this] { OnSetTiming(); });
}

void ResultScoreController::OnSetTiming() {
    if (TimingBoardController* strip = Strip()) strip->myEvent.Clear();
    ShowCoinTail(coinNum);
}

}  // namespace game
