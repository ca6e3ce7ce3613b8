// The challenge and revenge runs: several UFOs in a row, every owned bat with its own hit points
// for the whole run, a bat change when one breaks and the run's own result.

#include <algorithm>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/background_controller.h"
#include "match/batter_manager.h"
#include "match/enemy_ball_manager.h"
#include "match/game_controller.h"
#include "match/game_rules.h"
#include "match/hit_ball_manager.h"
#include "match/match_mode.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "match_ui/bat_select_controller.h"
#include "match_ui/ui_controller.h"
#include "platform/core/trace.h"
#include "state/game_manager.h"
#include "widgets/camera_controller.h"
#include "widgets/simple_animation.h"

namespace game {

namespace {
// Bat numbers start at 1 and list positions at 0, so bat 3 reads list[2]. A number below 1 or past
// the end gives 0, which callers treat like a bat with no hit points or no level.
int Entry(const std::vector<int>& list, int bat) {
    return bat >= 1 && bat <= static_cast<int>(list.size()) ? list[bat - 1] : 0;
}
}  // namespace

// Clamped because the result minus 1 is used as a list index: a stored 0 becomes 1 and reads
// column 0 instead of position -1.
int GameController::RunChosenDifficulty() const {
    return std::clamp(Difficulty(), 1, 4);
}

// Depends on Side().data.ID, so SetRunBat must have run first. A bat that the list does not cover
// yields 0.
int GameController::RunMaxBatHp() const {
    return Entry(maxBatHpList, Side().data.ID);
}

// Prepares the run's stage range, star lists and bat hit points, then opens the selection. No
// enemy or batter exists yet: the play button leads through OnPlayBallClick to RevengeGameStart,
// which builds them.
void GameController::StartRun() {
    GameManager* gm = GameManager::Instance();
    const GameData& d = *gm->gameData;
    isHeavenLastStage = false;
    limitBallCount = mode_->BallLimit();
    const int chosen = RunChosenDifficulty();
    // The first stage has to be known before the next line, because the last stage is worked out
    // from it.
    currentRevengeStage = rules::RunFirstStage(mode_->IsRevenge3(), d.lastStageRevenge3);
    revenge3LastStageNum = rules::RunLastStage(mode_->IsRevenge3(), currentRevengeStage, chosen);

    beforeMissionStarList.clear();
    const auto& stars = mode_->IsRevenge3() ? d.starRevenge3List : d.starList;
    const int row = StageNum() - 1;
    // The table may be shorter than the saved stage or difficulty asks for. In that case the list
    // stays empty and the resize below fills it with zeros.
    if (row >= 0 && row < static_cast<int>(stars.size()) &&
        chosen <= static_cast<int>(stars[row].size()))
        beforeMissionStarList = stars[row][chosen - 1];
    // The run keeps two stars, unlike the four of a normal match. A stored {1} becomes {1, 0}, and
    // a longer row is cut to its first two entries.
    beforeMissionStarList.resize(2, 0);

    isPlusHp = false;
    isPlusAtk = false;
    // The snapshot's play mode: 2 for the challenge run; a revenge run leaves it as it was.
    if (!mode_->IsRevenge3()) gm->SetLastPlayMode(2);
    // Must follow the choice of currentRevengeStage above, as the background is picked by stage.
    if (bgController) bgController->SetBg(currentRevengeStage);
    afterMissionStarList = {0, 0};
    // The list is put to its starting values first and then copied as the maximum. Copying it
    // later, once DamageBat has written to it, would turn worn hit points into the full ones.
    gm->SetPlayingChallengeBatHpListDefault(false);
    maxBatHpList = d.playingChallengeBatHpList;
    sb::trace::Emit("run_start", {{"revenge3", mode_->IsRevenge3()},
                                  {"stage", currentRevengeStage},
                                  {"lastStage", revenge3LastStageNum},
                                  {"difficulty", chosen}});
    // Without a selection nothing is bound or opened, so the run goes no further than the state
    // set above.
    if (!batSelectController) return;
    batSelectController->batSelectEvent.Add(this, [this] { OnSelectBat(); });
    batSelectController->batterSelectEvent.Add(this, [this] { OnSelectBatter(); });
    batSelectController->EventOnAdPlusHp.Add(this, [this] { OnAdPlusHp(); });
    batSelectController->EventOnAdPlusAtk.Add(this, [this] { OnAdPlusAtk(); });
    batSelectController->playBallEvent.Add(this, [this] { OnPlayBallClick(); });
    // A saved bat that is not owned cannot start the run: take the first one that can.
    if (Entry(d.playingChallengeBatHpList, d.lastBat) <= 0) {
        // NextRunBat gives 0 when no bat can play, and the saved bat is then left alone. This has
        // to happen before OpenRunSelection, which passes lastBat on as the preselected bat.
        if (int bat = rules::NextRunBat(d.playingChallengeBatHpList)) gm->SetGameDataLastBat(bat);
    }
    OpenRunSelection(true, true, false, true);
    gm->SetPlayingIsBatSelect(1);
}

// Hands the selection both the current and the maximum hit points of the bats, so the lists must
// be up to date before the call. It uses batSelectController without a check; StartRun has already
// returned if there is none. selecting_ stays set until a play click clears it.
void GameController::OpenRunSelection(bool isSlide, bool isTransition, bool isReset, bool isBgm) {
    selecting_ = true;
    const GameData& d = *GameManager::Instance()->gameData;
    batSelectController->InitRevengeMode(d.batList, d.batEvolutionList, d.batEvolutionList2,
                                         d.playingChallengeBatHpList, maxBatHpList, d.lastBat,
                                         d.lastPos, isPlusHp, isPlusAtk, isSlide, isTransition,
                                         isReset, isBgm);
}

// Rebuilds the bat at the plate from saved data with the hit points it has left in this run. It
// fills data.HP but not Side().hp, which the callers copy across themselves.
void GameController::SetRunBat() {
    const GameData& d = *GameManager::Instance()->gameData;
    const int bat = BatNum();
    Side().data = BatData();
    // A level entry of 0 is raised to 1. An evolution counts as active at exactly 2; other values
    // pass false.
    Side().data.SetBatData(bat, Entry(d.batList, bat) > 0 ? Entry(d.batList, bat) : 1,
                           Entry(d.batEvolutionList, bat) == 2,
                           Entry(d.batEvolutionList2, bat) == 2);
    // Written after SetBatData so that the run's remaining hit points are the ones that stand. A
    // bat worn down to 15 comes back with 15.
    Side().data.HP = Entry(d.playingChallengeBatHpList, bat);
}

// Creates the UFO for currentRevengeStage, so the stage number must be advanced first. Callers
// also set Side().hp beforehand, since the trace below records it.
void GameController::NewRunEnemy() {
    const int chosen = RunChosenDifficulty();
    enemyData = EnemyData();
    enemyData.SetEnemyData(currentRevengeStage,
                           rules::RunEnemyDifficulty(mode_->IsRevenge3(), chosen));
    rules::ScaleEnemy(enemyData, rules::RunHpFactor(mode_->IsRevenge3(), chosen),
                      rules::RunAtkFactor(mode_->IsRevenge3(), chosen));
    // Taken after the scaling, so the full value and the current value start out equal.
    enemyFullHp = enemyData.HP;
    GameManager::Instance()->SetPlayingEnemyHp(enemyFullHp);
    sb::trace::Emit("run_stage", {{"stage", currentRevengeStage},
                                  {"bat", Side().data.ID},
                                  {"batHp", Side().hp},
                                  {"ufoHp", enemyFullHp}});
}

// Starts the first stage of a run. SetRunBat comes first because the batter, lanes and hit balls
// are set from its data; InitRun then sets the hit points and the enemy that PlayBall later shows
// on the gauges.
void GameController::RevengeGameStart() {
    pitcherManager->SetPitcher(currentRevengeStage);
    SetRunBat();
    const int bat = Side().data.ID;
    Side().batter->SetBatter(BatterPos(), bat);
    Side().balls->SetBall(currentRevengeStage, Side().data.CRIlength);
    Side().hitBalls->SetBall(bat, false);
    InitRun();
    if (cameraController)
        uiController->SetScreenSize(cameraController->topLeft, cameraController->bottomRight);
    ShowPauseButton();
    StartRoutine(RevengePlayBall());
}

// Resets what lasts for the whole run: combo, gauge, judgements and damage totals. It is called
// from RevengeGameStart and not between stages, which is why combo and gauge carry over from one
// UFO to the next.
void GameController::InitRun() {
    GameManager* gm = GameManager::Instance();
    ballCount = 0;
    Side().isEnableBatting = false;
    Side().judgements.clear();
    comboNum = 0;
    maxComboNum = 0;
    Side().sp = 0;
    Side().isSpMax = false;
    isFirstThrow = true;
    // OnAdPlusHp merely records that the bonus was taken, so it is applied here. SetRunBat has
    // already read the bat's hit points from the old list, hence the second read: without it the
    // bat would begin the first stage with the lower value.
    if (isPlusHp) {
        gm->SetPlayingChallengeBatHpListDefault(true);
        maxBatHpList = gm->gameData->playingChallengeBatHpList;
        Side().data.HP = Entry(maxBatHpList, Side().data.ID);
    }
    // Has to come after the bonus above and before NewRunEnemy, which traces this value.
    Side().hp = Side().data.HP;
    revengeAllBatDamage = 0;
    gm->SetPlayingChallengeAllBatDamageNum(0);
    gm->SetPlayingChallengeStageNum(1);
    gm->SetPlayingChallengeIsContinue(0);
    gm->SetPlayingChallengeAllDamageNumReset();
    NewRunEnemy();
    gm->SetPlayingBallCount(0);
    gm->SetPlayingJudgeList(Side().judgements);
    gm->SetPlayingComboNum(0);
    gm->SetPlayingMaxCombo(0);
    gm->SetPlayingSp(0);
}

// Brings the UFO in and reaches PlayBall by one of two ways. Up to stage 10 the UFO is simply
// there and play starts after half a second; beyond that it makes an entrance and OnAppearUfo
// calls PlayBall when the entrance reports its end.
sb::Routine GameController::RevengePlayBall() {
    pitcherManager->ShowPitcher();
    ufoManager->SetUfo(currentRevengeStage);
    if (currentRevengeStage <= 10) {
        ufoManager->Idle();
        co_await sb::WaitForSeconds{0.5f};
        PlayBall();
        co_return;
    }
    uiController->HideHud(true);
    // Subscribed before Appear, so the event finds its handler however soon it comes. The id is
    // kept because OnAppearUfo removes the handler again.
    ufoId_ = ufoManager->myEvent.Add(this, [this] { OnAppearUfo(); });
    ufoManager->Appear();
}

void GameController::RunBatBroken() {
    // A late event must not open the selection a second time.
    if (runSelecting_) return;
    GameManager* gm = GameManager::Instance();
    // DamageBat stores the remaining hit points in this list, so the choice takes the run's damage
    // so far into account.
    const int next = rules::NextRunBat(gm->gameData->playingChallengeBatHpList);
    sb::trace::Emit("run_bat_broken",
                    {{"stage", currentRevengeStage}, {"bat", Side().data.ID}, {"next", next}});
    // A result of 0 means that no bat can go on, and the run is lost. Otherwise the same UFO waits
    // while the player picks another bat.
    if (next == 0) {
        HidePauseButton();
        LoseMatch();
        return;
    }
    // Stays set until OnPlayBallClickChangeBat, which is what makes the check at the top hold for
    // the whole selection.
    runSelecting_ = true;
    // Saved before the selection opens, because OpenRunSelection preselects lastBat.
    gm->SetGameDataLastBat(next);
    HidePauseButton();
    uiController->HideBatHpGauge();
    uiController->HideSpGauge();
    BindRunSelection(false);
    // Emptied before the optional Add, so that reopening the selection cannot leave two handlers
    // on the offer. The false tells the handler that this is a bat change and not a new stage.
    batSelectController->EventOnAdPlusHp.Clear();
    if (!isPlusHp)
        batSelectController->EventOnAdPlusHp.Add(this,
                                                 [this] { OnAdPlusHpRevengeOntheway(false); });
    OpenRunSelection(true, false, true, false);
}

// The selection's bat, side, offer and play events for a bat change or a next stage. The hit
// point offer is bound by the caller: it is taken once per run.
void GameController::BindRunSelection(bool isNextStage) {
    // The same selection object is reused throughout the run, so old handlers are dropped before
    // new ones are added; otherwise one click would run several of them.
    BatSelectController* b = batSelectController;
    b->batSelectEvent.Clear();
    b->batterSelectEvent.Clear();
    b->playBallEvent.Clear();
    b->EventOnAdPlusAtk.Clear();
    b->batSelectEvent.Add(this, [this] { OnSelectBat(); });
    b->batterSelectEvent.Add(this, [this] { OnSelectBatter(); });
    // Once isPlusAtk is set the offer stays unbound for the rest of the run.
    if (!isPlusAtk) b->EventOnAdPlusAtk.Add(this, [this] { OnAdPlusAtk(); });
    // The play handler decides how the run continues: a next stage builds a new enemy, while a bat
    // change keeps the damaged one.
    if (isNextStage)
        b->playBallEvent.Add(this, [this] { OnPlayBallClickNextStage(); });
    else
        b->playBallEvent.Add(this, [this] { OnPlayBallClickChangeBat(); });
}

// Ends a selection made during the run. Dropping the handlers keeps a second click on play from
// starting the stage or the bat change again.
void GameController::ClearRunSelection() {
    selecting_ = false;
    BatSelectController* b = batSelectController;
    b->batSelectEvent.Clear();
    b->batterSelectEvent.Clear();
    b->playBallEvent.Clear();
    b->EventOnAdPlusHp.Clear();
    b->EventOnAdPlusAtk.Clear();
}

// Unlike OnAdPlusHp, which leaves the bonus to InitRun, this applies it at once because the run is
// already under way. isNextStage says which selection is open, so that the play button is bound to
// the same continuation again.
void GameController::OnAdPlusHpRevengeOntheway(bool isNextStage) {
    // Paid once per run, whichever selection it was watched at.
    if (isPlusHp) return;
    isPlusHp = true;
    // Updates the run's hit points and takes the returned list as the new maximum. Both are needed
    // before the selection is reopened below, as it is given the two lists.
    maxBatHpList = GameManager::Instance()->SetPlayingChallengeBatHpListPlusHpOnTheWay();
    sb::trace::Emit("run_plus_hp", {{"stage", currentRevengeStage}});
    BindRunSelection(isNextStage);
    batSelectController->EventOnAdPlusHp.Clear();
    // Reopened without slide or transition: the selection is already on screen and is being set up
    // again with the new hit points.
    OpenRunSelection(false, false, true, true);
}

// Puts the chosen bat up against the same UFO. NewRunEnemy and InitRun are not called, so the
// UFO's damage, the combo and the gauge stay as they were.
void GameController::OnPlayBallClickChangeBat() {
    ClearRunSelection();
    ShowPauseButton();
    // Must precede the lines below, which take the bat's number, CRIlength and hit points from
    // Side().data.
    SetRunBat();
    const int bat = Side().data.ID;
    Side().batter->DeleteBatter();
    Side().batter->SetBatter(BatterPos(), bat);
    Side().batter->Wait();
    Side().balls->SetBall(currentRevengeStage, Side().data.CRIlength);
    Side().hitBalls->SetBall(bat, isHeavenLastStage);
    // The maximum goes along with the current value since a bat may return partly worn, for
    // example with 40 of 100.
    const int maxHp = Entry(maxBatHpList, bat);
    uiController->ChangeBat(maxHp, Side().data.HP, BatterPos(), bat, isPlusHp, isPlusAtk);
    uiController->SetActiveHpSpGauge(true);
    Side().hp = Side().data.HP;
    sb::trace::Emit("run_bat_change",
                    {{"stage", currentRevengeStage}, {"bat", bat}, {"batHp", Side().hp}});
    // The broken bat's last pitch is over: the next one after the usual pause.
    isFirstThrow = false;
    runSelecting_ = false;
    // Goes straight back to judging; there is no UFO entrance or "play ball" after a bat change.
    StartStatusJudge();
}

// Either ends the run or leads to the next stage. With a last stage of 11, destroying the UFO of
// stage 10 moves on and destroying that of stage 11 takes the DestroyUfo way.
void GameController::RunUfoDestroyed() {
    if (SoundManager* sm = SoundManager::Instance()) sm->StopBGM();
    const bool cleared = currentRevengeStage >= revenge3LastStageNum;
    sb::trace::Emit("run_ufo_destroyed", {{"stage", currentRevengeStage}, {"cleared", cleared}});
    if (cleared) {
        DestroyUfo();
        return;
    }
    uiController->HideEnemyHpGauge();
    // From here the steps are OnDestructionUfoRevenge, GotoNextStage, OnGotoNextStage and, once
    // the player clicks play, OnPlayBallClickNextStage.
    ufoId_ = ufoManager->myEvent.Add(this, [this] { OnDestructionUfoRevenge(); });
    ufoManager->Destruction();
}

void GameController::OnDestructionUfoRevenge() {
    // The UFO uses this one event for its entrance as well. A handler left here would also run
    // when a later UFO appears and would skip a stage.
    ufoManager->myEvent.Remove(ufoId_);
    pitcherManager->Lose();
    Side().batter->Win();
    StartRoutine(GotoNextStage());
}

sb::Routine GameController::GotoNextStage() {
    co_await sb::WaitForSeconds{0.5f};
    batSelectController->onReShowTransitionEvent.Clear();
    // The stage is switched from this event, raised by the transition, and not directly after the
    // wait.
    batSelectController->onReShowTransitionEvent.Add(this, [this] { OnGotoNextStage(); });
    batSelectController->ReShowRevengeTransition();
}

void GameController::OnGotoNextStage() {
    batSelectController->onReShowTransitionEvent.Clear();
    uiController->HideBatHpGauge();
    uiController->HideSpGauge();
    Side().batter->DeleteBatter();
    // Raised before the lines below, since background, pitcher, lanes and snapshot all take the
    // new number.
    ++currentRevengeStage;
    if (bgController) bgController->SetBg(currentRevengeStage);
    pitcherManager->SetPitcher(currentRevengeStage);
    // Still uses the previous bat's CRIlength. OnPlayBallClickNextStage sets the lanes again once
    // the new bat is known.
    Side().balls->SetBall(currentRevengeStage, Side().data.CRIlength);
    HidePauseButton();
    GameManager* gm = GameManager::Instance();
    gm->SetPlayingChallengeStageNum(currentRevengeStage);
    sb::trace::Emit("run_next_stage", {{"stage", currentRevengeStage}});
    // The broken bat may be the last one used: preselect one that can still play.
    if (Entry(gm->gameData->playingChallengeBatHpList, gm->gameData->lastBat) <= 0)
        if (int bat = rules::NextRunBat(gm->gameData->playingChallengeBatHpList))
            gm->SetGameDataLastBat(bat);
    BindRunSelection(true);
    batSelectController->EventOnAdPlusHp.Clear();
    if (!isPlusHp)
        batSelectController->EventOnAdPlusHp.Add(this, [this] { OnAdPlusHpRevengeOntheway(true); });
    OpenRunSelection(true, true, true, true);
}

// Starts a stage after the first. It repeats the bat and enemy set-up of RevengeGameStart but
// leaves out InitRun, so that judgements, combo, gauge and totals keep counting.
void GameController::OnPlayBallClickNextStage() {
    ClearRunSelection();
    ShowPauseButton();
    if (SoundManager* sm = SoundManager::Instance()) sm->FadeOutBGM(2);
    SetRunBat();
    Side().isEnableBatting = false;
    // The chosen bat starts with what it has left, not with its maximum.
    Side().hp = Side().data.HP;
    Side().balls->SetBall(currentRevengeStage, Side().data.CRIlength);
    NewRunEnemy();
    const int bat = Side().data.ID;
    Side().batter->SetBatter(BatterPos(), bat);
    // A gauge filled on the previous stage is still full, but the batter has just been set up
    // anew, so the aura has to be shown again.
    if (Side().isSpMax) Side().batter->ShowAura();
    // Stage 11 of the challenge run is the special case. The flag must be set before
    // hitBalls->SetBall below, which receives it, and later bat changes pass it on too.
    if (!mode_->IsRevenge3() && currentRevengeStage == 11) {
        Side().batter->Idle();
        isHeavenLastStage = true;
    } else {
        Side().batter->Wait();
    }
    Side().hitBalls->SetBall(bat, isHeavenLastStage);
    isFirstThrow = true;
    StartRoutine(RevengePlayBall());
}

// Closes the run: coins first, then stars, then the score shown with the result. A revenge run
// ends at its result view, while the challenge run goes on to the high score.
void GameController::ShowScoreRun(bool isWin) {
    uiController->SetActiveHpSpGauge(false);
    GameManager* gm = GameManager::Instance();
    const int chosen = RunChosenDifficulty();
    const int ufoDamage = gm->gameData->playingChallengeAllDamageNum;
    const int coins = rules::MatchCoins(enemyData.COIN, ufoDamage, chosen, true, maxComboNum,
                                        Side().judgements, isWin, limitBallCount);
    gm->SetGameDataCoinNum(true, coins);

    // The lambda holds the one difference in saving. Revenge stars go to the stage in
    // lastStageRevenge3 and challenge stars to stage 11; in both cases star 1 also records the
    // stage as cleared.
    const std::string stored = StoreNewStars([&](int star) {
        if (mode_->IsRevenge3()) {
            gm->SetGameDataMissionStarRevenge3(gm->gameData->lastStageRevenge3, chosen, star);
            if (star == 1) gm->SetGameDataStageRevenge3Clear();
        } else {
            gm->SetGameDataMissionStar(11, chosen, star);
            if (star == 1) gm->SetGameDataStageClear();
        }
    });
    gm->SetPlayingChallengeAfterMissionStarList(afterMissionStarList);
    // Kept in a member because ShowRevengeScoreBg reads the score later, when the result view
    // raises its event.
    rsd = rules::RunScoreData(Side().judgements, ballCount, maxComboNum, ufoDamage,
                              revengeAllBatDamage, coins, isWin, chosen);
    sb::trace::Emit("run_end", {{"result", isWin ? "win" : "lose"},
                                {"stage", currentRevengeStage},
                                {"coins", coins},
                                {"ballCount", ballCount},
                                {"maxComboNum", maxComboNum},
                                {"ufoDamage", ufoDamage},
                                {"batDamage", revengeAllBatDamage},
                                {"score", rsd.Score},
                                {"stars", stored}});
    if (mode_->IsRevenge3()) {
        uiController->ShowResultRevenge3(beforeMissionStarList, afterMissionStarList, rsd, isWin);
        return;
    }
    // Bound before the result is shown so that the event cannot be missed; the handler removes
    // itself through this id.
    runScoreBgId_ =
        uiController->EventShowRevengeModeScoreBG.Add(this, [this] { ShowRevengeScoreBg(); });
    uiController->ShowResultRevenge(beforeMissionStarList, afterMissionStarList, rsd, isWin);
}

void GameController::ShowRevengeScoreBg() {
    uiController->EventShowRevengeModeScoreBG.Remove(runScoreBgId_);
    if (winView && winViewController)
        winViewController->PlayAnimation("Revenge");
    else if (loseView && loseViewController)
        loseViewController->PlayAnimation("Revenge");
    GameManager* gm = GameManager::Instance();
    const GameData& d = *gm->gameData;
    const int chosen = RunChosenDifficulty();
    // A difficulty without an entry counts as a best of 0, so a score above 0 is then a record.
    const int best =
        chosen <= static_cast<int>(d.highScoreList.size()) ? d.highScoreList[chosen - 1] : 0;
    // Strictly greater: with a best of 500, a score of 500 is no record and 501 is. best is a
    // copy, so the trace still shows the old value after the save.
    const bool isUpdate = best < rsd.Score;
    if (isUpdate) gm->SetGameDataHighScore(rsd.Score);
    sb::trace::Emit("run_high_score", {{"score", rsd.Score}, {"best", best}, {"new", isUpdate}});
    uiController->ShowScoreRevenge(isUpdate);
}

}  // namespace game
