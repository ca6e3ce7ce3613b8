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
#include "match/match_mode.h"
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
// Sets up a match with two bats and runs its pitch loop. StartParallel fills in the second lane
// and opens the bat selection or the demonstration; play then leads into StatusJudgeParallel,
// which ends the match or pitches again. One pitch releases two balls through two pitcher events,
// so ballCount rises by two a turn. Side(true) is the right bat and Side(false) the left; isSwingR
// puts the right's swing before the left's, and isFast2ndBall records that the second ball became
// hittable first, which swaps the lanes the sides play.
template <class T>
T* On(sb::GameObject* o) {
    // A missing object and a missing component both come back as null, so StartParallel needs only
    // one check for its scene lookups.
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void GameController::StartParallel(bool isDemo) {
    GameManager* gm = GameManager::Instance();
    const GameData& d = *gm->gameData;
    gm->SetBatMasterDatas();
    gm->SetEnemyMasterDatas();
    if (sb::Camera* cam = sb::Camera::Main())
        cameraController = cam->gameObject()->GetComponent<CameraController>();
    BatSide& second = Side(false);
    if (sb::Scene* sc = gameObject()->scene()) {
        second.batter = On<BatterManager>(sc->FindDeep("BatterManager2nd"));
        second.balls = On<EnemyBallManager>(sc->FindDeep("EnemyBallManager2nd"));
        second.hitBalls = On<HitBallManager>(sc->FindDeep("HitBallManager2nd"));
    }
    batSelectParallel = On<BatSelectParallel>(BatSelectParallelUi);
    // Later code uses these four pointers without checking them, so a scene that lacks one goes
    // back to the map before anything is bound. The check also covers BatSelectParallelUi, because
    // a null object gives a null batSelectParallel.
    if (!second.batter || !second.balls || !second.hitBalls || !batSelectParallel) {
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
    const int s = StageNum();
    beforeMissionStarList.clear();
    // Stage and difficulty count from 1 and the lists from 0, so stage 3 at difficulty 2 reads
    // parallelStarList[2][1]. A stage or difficulty beyond the stored data leaves the list empty.
    if (s <= static_cast<int>(d.parallelStarList.size())) {
        const auto& byDifficulty = d.parallelStarList[s - 1];
        if (Difficulty() <= static_cast<int>(byDifficulty.size()))
            beforeMissionStarList = byDifficulty[Difficulty() - 1];
    }
    // ShowScoreParallel reads entries 0 to 3 without checking the size, so short or absent records
    // are filled up with 0, meaning not yet earned.
    beforeMissionStarList.resize(4, 0);

    isPlusHp = false;
    isPlusAtk = false;
    batSelectParallel->batSelectEvent.Add(this, [this] { OnSelectBatParallel(); });
    batSelectParallel->EventOnAdPlusHp.Add(
        this, [this] { TakeOffer(batSelectParallel->EventOnAdPlusHp, isPlusHp); });
    batSelectParallel->EventOnAdPlusAtk.Add(
        this, [this] { TakeOffer(batSelectParallel->EventOnAdPlusAtk, isPlusAtk); });
    // Passing false marks a normal start, which goes to GameStart. DemoEndParallel clears this
    // handler and binds one that passes true.
    batSelectParallel->playBallEvent.Add(this, [this] { OnPlayBallClickParallel(false); });

    // The left bat is settled before InitNormalMode receives d.parallelLastBatL, and it is stored
    // only when the rule picks a different one.
    const int left = rules::DefaultLeftBat(d.batList, d.parallelLastBatR, d.parallelLastBatL);
    if (left != d.parallelLastBatL) gm->SetGameDataParallelLastBatL(left);

    if (bgController) bgController->SetBgParallel(s);
    afterMissionStarList = {0, 0, 0, 0};
    limitBallCount = mode_->BallLimit();
    // The demonstration plays before any selection, so selecting_ stays untouched here;
    // DemoEndParallel opens the selection and sets it later.
    if (isDemo) {
        batSelectParallel->TransitionOutOnly();
        FirstPlayDemo();
        return;
    }
    batSelectParallel->InitNormalMode(d.batList, d.batEvolutionList, d.batEvolutionList2,
                                      d.parallelLastBatR, d.parallelLastBatL, true);
    selecting_ = true;
}

// Both bats are stored on each selection event, whichever side changed. The stored pair is also
// what ShowScoreParallel passes to the star rules at the end.
void GameController::OnSelectBatParallel() {
    GameManager* gm = GameManager::Instance();
    gm->SetGameDataParallelLastBatR(batSelectParallel->selectBatNumR);
    gm->SetGameDataParallelLastBatL(batSelectParallel->selectBatNumL);
}

// The demonstration's selection goes on where the demonstration left pitcher and UFO.
void GameController::OnPlayBallClickParallel(bool afterDemo) {
    selecting_ = false;
    batSelectParallel->batSelectEvent.Clear();
    batSelectParallel->playBallEvent.Clear();
    if (SoundManager* sm = SoundManager::Instance()) sm->FadeOutBGM(2);
    if (afterDemo)
        GameStartParallelFirst();
    else
        GameStart();
}

// One turn of the loop: reset both sides, wait, decide whether the match is over, then prepare the
// next pitch. The resets come before the wait, so taps during it are refused by the
// isEnableBatting checks.
sb::Routine GameController::StatusJudgeParallel() {
    isSwingR = Side(true).isEndBall = Side(false).isEndBall = false;
    Side(true).isEnableBatting = Side(false).isEnableBatting = false;
    Side(true).isHit = Side(false).isHit = false;
    if (isFirstThrow)
        isFirstThrow = false;
    else
        co_await sb::WaitForSeconds{nextThrowTime};

    damageNumManager->HideDamage();
    uiController->HideBatDamageNum();
    // The bats come first: a UFO destroyed in the pitch a bat broke is still a loss.
    if (Side(true).hp <= 0 || Side(false).hp <= 0) {
        LoseMatch();
        co_return;
    }
    if (enemyData.HP <= 0) {
        DestroyUfo();
        co_return;
    }
    // The limit is tested once per turn, before both balls, and not again between the first and
    // the second.
    if (ballCount >= limitBallCount) {
        OutOfBalls();
        co_return;
    }
    // This counts the right's ball; BallThrowParallel1 counts the left's. After 4 balls the turn
    // raises the count to 5 here and to 6 at the first release.
    ++ballCount;
    uiController->SetBallNum(ballCount);
    pitcherManager->Idle();
    Side(true).batter->Wait();
    Side(false).batter->Wait();
    if (Side(true).isSpMax) Side(true).batter->ShowAura();
    if (Side(false).isSpMax) Side(false).batter->ShowAura();

    // Together with the wait above, a turn after the first takes 1.5 times nextThrowTime before
    // the pitching clip starts; the first turn takes only this half.
    co_await sb::WaitForSeconds{nextThrowTime * 0.5f};
    PitchingStartParallel();
}

// Clears the lane-swap flags of the last pitch and chooses the first ball. The release handler is
// added before the clip starts, so it is in place when the clip fires it. A negative index gives
// an empty BallData.
void GameController::PitchingStartParallel() {
    GameManager::Instance()->PlusNumBallForInterstitial();
    releaseId_ = pitcherManager->myEvent.Add(this, [this] { BallThrowParallel1(); });
    isFast2ndBall = false;
    isEnableHitBall1st = false;
    const int index =
        rules::ParallelBallIndex(ballCount, static_cast<int>(enemyData.ballDataArr.size()));
    Side(true).ball = index >= 0 ? enemyData.ballDataArr[index] : BallData();
    sb::trace::Emit("pitch", {{"ball", ballCount}, {"clip", Side(true).ball.animationID}});
    pitcherManager->Pitching(Side(true).ball.animationID);
}

// Runs at the pitcher's first release. The strike and hittable handlers are bound before
// ThrowBall, so they are there for whatever the ball reports, and the second release is listened
// for only from here on.
void GameController::BallThrowParallel1() {
    Side(true).isEnableBatting = true;
    pitcherManager->myEvent.Remove(releaseId_);
    Side(true).strikeId = Side(true).balls->myEvent.Add(this, [this] { StrikeParallelR(); });
    enableId1_ = Side(true).balls->EventIsEnableHit.Add(this, [this] { Ball1stEnableHit(); });
    Side(true).balls->ThrowBall(Side(true).ball.animationID);
    Side(true).batter->Ready();
    release2Id_ = pitcherManager->EventThrow2ndBall.Add(this, [this] { BallThrowParallel2(); });
    // The left's ball is chosen now, not at its release, because stage 8 hands its clip to
    // Pitching2nd at once. The displayed number changes only when BallThrowParallel2 runs.
    ++ballCount;
    const int index =
        rules::ParallelBallIndex(ballCount, static_cast<int>(enemyData.ballDataArr.size()));
    Side(false).ball = index >= 0 ? enemyData.ballDataArr[index] : BallData();
    if (StageNum() == 8) pitcherManager->Pitching2nd(Side(false).ball.animationID);
}

void GameController::BallThrowParallel2() {
    uiController->SetBallNum(ballCount);
    Side(false).isEnableBatting = true;
    pitcherManager->EventThrow2ndBall.Remove(release2Id_);
    Side(false).strikeId = Side(false).balls->myEvent.Add(this, [this] { StrikeParallelL(); });
    enableId2_ = Side(false).balls->EventIsEnableHit.Add(this, [this] { Ball2ndEnableHit(); });
    Side(false).balls->ThrowBall(Side(false).ball.animationID);
    Side(false).batter->Ready();
    sb::trace::Emit("pitch", {{"ball", ballCount}, {"clip", Side(false).ball.animationID}});
}

void GameController::Ball1stEnableHit() {
    Side(true).balls->EventIsEnableHit.Clear();
    isEnableHitBall1st = true;
}

// If the second ball becomes hittable while isEnableHitBall1st is still false, it has overtaken
// the first. From then on a ball that gets through in lane 1 is a strike for the left and one in
// lane 2 a strike for the right, as StrikeParallelR and StrikeParallelL decide.
void GameController::Ball2ndEnableHit() {
    Side(false).balls->EventIsEnableHit.Clear();
    if (!isEnableHitBall1st) {
        isFast2ndBall = true;
        sb::trace::Emit("lane_swap", {{"ball", ballCount}});
    }
}

// The lane a side plays in this pitch, which after a swap is not Side(isR).balls. Code that judges
// or deletes a side's ball must go through here.
EnemyBallManager* GameController::LaneOf(bool isR) {
    return LaneSide(isR).balls;
}

// The right goes first: this refuses once isSwingR is set, while BattingParallelL refuses until it
// is. A strike on the right sets the flag too, so the left can still swing after the right let its
// ball pass.
void GameController::BattingParallelR() {
    if (Side(true).isHit || !Side(true).isEnableBatting || isSwingR) return;
    Side(true).isEnableBatting = false;
    isSwingR = true;
    Side(true).batter->Batting();
    BattingParallel(true);
}

void GameController::BattingParallelL() {
    if (Side(false).isHit || !Side(false).isEnableBatting || !isSwingR) return;
    Side(false).isEnableBatting = false;
    Side(false).batter->Batting();
    BattingParallel(false);
}

void GameController::BattingParallel(bool isR) {
    EnemyBallManager* lane = LaneOf(isR);
    // A reference, not a copy: HitBallParallel reads the code from the side's record and may
    // change it to "s" or "b".
    std::string& code = Side(isR).hitTiming;
    code = lane->GetTiming(0);
    Side(isR).isFast = lane->isFast;
    // After a miss the ball stays live with its strike handler, so it still ends as a strike when
    // it gets through.
    sb::trace::Emit("swing", {{"side", isR ? "R" : "L"}, {"timing", code}});
    // A miss or a lane without a live ball spends the swing: there is no second try.
    if (code == "p" || code == "g" || code == "o") HitBallParallel(isR);
}

// Handlers go first, so a ball being removed can no longer report a strike or open a swing. It
// clears the whole lane, which also covers the handlers that Refrect and the demonstration bind.
void GameController::DeleteBallParallel(bool isR) {
    EnemyBallManager* lane = LaneOf(isR);
    lane->myEvent.Clear();
    lane->EventIsEnableHit.Clear();
    lane->DeleteBall();
}

}  // namespace game
