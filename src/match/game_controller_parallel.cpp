// The parallel world's match: two bats, two lanes; its start, set-up, pitch loop and taps.

#include <algorithm>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/background_controller.h"
#include "match/batter_manager.h"
#include "match/damage_num_manager.h"
#include "match/enemy_ball_manager.h"
#include "match/game_controller.h"
#include "match/game_rules.h"
#include "match/hit_ball_manager.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "match_ui/bat_select_controller.h"
#include "match_ui/bat_select_parallel.h"
#include "match_ui/ui_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "state/game_manager.h"
#include "widgets/camera_controller.h"

namespace game {

namespace {
int At(const std::vector<int>& list, int index, int def) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : def;
}

template <class T>
T* On(sb::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

// The saved stage and difficulty index lists; a damaged record plays stage 1 at difficulty 1.
int GameController::ParallelStage() const {
    const int s = GameManager::Instance()->gameData->parallelLastStage;
    return s >= 1 && s <= 10 ? s : 1;
}

int GameController::ParallelDifficulty() const {
    const GameData& d = *GameManager::Instance()->gameData;
    const int v = At(d.parallelLastDifficultyList, ParallelStage() - 1, 1);
    return v >= 1 && v <= 4 ? v : 1;
}

void GameController::StartParallel() {
    GameManager* gm = GameManager::Instance();
    const GameData& d = *gm->gameData;
    isParallel_ = true;
    gm->SetBatMasterDatas();
    gm->SetEnemyMasterDatas();
    if (sb::Camera* cam = sb::Camera::Main())
        cameraController = cam->gameObject()->GetComponent<CameraController>();
    if (sb::Scene* sc = gameObject()->scene()) {
        batterManager2ndObj = sc->FindDeep("BatterManager2nd");
        enemyBallManager2ndObj = sc->FindDeep("EnemyBallManager2nd");
        hitBallManager2ndObj = sc->FindDeep("HitBallManager2nd");
    }
    batterManager2nd = On<BatterManager>(batterManager2ndObj);
    enemyBallManager2nd = On<EnemyBallManager>(enemyBallManager2ndObj);
    hitBallManager2nd = On<HitBallManager>(hitBallManager2ndObj);
    batSelectParallel = On<BatSelectParallel>(BatSelectParallelUi);
    if (!batterManager2nd || !enemyBallManager2nd || !hitBallManager2nd || !batSelectParallel) {
        sb::log::Error("[GameController] the second lane or the parallel selection is missing");
        leaving_ = true;
        gm->LoadSceneMap();
        return;
    }

    if (BatSelectUi) BatSelectUi->SetActive(false);
    BatSelectParallelUi->SetActive(true);
    if (uiController) {
        uiController->EventPause.Clear();
        uiController->EventPause.Add(this, [this] { Pause(); });
    }
    bgmStageList = {&SoundData::BGM_STAGE1_PARALLEL, &SoundData::BGM_STAGE2_PARALLEL,
                    &SoundData::BGM_STAGE3_PARALLEL, &SoundData::BGM_STAGE4_PARALLEL,
                    &SoundData::BGM_STAGE5_PARALLEL, &SoundData::BGM_STAGE6_PARALLEL,
                    &SoundData::BGM_STAGE7_PARALLEL, &SoundData::BGM_STAGE8_PARALLEL,
                    &SoundData::BGM_STAGE9_PARALLEL, &SoundData::BGM_STAGE10_PARALLEL};
    const int s = ParallelStage();
    beforeMissionStarList.clear();
    if (s <= static_cast<int>(d.parallelStarList.size())) {
        const auto& byDifficulty = d.parallelStarList[s - 1];
        if (ParallelDifficulty() <= static_cast<int>(byDifficulty.size()))
            beforeMissionStarList = byDifficulty[ParallelDifficulty() - 1];
    }
    beforeMissionStarList.resize(4, 0);

    isPlusHp = false;
    isPlusAtk = false;
    batSelectParallel->batSelectEvent.Add(this, [this] { OnSelectBatParallel(); });
    batSelectParallel->EventOnAdPlusHp.Add(this, [this] { OnAdPlusHpParallel(); });
    batSelectParallel->EventOnAdPlusAtk.Add(this, [this] { OnAdPlusAtkParallel(); });
    batSelectParallel->playBallEvent.Add(this, [this] { OnPlayBallClickParallel(); });

    const int left = rules::DefaultLeftBat(d.batList, d.parallelLastBatR, d.parallelLastBatL);
    if (left != d.parallelLastBatL) gm->SetGameDataParallelLastBatL(left);

    isRevenge = false;
    if (bgController) bgController->SetBgParallel(s);
    afterMissionStarList = {0, 0, 0, 0};
    limitBallCount = rules::LIMIT_BALL_COUNT_PARALLEL;
    if (gm->FirstPlayParallel() == 0) {
        batSelectParallel->TransitionOutOnly();
        FirstPlayDemoParallel();
        return;
    }
    batSelectParallel->InitNormalMode(d.batList, d.batEvolutionList, d.batEvolutionList2,
                                      d.parallelLastBatR, d.parallelLastBatL, true);
    selecting_ = true;
}

void GameController::OnSelectBatParallel() {
    GameManager* gm = GameManager::Instance();
    gm->SetGameDataParallelLastBatR(batSelectParallel->selectBatNumR);
    gm->SetGameDataParallelLastBatL(batSelectParallel->selectBatNumL);
}

void GameController::OnAdPlusHpParallel() {
    batSelectParallel->EventOnAdPlusHp.Clear();
    isPlusHp = true;
}

void GameController::OnAdPlusAtkParallel() {
    batSelectParallel->EventOnAdPlusAtk.Clear();
    isPlusAtk = true;
}

void GameController::OnPlayBallClickParallel() {
    selecting_ = false;
    batSelectParallel->batSelectEvent.Clear();
    batSelectParallel->playBallEvent.Clear();
    if (SoundManager* sm = SoundManager::Instance()) sm->FadeOutBGM(2);
    GameStartParallel();
}

void GameController::GameStartParallel() {
    pitcherManager->SetPitcherParallel(ParallelStage());
    SetUpParallelSides();
    if (cameraController)
        uiController->SetScreenSize(cameraController->topLeft, cameraController->bottomRight);
    StartRoutine(AppearUfoParallel());
}

void GameController::SetUpParallelSides() {
    const GameData& d = *GameManager::Instance()->gameData;
    const int s = ParallelStage();
    currentBatDataR = OwnedBat(d, d.parallelLastBatR);
    batterManager->SetBatter(0, d.parallelLastBatR);
    currentBatDataL = OwnedBat(d, d.parallelLastBatL);
    batterManager2nd->SetBatter(1, d.parallelLastBatL);
    enemyBallManager->SetBallParallel(s, currentBatDataR.CRIlength);
    enemyBallManager2nd->SetBallParallel(s, currentBatDataL.CRIlength);
    hitBallManager->SetBall(d.parallelLastBatR, false);
    hitBallManager2nd->SetBall(d.parallelLastBatL, false);
    InitParallel();
}

void GameController::InitParallel() {
    const GameData& d = *GameManager::Instance()->gameData;
    enemyData = EnemyData();
    ballCount = 0;
    isEnableBattingR = isEnableBattingL = false;
    hitTimingListR.clear();
    hitTimingListL.clear();
    maxComboNum = comboNum = 0;
    isSpMaxR = isSpMaxL = false;
    currentSpR = currentSpL = 0;
    isFirstThrow = true;
    batHPR = rules::GymBonus(currentBatDataR.HP, d.gymLvHp, isPlusHp);
    batHPL = rules::GymBonus(currentBatDataL.HP, d.gymLvHp, isPlusHp);
    enemyData.SetEnemyDataParallel(ParallelStage(), ParallelDifficulty());
    enemyFullHp = enemyData.HP;
    sb::trace::Emit("match_start", {{"mode", "parallel"},
                                    {"stage", ParallelStage()},
                                    {"difficulty", ParallelDifficulty()},
                                    {"batR", currentBatDataR.ID},
                                    {"batL", currentBatDataL.ID},
                                    {"batHpR", batHPR},
                                    {"batHpL", batHPL},
                                    {"ufoHp", enemyFullHp},
                                    {"coin", enemyData.COIN}});
}

sb::Routine GameController::AppearUfoParallel() {
    co_await sb::WaitForSeconds{1.0f};
    ufoManager->SetUfoParallel(ParallelStage());
    ufoId_ = ufoManager->myEvent.Add(this, [this] { OnAppearUfoParallel(); });
    ufoManager->Appear();
    ShowPauseButton();
}

void GameController::OnAppearUfoParallel() {
    ufoManager->myEvent.Remove(ufoId_);
    pitcherManager->ShowPitcher();
    PlayBallParallel();
}

void GameController::PlayBallParallel() {
    const int s = ParallelStage();
    uiController->InitParallel(enemyData.HP, batHPR, batHPL, s, currentBatDataR.ID,
                               currentBatDataL.ID, false, isPlusHp, isPlusAtk);
    playBallId_ =
        uiController->EndPlayBallAnimationEvent.Add(this, [this] { OnPlayBallParallel(); });
    uiController->ShowPlayBall();
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayBGM(*bgmStageList[s - 1], 2);
}

void GameController::OnPlayBallParallel() {
    uiController->EndPlayBallAnimationEvent.Remove(playBallId_);
    pitcherManager->Idle();
    batterManager->Wait();
    batterManager2nd->Wait();
    StartStatusJudgeParallel();
}

void GameController::StartStatusJudgeParallel() {
    if (ended_) return;
    if (loopCor_.Running()) loopCor_.Stop();
    loopCor_ = StartRoutine(StatusJudgeParallel());
}

sb::Routine GameController::StatusJudgeParallel() {
    isSwingR = isEndBallR = isEndBallL = false;
    isEnableBattingR = isEnableBattingL = false;
    isHitR = isHitL = false;
    if (isFirstThrow)
        isFirstThrow = false;
    else
        co_await sb::WaitForSeconds{nextThrowTime};

    damageNumManager->HideDamage();
    uiController->HideBatDamageNum();
    // The bats come first: a UFO destroyed in the pitch a bat broke is still a loss.
    if (batHPR <= 0 || batHPL <= 0) {
        LoseMatchParallel();
        co_return;
    }
    if (enemyData.HP <= 0) {
        uiController->HideHud(true);
        ufoId_ = ufoManager->myEvent.Add(this, [this] { OnDestructionUfoParallel(); });
        ufoManager->Destruction();
        HidePauseButton();
        if (SoundManager* sm = SoundManager::Instance()) sm->StopBGM();
        co_return;
    }
    if (ballCount >= limitBallCount) {
        if (limitBallCount == rules::LIMIT_BALL_COUNT_PARALLEL)
            ShowWindowNoMoreBallsParallel();
        else
            LoseMatchParallel();
        co_return;
    }
    ++ballCount;
    uiController->SetBallNum(ballCount);
    pitcherManager->Idle();
    batterManager->Wait();
    batterManager2nd->Wait();
    if (isSpMaxR) batterManager->ShowAura();
    if (isSpMaxL) batterManager2nd->ShowAura();

    co_await sb::WaitForSeconds{nextThrowTime * 0.5f};
    PitchingStartParallel();
}

void GameController::PitchingStartParallel() {
    GameManager::Instance()->PlusNumBallForInterstitial();
    releaseId_ = pitcherManager->myEvent.Add(this, [this] { BallThrowParallel1(); });
    isFast2ndBall = false;
    isEnableHitBall1st = false;
    const int index =
        rules::ParallelBallIndex(ballCount, static_cast<int>(enemyData.ballDataArr.size()));
    currentBallDataR = index >= 0 ? enemyData.ballDataArr[index] : BallData();
    sb::trace::Emit("pitch", {{"ball", ballCount}, {"clip", currentBallDataR.animationID}});
    pitcherManager->Pitching(currentBallDataR.animationID);
}

void GameController::BallThrowParallel1() {
    isEnableBattingR = true;
    pitcherManager->myEvent.Remove(releaseId_);
    strikeIdR_ = enemyBallManager->myEvent.Add(this, [this] { StrikeParallelR(); });
    enableId1_ = enemyBallManager->EventIsEnableHit.Add(this, [this] { Ball1stEnableHit(); });
    enemyBallManager->ThrowBall(currentBallDataR.animationID);
    batterManager->Ready();
    release2Id_ = pitcherManager->EventThrow2ndBall.Add(this, [this] { BallThrowParallel2(); });
    ++ballCount;
    const int index =
        rules::ParallelBallIndex(ballCount, static_cast<int>(enemyData.ballDataArr.size()));
    currentBallDataL = index >= 0 ? enemyData.ballDataArr[index] : BallData();
    if (ParallelStage() == 8) pitcherManager->Pitching2nd(currentBallDataL.animationID);
}

void GameController::BallThrowParallel2() {
    uiController->SetBallNum(ballCount);
    isEnableBattingL = true;
    pitcherManager->EventThrow2ndBall.Remove(release2Id_);
    strikeIdL_ = enemyBallManager2nd->myEvent.Add(this, [this] { StrikeParallelL(); });
    enableId2_ = enemyBallManager2nd->EventIsEnableHit.Add(this, [this] { Ball2ndEnableHit(); });
    enemyBallManager2nd->ThrowBall(currentBallDataL.animationID);
    batterManager2nd->Ready();
    sb::trace::Emit("pitch", {{"ball", ballCount}, {"clip", currentBallDataL.animationID}});
}

void GameController::Ball1stEnableHit() {
    enemyBallManager->EventIsEnableHit.Clear();
    isEnableHitBall1st = true;
}

void GameController::Ball2ndEnableHit() {
    enemyBallManager2nd->EventIsEnableHit.Clear();
    if (!isEnableHitBall1st) {
        isFast2ndBall = true;
        sb::trace::Emit("lane_swap", {{"ball", ballCount}});
    }
}

EnemyBallManager* GameController::LaneOf(bool isR) const {
    return rules::SideTakesFirstLane(isR, isFast2ndBall) ? enemyBallManager : enemyBallManager2nd;
}

void GameController::BattingParallelR() {
    if (isHitR || !isEnableBattingR || isSwingR) return;
    isEnableBattingR = false;
    isSwingR = true;
    batterManager->Batting();
    BattingParallel(true);
}

void GameController::BattingParallelL() {
    if (isHitL || !isEnableBattingL || !isSwingR) return;
    isEnableBattingL = false;
    batterManager2nd->Batting();
    BattingParallel(false);
}

void GameController::BattingParallel(bool isR) {
    EnemyBallManager* lane = LaneOf(isR);
    std::string& code = isR ? hitTimingR : hitTimingL;
    code = lane->GetTiming(0);
    (isR ? isFastR_ : isFastL_) = lane->isFast;
    sb::trace::Emit("swing", {{"side", isR ? "R" : "L"}, {"timing", code}});
    // A miss or a lane without a live ball spends the swing: there is no second try.
    if (code == "p" || code == "g" || code == "o") HitBallParallel(isR);
}

void GameController::DeleteBallParallel(bool isR) {
    EnemyBallManager* lane = LaneOf(isR);
    lane->myEvent.Clear();
    lane->EventIsEnableHit.Clear();
    lane->DeleteBall();
}

}  // namespace game
