// The end of a match: the ball limit and its one extension, the win and lose views, coins,
// stars and the hand-over to the result.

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

void GameController::ShowWindowNoMoreBalls() {
    HidePauseButton();
    windowController->EventOnCloseNoPlusBall.Add(this, [this] { OnCloseNoPlusBall(); });
    windowController->EventOnAdPlusBall.Add(this, [this] { OnAdPlusBall(); });
    windowController->EventOnPlayPlusBall.Add(this, [this] { OnPlayPlusBall(); });
    sb::trace::Emit("match_no_more_balls", {{"ball", ballCount}});
    windowController->OpenWindowNoMoreBallsNormal();
}

// The extra-balls window answers once: every choice drops all three handlers.
void GameController::UnbindNoMoreBalls() {
    windowController->EventOnCloseNoPlusBall.Clear();
    windowController->EventOnAdPlusBall.Clear();
    windowController->EventOnPlayPlusBall.Clear();
}

void GameController::OnCloseNoPlusBall() {
    UnbindNoMoreBalls();
    ShowPauseButton();
    sb::Time::SetTimeScale(1);
    LoseMatch();
}

void GameController::OnAdPlusBall() {
    windowController->EventOnCloseNoPlusBall.Clear();
    windowController->EventOnAdPlusBall.Clear();
    limitBallCount += rules::LIMIT_BALL_PLUS_NORMAL;
    uiController->MaxCountPlus(false);
    const int hp = rules::ExtraBallsBatHp(batHP, currentBallData.damage, currentBatData.ID);
    if (hp != batHP) {
        batHP = hp;
        uiController->SetBatHpGauge(static_cast<float>(hp), 0, 0, false);
    }
    sb::trace::Emit("match_extra_balls", {{"limit", limitBallCount}, {"batHp", batHP}});
}

void GameController::OnPlayPlusBall() {
    UnbindNoMoreBalls();
    ShowPauseButton();
    pitcherManager->Idle();
    batterManager->Wait();
    StartStatusJudge();
}

void GameController::LoseMatch() {
    pitcherManager->Win();
    batterManager->Lose();
    if (SoundManager* sm = SoundManager::Instance()) sm->StopBGM();
    ShowLoseView();
}

void GameController::OnDestructionUfo() {
    ufoManager->myEvent.Remove(ufoId_);
    pitcherManager->Lose();
    batterManager->Win();
    ShowWinView();
}

bool GameController::EndOnce() {
    // Whatever order the last events come in, a match shows one view and pays once.
    if (ended_) return false;
    ended_ = true;
    loopCor_.Stop();
    battingCor.Stop();
    isEnableBatting = false;
    GameManager::Instance()->SetLastPlayMode(0);
    return true;
}

void GameController::ShowWinView() {
    if (!EndOnce()) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_GAME_WIN, 0);
    GameManager::Instance()->AnalyticsStageWin();
    HidePauseButton();
    afterMissionStarList[0] = 1;
    winView = sb::World::Instantiate(winViewTemplate);
    winViewController = winView ? winView->GetComponent<SimpleAnimation>() : nullptr;
    if (winViewController) viewId_ = winViewController->myEvent.Add(this, [this] { ShowScore(); });
}

void GameController::ShowLoseView() {
    if (!EndOnce()) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_GAME_LOSE, 0);
    GameManager::Instance()->AnalyticsStageLose();
    HidePauseButton();
    afterMissionStarList[0] = 0;
    uiController->HideHud(false);
    loseView = sb::World::Instantiate(loseViewTemplate);
    loseViewController = loseView ? loseView->GetComponent<SimpleAnimation>() : nullptr;
    if (loseViewController)
        viewId_ = loseViewController->myEvent.Add(this, [this] { ShowScore(); });
}

void GameController::ShowScore() {
    if (scored_) return;
    scored_ = true;
    SoundManager* sm = SoundManager::Instance();
    bool isWin = false;
    if (winView && winViewController) {
        winViewController->myEvent.Remove(viewId_);
        if (sm) sm->PlayBGM(SoundData::BGM_SCORE_WIN, 2);
        isWin = true;
    } else if (loseView && loseViewController) {
        loseViewController->myEvent.Remove(viewId_);
        if (sm) sm->PlayBGM(SoundData::BGM_SCORE_LOSE, 2);
    }
    uiController->SetActiveHpSpGauge(false);
    if (isRevenge) {
        ShowScoreRun(isWin);
        return;
    }

    GameManager* gm = GameManager::Instance();
    const int coins = rules::MatchCoins(enemyData.COIN, enemyFullHp - enemyData.HP, Difficulty(),
                                        false, maxComboNum, hitTimingList, isWin, limitBallCount);
    gm->SetGameDataCoinNum(true, coins);

    afterMissionStarList = rules::FinalStarsNormal(afterMissionStarList, ballCount);
    std::string stored;
    for (int star = 1; star <= 4; ++star) {
        if (afterMissionStarList[star - 1] != 1 || beforeMissionStarList[star - 1] == 1) continue;
        gm->SetGameDataMissionStar(StageNum(), Difficulty(), star);
        if (star == 1) gm->SetGameDataStageClear(StageNum());
        stored += (stored.empty() ? "" : ",") + std::to_string(star);
    }
    sb::trace::Emit("match_end", {{"result", isWin ? "win" : "lose"},
                                  {"coins", coins},
                                  {"ballCount", ballCount},
                                  {"maxComboNum", maxComboNum},
                                  {"stars", stored}});
    uiController->ShowResultNormal(beforeMissionStarList, afterMissionStarList, hitTimingList,
                                   coins);
}

}  // namespace game
