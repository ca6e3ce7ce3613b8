// The end of a parallel match: the extra balls once, win and loss, coins, the four stars and
// the hand-over to the parallel result.

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/batter_manager.h"
#include "match/game_controller.h"
#include "match/game_rules.h"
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

// Closes a two-bat match, from running out of balls to the result screen. The window offers two
// ways on: closing it loses the match, while taking the extra balls raises the limit and lets play
// resume. Win and loss each start their view, whose animation event leads to ShowScoreParallel;
// that pays the coins, stores the new stars and opens the result. EndOnce and scored_ keep the
// ending and the payout from running twice.
void GameController::ShowWindowNoMoreBallsParallel() {
    HidePauseButton();
    windowController->EventOnCloseNoPlusBall.Add(this, [this] { OnCloseNoPlusBallParallel(); });
    windowController->EventOnAdPlusBall.Add(this, [this] { OnAdPlusBallParallel(); });
    windowController->EventOnPlayPlusBall.Add(this, [this] { OnPlayPlusBallParallel(); });
    sb::trace::Emit("match_no_more_balls", {{"ball", ballCount}});
    windowController->OpenWindowNoMoreBallsParallel();
}

// Declining the extra balls is a loss. Time is set back to normal speed before the losing clips
// and view start.
void GameController::OnCloseNoPlusBallParallel() {
    UnbindNoMoreBalls();
    ShowPauseButton();
    sb::Time::SetTimeScale(1);
    LoseMatchParallel();
}

// Clearing these two events first means a second reward cannot raise the limit again and closing
// can no longer lose the match. The play event stays bound, as it is the way back into the match.
void GameController::OnAdPlusBallParallel() {
    windowController->EventOnCloseNoPlusBall.Clear();
    windowController->EventOnAdPlusBall.Clear();
    limitBallCount += rules::LIMIT_BALL_PLUS_PARALLEL;
    uiController->MaxCountPlus(true);
    // Each bat's new health is worked out on its own from its current health, its last ball's
    // damage and its ID. Only a changed value is written and sent to the gauge, so one bat can be
    // restored while the other stays as it is.
    const int r = rules::ExtraBallsBatHp(batHPR, currentBallDataR.damage, currentBatDataR.ID);
    if (r != batHPR) {
        batHPR = r;
        uiController->SetBatHpGaugeParallelR(static_cast<float>(r), 0, 0, false);
    }
    const int l = rules::ExtraBallsBatHp(batHPL, currentBallDataL.damage, currentBatDataL.ID);
    if (l != batHPL) {
        batHPL = l;
        uiController->SetBatHpGaugeParallelL(static_cast<float>(l), 0, 0, false);
    }
    sb::trace::Emit("match_extra_balls",
                    {{"limit", limitBallCount}, {"batHpR", batHPR}, {"batHpL", batHPL}});
}

// Pitcher and both bats go back to their waiting poses before the loop starts again, now with the
// raised limit.
void GameController::OnPlayPlusBallParallel() {
    UnbindNoMoreBalls();
    ShowPauseButton();
    pitcherManager->Idle();
    batterManager->Wait();
    batterManager2nd->Wait();
    StartStatusJudgeParallel();
}

// Only tests ended_; the ending itself is claimed by EndOnce in ShowLoseViewParallel. The early
// test keeps a finished match from replaying the losing clips. The pitcher is the opponent, so it
// plays Win here.
void GameController::LoseMatchParallel() {
    if (ended_) return;
    pitcherManager->Win();
    batterManager->Lose();
    batterManager2nd->Lose();
    HidePauseButton();
    if (SoundManager* sm = SoundManager::Instance()) sm->StopBGM();
    ShowLoseViewParallel();
}

void GameController::OnDestructionUfoParallel() {
    ufoManager->myEvent.Clear();
    pitcherManager->Lose();
    batterManager->Win();
    batterManager2nd->Win();
    ShowWinViewParallel();
}

// Entry 0 of afterMissionStarList is the star for winning and is set before the score reads it.
// The score waits for the view's animation event, and viewId_ lets ShowScoreParallel remove that
// handler.
void GameController::ShowWinViewParallel() {
    if (!EndOnce()) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_GAME_WIN, 0);
    HidePauseButton();
    afterMissionStarList[0] = 1;
    winView = sb::World::Instantiate(winViewTemplate);
    winViewController = winView ? winView->GetComponent<SimpleAnimation>() : nullptr;
    if (winViewController)
        viewId_ = winViewController->myEvent.Add(this, [this] { ShowScoreParallel(); });
}

void GameController::ShowLoseViewParallel() {
    if (!EndOnce()) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_GAME_LOSE, 0);
    HidePauseButton();
    afterMissionStarList[0] = 0;
    uiController->HideHud(false);
    loseView = sb::World::Instantiate(loseViewTemplate);
    loseViewController = loseView ? loseView->GetComponent<SimpleAnimation>() : nullptr;
    if (loseViewController)
        viewId_ = loseViewController->myEvent.Add(this, [this] { ShowScoreParallel(); });
}

// Coins and stars are written to the stored game data here, so scored_ blocks a second call before
// anything else happens.
void GameController::ShowScoreParallel() {
    if (scored_) return;
    scored_ = true;
    SoundManager* sm = SoundManager::Instance();
    // The result is read from which view was created, not from the UFO's health, so it agrees with
    // the ending that got through EndOnce first.
    bool isWin = false;
    if (winView && winViewController) {
        winViewController->myEvent.Remove(viewId_);
        if (sm) sm->PlayBGM(SoundData::BGM_SCORE_WIN, 2);
        isWin = true;
    } else if (loseView && loseViewController) {
        loseViewController->myEvent.Remove(viewId_);
        if (sm) sm->PlayBGM(SoundData::BGM_SCORE_LOSE, 2);
    }
    uiController->SetActiveHpSpGaugeParallel(false);

    GameManager* gm = GameManager::Instance();
    const GameData& d = *gm->gameData;
    // The second argument is the damage dealt: a UFO that started with 500 and has 120 left counts
    // as 380. A lost match therefore passes its partial damage to the rule as well.
    const int coins = rules::ParallelCoins(enemyData.COIN, enemyFullHp - enemyData.HP,
                                           ParallelDifficulty(), ParallelStage(), maxComboNum,
                                           hitTimingListR, hitTimingListL, isWin, limitBallCount);
    gm->SetGameDataCoinNum(true, coins);

    afterMissionStarList = rules::FinalStarsParallel(afterMissionStarList, ballCount,
                                                     d.parallelLastBatR, d.parallelLastBatL);
    std::string stored;
    for (int star = 1; star <= 4; ++star) {
        // Only stars that are new are stored. With {1,0,0,0} before and {1,1,0,1} after, stars 2
        // and 4 are written and stored becomes "2,4". The stage clear is tied to star 1, so it is
        // recorded only when that star is first earned.
        if (afterMissionStarList[star - 1] != 1 || beforeMissionStarList[star - 1] == 1) continue;
        gm->SetGameDataMissionStarParallel(ParallelStage(), ParallelDifficulty(), star);
        if (star == 1) gm->SetGameDataStageClearParallel();
        stored += (stored.empty() ? "" : ",") + std::to_string(star);
    }
    psd = rules::ParallelScore(hitTimingListR, hitTimingListL, coins);
    sb::trace::Emit("match_end", {{"mode", "parallel"},
                                  {"result", isWin ? "win" : "lose"},
                                  {"coins", coins},
                                  {"ballCount", ballCount},
                                  {"maxComboNum", maxComboNum},
                                  {"stars", stored}});
    // Bound before ShowResultParallel, so the handler is ready for an event raised while the
    // result is shown.
    scoreBgId_ =
        uiController->EventShowParallelModeScoreBG.Add(this, [this] { ShowParallelScoreBg(); });
    uiController->ShowResultParallel(beforeMissionStarList, afterMissionStarList, psd, isWin);
}

// One view exists, according to the result, and its background switches to the "Parallel" clip
// before the score appears. The handler removes itself first, so it runs once.
void GameController::ShowParallelScoreBg() {
    uiController->EventShowParallelModeScoreBG.Remove(scoreBgId_);
    if (winView && winViewController) winViewController->PlayAnimation("Parallel");
    if (loseView && loseViewController) loseViewController->PlayAnimation("Parallel");
    sb::trace::Emit("match_result", {{"mode", "parallel"}});
    uiController->ShowScoreParallel();
}

}  // namespace game
