/*
 * Plays the challenge run's result as a chain of boards: judgements, combo, two damage counts,
 * score, an optional stamp, coins. ParkHead saves the laid-out places that SetAndShowScore later
 * slides the boards back to. Each board's end handler clears its listener and starts the next
 * step, and StartBoard skips a missing board, so the chain goes on. The coin board is the
 * exception: its slide starts the chain, so without it nothing is counted.
 */
#include "match_ui/result_score_revenge_controller.h"

#include "audio/sound_data.h"
#include "match_ui/coin_board_controller.h"
#include "match_ui/result_se.h"
#include "match_ui/score_revenge_controller.h"
#include "match_ui/timing_board_revenge_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
// Returns the place from before the move, so ParkHead can save and park in one step; a null object
// gives a zero vector, which has no effect because SlideX also skips null.
sb::Vec3 Park(sb::GameObject* o, float x) {
    if (!o) return {};
    const sb::Vec3 design = o->transform().localPosition;
    o->transform().localPosition.x = x;
    return design;
}
sb::GameObject* ObjectOf(sb::Component* c) {
    return c ? c->gameObject() : nullptr;
}
}  // namespace

void ResultScoreRevengeController::BindHead() {
    timingBoard = ChildComponent<TimingBoardRevengeController>("TimingBoard");
    MaxCombo = ChildComponent<CoinBoardController>("MaxCombo");
    UfoDamage = ChildComponent<CoinBoardController>("UfoDamage");
    BatDamage = ChildComponent<CoinBoardController>("BatDamage");
    ScoreBoard = ChildComponent<ScoreRevengeController>("ScoreBoard");
    HighScore = ChildComponent<sb::Image>("HighScore");
    Line = ChildComponent<sb::Image>("LineCoin");
}

void ResultScoreRevengeController::ParkHead() {
    // Hidden here and shown again only by OnSetScore for an updated score.
    if (HighScore) HighScore->gameObject()->SetActive(false);
    tPos = Park(ObjectOf(timingBoard), 256);
    mPos = Park(ObjectOf(MaxCombo), 305);
    uPos = Park(ObjectOf(UfoDamage), 305);
    bPos = Park(ObjectOf(BatDamage), 305);
    sPos = Park(ObjectOf(ScoreBoard), 242);
    lPos = Park(ObjectOf(Line), 256);
    cPos = Park(ObjectOf(coinBoardController), 232);
}

void ResultScoreRevengeController::SetAndShowScore(const RevengeScoreData& rScoreData,
                                                   bool isUpdate) {
    scoreData = rScoreData;
    isUpdateScore = isUpdate;
    // Starts are 0.1 apart with slides of 0.3, so up to three boards move at once.
    SlideX(ObjectOf(timingBoard), tPos.x, 0.1f);
    SlideX(ObjectOf(MaxCombo), mPos.x, 0.2f);
    SlideX(ObjectOf(UfoDamage), uPos.x, 0.3f);
    SlideX(ObjectOf(BatDamage), bPos.x, 0.4f);
    SlideX(ObjectOf(ScoreBoard), sPos.x, 0.5f);
    SlideX(ObjectOf(Line), lPos.x, 0.6f);
    if (!coinBoardController) return;
    // The last slide, ending at 1.0, so the other boards are in place before the first count.
    SlideX(coinBoardController->gameObject(), 0, 0.7f)->OnComplete([this] { OnShow(); });
}

void ResultScoreRevengeController::OnShow() {
    StartBoard(
        timingBoard, [this](TimingBoardRevengeController& b) { b.SetTiming(scoreData); },
        [this] { OnSetTiming(); });
}

void ResultScoreRevengeController::OnSetTiming() {
    if (timingBoard) timingBoard->myEvent.Clear();
    StartRoutine(CountAfterPause(MaxCombo, scoreData.MaxCombo,
                                 &ResultScoreRevengeController::OnSetMaxCombo));
}

// The coroutine holds its own copies of value and next, so they outlive the pause although the
// caller has returned by then.
sb::Routine ResultScoreRevengeController::CountAfterPause(
    CoinBoardController* board, int value, void (ResultScoreRevengeController::*next)()) {
    co_await sb::WaitForSeconds{kBoardPause};
    StartBoard(
        board, [value](CoinBoardController& b) { b.ShowCoin(value, 0); },
        [this, next] { (this->*next)(); });
}

void ResultScoreRevengeController::OnSetMaxCombo() {
    if (MaxCombo) MaxCombo->myEvent.Clear();
    StartRoutine(CountAfterPause(UfoDamage, scoreData.UfoDamage,
                                 &ResultScoreRevengeController::OnSetUfoDamage));
}

void ResultScoreRevengeController::OnSetUfoDamage() {
    if (UfoDamage) UfoDamage->myEvent.Clear();
    StartRoutine(CountAfterPause(BatDamage, scoreData.BatDamage,
                                 &ResultScoreRevengeController::OnSetBatDamage));
}

void ResultScoreRevengeController::OnSetBatDamage() {
    if (BatDamage) BatDamage->myEvent.Clear();
    StartRoutine(SetScore());
}

sb::Routine ResultScoreRevengeController::SetScore() {
    co_await sb::WaitForSeconds{kBoardPause};
    StartBoard(
        ScoreBoard, [this](ScoreRevengeController& b) { b.ShowScore(scoreData.Score); },
        [this] { OnSetScore(); });
}

void ResultScoreRevengeController::OnSetScore() {
    if (ScoreBoard) ScoreBoard->myEvent.Clear();
    // Without an updated score or a stamp image the coins follow at once.
    if (!isUpdateScore || !HighScore) {
        ShowCoin();
        return;
    }
    sb::GameObject* stamp = HighScore->gameObject();
    stamp->SetActive(true);
    HighScore->SetAlpha(0);
    stamp->transform().localScale = {2, 2, 0};
    sb::ui::Fade(HighScore, 1, 0.2f);
    // The fade ends at 0.2 but the coins wait for the scale to settle at 0.5; OutBack overshoots
    // the final size a little before that.
    sb::tween::Scale(stamp, sb::Vec3{1, 1, 1}, 0.5f)->SetEase(sb::Ease::OutBack).OnComplete([this] {
        ShowCoin();
    });
    // Sounds as the stamp starts to shrink, not when it settles.
    PlayResultSe(SoundData::SE_UI_RESULT_HIGHSCORE);
}

void ResultScoreRevengeController::ShowCoin() {
    ShowCoinTail(scoreData.Coin);
}

}  // namespace game
