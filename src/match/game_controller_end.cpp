// The end of a match in every mode: the ball limit and its one extension, the win and lose
// views, coins, stars and the hand-over to the result.

#include <algorithm>
#include <functional>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/batter_manager.h"
#include "match/game_controller.h"
#include "match/game_rules.h"
#include "match/match_mode.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "match_ui/ui_controller.h"
#include "match_ui/ui_game_window_controller.h"
#include "platform/core/trace.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "state/game_manager.h"
#include "widgets/simple_animation.h"

namespace game {

// Hooks up the three answers of the window before opening it, so none can arrive without a
// handler. Closing leads to the lost match, the ad raises the limit, and play restarts the pitch
// loop.
void GameController::ShowWindowNoMoreBalls() {
    HidePauseButton();
    windowController->EventOnCloseNoPlusBall.Add(this, [this] { OnCloseNoPlusBall(); });
    windowController->EventOnAdPlusBall.Add(this, [this] { OnAdPlusBall(); });
    windowController->EventOnPlayPlusBall.Add(this, [this] { OnPlayPlusBall(); });
    sb::trace::Emit("match_no_more_balls", {{"ball", ballCount}});
    if (Parallel())
        windowController->OpenWindowNoMoreBallsParallel();
    else
        windowController->OpenWindowNoMoreBallsNormal();
}

// The extra-balls window answers once: every choice drops all three handlers.
void GameController::UnbindNoMoreBalls() {
    // Clear empties each event rather than removing one id, so a listener added elsewhere to these
    // events would be dropped too.
    windowController->EventOnCloseNoPlusBall.Clear();
    windowController->EventOnAdPlusBall.Clear();
    windowController->EventOnPlayPlusBall.Clear();
}

// The player declines the extra balls. The time scale goes back to 1 first so that the lose path
// runs at normal speed, and LoseMatch hides the pause button again.
void GameController::OnCloseNoPlusBall() {
    UnbindNoMoreBalls();
    ShowPauseButton();
    sb::Time::SetTimeScale(1);
    LoseMatch();
}

// Grants the extra balls but does not resume play. The play handler stays bound here, because
// OnPlayPlusBall is the step that restarts the loop.
void GameController::OnAdPlusBall() {
    windowController->EventOnCloseNoPlusBall.Clear();
    windowController->EventOnAdPlusBall.Clear();
    // Raising the limit also marks the extension as used. With a mode limit of 10 and 5 extra
    // balls it becomes 15, which no longer equals BallLimit(), so the next OutOfBalls goes
    // straight to LoseMatch.
    limitBallCount += mode_->BallsPlus();
    uiController->MaxCountPlus(Parallel());
    std::vector<sb::TraceField> fields = {{"limit", limitBallCount}};
    for (int i = 0; i < NumSides(); ++i) {
        BatSide& side = sides_[i];
        // The rule works from the bat's present hit points, its ball damage and its ID. The gauge
        // is redrawn without animation, and only when the rule changed the value.
        const int hp = rules::ExtraBallsBatHp(side.hp, side.ball.damage, side.data.ID);
        if (hp != side.hp) {
            side.hp = hp;
            ShowBatHp(i == 0, 0, 0, false);
        }
        fields.push_back({SideKey("batHp", i == 0), side.hp});
    }
    sb::trace::Emit("match_extra_balls", fields);
}

// Resumes after the extension: pitcher and batters return to their resting poses before the loop
// starts again. ballCount is left alone, so counting goes on towards the raised limit.
void GameController::OnPlayPlusBall() {
    UnbindNoMoreBalls();
    ShowPauseButton();
    pitcherManager->Idle();
    for (BatSide& side : Sides()) side.batter->Wait();
    StartStatusJudge();
}

// No balls left, or the bat with none: a limit reached before the extension offers it once.
void GameController::OutOfBalls() {
    // Equality with the mode's own limit is the test for "not yet extended"; there is no separate
    // flag. Code that changes limitBallCount for another reason would also take this offer away.
    if (limitBallCount == mode_->BallLimit())
        ShowWindowNoMoreBalls();
    else
        LoseMatch();
}

// Checks ended_ itself, because the poses and the music stop come before ShowLoseView reaches
// EndOnce. The flag is not set here but in EndOnce.
void GameController::LoseMatch() {
    if (ended_) return;
    pitcherManager->Win();
    for (BatSide& side : Sides()) side.batter->Lose();
    HidePauseButton();
    if (SoundManager* sm = SoundManager::Instance()) sm->StopBGM();
    ShowLoseView();
}

// Starts the winning end. The handler is added before Destruction() so that its event cannot be
// missed, and the win view waits for that event.
void GameController::DestroyUfo() {
    uiController->HideHud(true);
    ufoId_ = ufoManager->myEvent.Add(this, [this] { OnDestructionUfo(); });
    ufoManager->Destruction();
    HidePauseButton();
    if (SoundManager* sm = SoundManager::Instance()) sm->StopBGM();
}

// Takes its handler off first, so a later event of the UFO does not run the win path again.
// Pitcher and batters get opposite poses, since the pitcher is on the UFO's side.
void GameController::OnDestructionUfo() {
    ufoManager->myEvent.Remove(ufoId_);
    pitcherManager->Lose();
    for (BatSide& side : Sides()) side.batter->Win();
    ShowWinView();
}

// Returns true to the first caller and false afterwards; both views must pass through it before
// they change anything.
bool GameController::EndOnce() {
    // Whatever order the last events come in, a match shows one view and pays once.
    if (ended_) return false;
    // The flag is set before the routines are stopped, and stopping both keeps them from carrying
    // on with the match behind the view.
    ended_ = true;
    loopCor_.Stop();
    battingCor.Stop();
    Side().isEnableBatting = false;
    GameManager::Instance()->SetLastPlayMode(0);
    return true;
}

// Shows the win and leaves the scoring to the view: ShowScore runs from the event of its
// animation, not from here.
void GameController::ShowWinView() {
    if (!EndOnce()) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_GAME_WIN, 0);
    if (!Parallel()) GameManager::Instance()->AnalyticsStageWin();
    HidePauseButton();
    // Index 0 holds star 1, the star for winning. It has to be set before the score step, which
    // passes this list to the final star rules.
    afterMissionStarList[0] = 1;
    winView = sb::World::Instantiate(winViewTemplate);
    winViewController = winView ? winView->GetComponent<SimpleAnimation>() : nullptr;
    if (winViewController) viewId_ = winViewController->myEvent.Add(this, [this] { ShowScore(); });
}

void GameController::ShowLoseView() {
    if (!EndOnce()) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_GAME_LOSE, 0);
    if (!Parallel()) GameManager::Instance()->AnalyticsStageLose();
    HidePauseButton();
    // A lost match must not earn star 1, so the entry is written as 0 whatever it held before.
    afterMissionStarList[0] = 0;
    // The win path has already hidden the HUD in DestroyUfo; a loss has no such earlier step and
    // does it here.
    uiController->HideHud(false);
    loseView = sb::World::Instantiate(loseViewTemplate);
    loseViewController = loseView ? loseView->GetComponent<SimpleAnimation>() : nullptr;
    if (loseViewController)
        viewId_ = loseViewController->myEvent.Add(this, [this] { ShowScore(); });
}

// Turns the finished view into a result. scored_ lets the coins and stars be handed over once,
// even if the view raises its event again.
void GameController::ShowScore() {
    if (scored_) return;
    scored_ = true;
    SoundManager* sm = SoundManager::Instance();
    bool isWin = false;
    // The result is read from which view exists. EndOnce lets a single one be created, so the two
    // branches cannot both apply.
    if (winView && winViewController) {
        winViewController->myEvent.Remove(viewId_);
        if (sm) sm->PlayBGM(SoundData::BGM_SCORE_WIN, 2);
        isWin = true;
    } else if (loseView && loseViewController) {
        loseViewController->myEvent.Remove(viewId_);
        if (sm) sm->PlayBGM(SoundData::BGM_SCORE_LOSE, 2);
    }
    mode_->ShowScore(isWin);
}

// Pays the coins, settles the stars and then opens the result. The final star rules must run
// before StoreNewStars, which compares the finished list with the one from before the match.
void GameController::ShowScoreNormal(bool isWin) {
    uiController->SetActiveHpSpGauge(false);
    GameManager* gm = GameManager::Instance();
    // Damage dealt is the full hit points less what is left: a UFO of 100 with 30 remaining counts
    // as 70, so a lost match passes its partial damage on too.
    const int coins =
        rules::MatchCoins(enemyData.COIN, enemyFullHp - enemyData.HP, Difficulty(), false,
                          maxComboNum, Side().judgements, isWin, limitBallCount);
    gm->SetGameDataCoinNum(true, coins);

    afterMissionStarList = rules::FinalStarsNormal(afterMissionStarList, ballCount);
    // A newly won star 1 also marks the stage as cleared; a repeated win skips this, because the
    // star was already held.
    const std::string stored = StoreNewStars([&](int star) {
        gm->SetGameDataMissionStar(StageNum(), Difficulty(), star);
        if (star == 1) gm->SetGameDataStageClear(StageNum());
    });
    sb::trace::Emit("match_end", {{"result", isWin ? "win" : "lose"},
                                  {"coins", coins},
                                  {"ballCount", ballCount},
                                  {"maxComboNum", maxComboNum},
                                  {"stars", stored}});
    uiController->ShowResultNormal(beforeMissionStarList, afterMissionStarList, Side().judgements,
                                   coins);
}

// Calls store for each star won now and not held before, and lists them. With before {1,0,0} and
// after {1,0,1}, star 1 is skipped as held, star 2 as not won, and star 3 is stored, giving "3".
std::string GameController::StoreNewStars(const std::function<void(int)>& store) {
    std::string stored;
    // The shorter list sets the range, so lists of different lengths are not read past their end.
    // Neither list is changed, which lets the result screen still show the difference.
    const int n =
        static_cast<int>(std::min(afterMissionStarList.size(), beforeMissionStarList.size()));
    for (int star = 1; star <= n; ++star) {
        if (afterMissionStarList[star - 1] != 1 || beforeMissionStarList[star - 1] == 1) continue;
        store(star);
        stored += (stored.empty() ? "" : ",") + std::to_string(star);
    }
    return stored;
}

// Follows the order of ShowScoreNormal, with the judgements of both sides feeding one coin total
// and one star list. Star 1 calls a stage clear that takes no stage number.
void GameController::ShowScoreParallel(bool isWin) {
    uiController->SetActiveHpSpGaugeParallel(false);
    GameManager* gm = GameManager::Instance();
    const GameData& d = *gm->gameData;
    const int coins = rules::ParallelCoins(enemyData.COIN, enemyFullHp - enemyData.HP, Difficulty(),
                                           StageNum(), maxComboNum, Side(true).judgements,
                                           Side(false).judgements, isWin, limitBallCount);
    gm->SetGameDataCoinNum(true, coins);

    afterMissionStarList = rules::FinalStarsParallel(afterMissionStarList, ballCount,
                                                     d.parallelLastBatR, d.parallelLastBatL);
    const std::string stored = StoreNewStars([&](int star) {
        gm->SetGameDataMissionStarParallel(StageNum(), Difficulty(), star);
        if (star == 1) gm->SetGameDataStageClearParallel();
    });
    // The score takes the coin total as an input, so it can be worked out only after the coins.
    psd = rules::ParallelScore(Side(true).judgements, Side(false).judgements, coins);
    sb::trace::Emit("match_end", {{"mode", "parallel"},
                                  {"result", isWin ? "win" : "lose"},
                                  {"coins", coins},
                                  {"ballCount", ballCount},
                                  {"maxComboNum", maxComboNum},
                                  {"stars", stored}});
    // Registered before ShowResultParallel, so the event finds its handler however soon the result
    // screen raises it.
    scoreBgId_ =
        uiController->EventShowParallelModeScoreBG.Add(this, [this] { ShowParallelScoreBg(); });
    uiController->ShowResultParallel(beforeMissionStarList, afterMissionStarList, psd, isWin);
}

// Second half of the parallel result, run on the result screen's event. ShowScore has already
// removed its own handler from the view, so the clip started here cannot bring it back.
void GameController::ShowParallelScoreBg() {
    uiController->EventShowParallelModeScoreBG.Remove(scoreBgId_);
    if (winView && winViewController) winViewController->PlayAnimation("Parallel");
    if (loseView && loseViewController) loseViewController->PlayAnimation("Parallel");
    sb::trace::Emit("match_result", {{"mode", "parallel"}});
    uiController->ShowScoreParallel();
}

}  // namespace game
