// The pitch loop: waits, the decision whether the match goes on, the pitch, the swing, hits,
// strikes and broken bats.

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/batter_manager.h"
#include "match/damage_num_manager.h"
#include "match/enemy_ball_manager.h"
#include "match/game_controller.h"
#include "match/game_rules.h"
#include "match/hit_ball_manager.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "match_ui/ui_controller.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "state/game_manager.h"
#include "widgets/camera_controller.h"
#include "widgets/simple_animation.h"

namespace game {

void GameController::StartStatusJudge() {
    if (ended_) return;
    // One loop at a time: a restart while one still waits would pitch twice.
    if (loopCor_.Running()) loopCor_.Stop();
    loopCor_ = StartRoutine(StatusJudge());
}

sb::Routine GameController::StatusJudge() {
    isHit = false;
    isEnableBatting = false;
    GameManager* gm = GameManager::Instance();
    gm->SetPlayingBallCount(ballCount);
    gm->SetPlayingJudgeList(hitTimingList);
    if (isRevenge)
        gm->SetPlayingChallengeAfterMissionStarList(afterMissionStarList);
    else
        gm->SetPlayingNormalAfterMissionStarList(afterMissionStarList);
    // A run goes straight to the bat change once a bat has broken.
    if (isFirstThrow || (isRevenge && batHP <= 0))
        isFirstThrow = false;
    else
        co_await sb::WaitForSeconds{nextThrowTime};

    damageNumManager->HideDamage();
    uiController->HideBatDamageNum();
    if (batHP <= 0) {
        if (isRevenge)
            RunBatBroken();
        else
            LoseMatch();
        co_return;
    }
    if (enemyData.HP <= 0 && isRevenge) {
        RunUfoDestroyed();
        co_return;
    }
    if (enemyData.HP <= 0) {
        uiController->HideHud(true);
        ufoId_ = ufoManager->myEvent.Add(this, [this] { OnDestructionUfo(); });
        ufoManager->Destruction();
        HidePauseButton();
        if (SoundManager* sm = SoundManager::Instance()) sm->StopBGM();
        co_return;
    }
    if (!isRevenge && ballCount >= limitBallCount) {
        if (limitBallCount == rules::LIMIT_BALL_COUNT_NORMAL)
            ShowWindowNoMoreBalls();
        else
            LoseMatch();
        co_return;
    }
    ++ballCount;
    uiController->SetBallNum(ballCount);
    pitcherManager->Idle();
    batterManager->Wait();
    if (isSpMax) batterManager->ShowAura();
    if (isSpMax && gm->NumShowTutorial() <= 2) ShowTutorial3();

    co_await sb::WaitForSeconds{nextThrowTime * 0.5f};
    PitchingStart();
}

void GameController::PitchingStart() {
    GameManager::Instance()->PlusNumBallForInterstitial();
    const int index = rules::BallIndex(ballCount, static_cast<int>(enemyData.ballDataArr.size()));
    currentBallData = index >= 0 ? enemyData.ballDataArr[index] : BallData();
    releaseId_ = pitcherManager->myEvent.Add(this, [this] { BallThrow(); });
    if (isRevenge)
        sb::trace::Emit("pitch", {{"ball", ballCount},
                                  {"clip", currentBallData.animationID},
                                  {"stage", currentRevengeStage}});
    else
        sb::trace::Emit("pitch", {{"ball", ballCount}, {"clip", currentBallData.animationID}});
    pitcherManager->Pitching(currentBallData.animationID);
}

void GameController::BallThrow() {
    isEnableBatting = true;
    pitcherManager->myEvent.Remove(releaseId_);
    strikeId_ = enemyBallManager->myEvent.Add(this, [this] { Strike(); });
    enemyBallManager->ThrowBall(currentBallData.animationID);
    batterManager->Ready();
}

void GameController::Batting() {
    if (!sb::Input::GetMouseButtonDown(0) || isHit || !isEnableBatting) return;
    isEnableBatting = false;
    batterManager->Batting();
    if (enemyBallManager->isThrowBall) {
        hitTiming = enemyBallManager->GetTiming(0);
        isFastHit_ = enemyBallManager->isFast;
        // Only a ball inside a window is hit; before or after every window the swing misses.
        if (hitTiming == "p" || hitTiming == "g" || hitTiming == "o") {
            HitBall();
            return;
        }
    }
    battingCor = StartRoutine(ReBattingEnable());
}

sb::Routine GameController::ReBattingEnable() {
    co_await sb::WaitForSeconds{nextBattingTime};
    battingCor = sb::RoutineHandle();
    isEnableBatting = true;
}

void GameController::HitBall() {
    DamageBat();
    DeleteBall();
    if (batHP <= 0) {
        hitTiming = "b";
        FinishBall(hitTiming);
        batterId_ = batterManager->myEvent.Add(this, [this] { OnBattingBatBroken(); });
        batterManager->BattingBroken();
    } else {
        isHit = true;
        battingCor.Stop();
        if (hitTiming == "p" && isSpMax) hitTiming = "s";
        hitBallManager->myEvent.Clear();
        hitBallId_ = hitBallManager->myEvent.Add(this, [this] { ShowUfoHit(); });
        hitBallManager->HitBall(hitTiming);
        FinishBall(hitTiming);
        uiController->ShowJudge(hitTiming, isFastHit_);
        pitcherManager->Hit(false);
    }
    ComboJudge();
    SpJudgePlus();
}

void GameController::FinishBall(const std::string& code) {
    hitTimingList.push_back(code);
    sb::trace::Emit("judge", {{"code", code}, {"ball", ballCount}});
}

void GameController::ShowUfoHit() {
    hitBallManager->myEvent.Remove(hitBallId_);
    if (SoundManager* sm = SoundManager::Instance()) {
        if (hitTiming == "s") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_SP, 0);
        if (hitTiming == "p") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_P, 0);
        if (hitTiming == "g") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_G1, 0);
        if (hitTiming == "o") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_G2, 0);
    }
    ufoManager->Damage();
    pitcherManager->Damage(false);
    DamageUfo();
    StartRoutine(EndUfoHit());
}

sb::Routine GameController::EndUfoHit() {
    co_await sb::WaitForSeconds{0.7f};
    if (GameManager::Instance()->NumShowTutorial() > 1)
        StartStatusJudge();
    else
        ShowTutorial2();
}

void GameController::DeleteBall() {
    enemyBallManager->myEvent.Remove(strikeId_);
    enemyBallManager->DeleteBall();
}

void GameController::Strike() {
    enemyBallManager->myEvent.Remove(strikeId_);
    DeleteBall();
    battingCor.Stop();
    hitTiming = "t";
    // In a run entry 2 is the combo star, which a strike does not take back.
    if (!isRevenge) afterMissionStarList[1] = 0;
    ComboJudge();
    SpJudgePlus();
    pitcherManager->Strike(false);
    ShowStrikeExplosion();
    batterManager->Strike();
    uiController->ShowJudge("t", false);
    DamageBat();
    if (batHP > 0) {
        FinishBall("t");
        StartStatusJudge();
        return;
    }
    hitTiming = "b";
    FinishBall("b");
    StartRoutine(StrikeBatBroken());
}

void GameController::ShowStrikeExplosion() {
    sb::GameObject* o = sb::World::Instantiate(strikeExplosionTemplate);
    if (!o) return;
    auto* anim = o->GetComponent<SimpleAnimation>();
    strikeExplosion = o;
    strikeExplosionController = anim;
    // Each explosion takes itself away, even when the next strike came before its clip ended.
    sb::Weak<sb::GameObject> self(o);
    if (anim) anim->myEvent.Add(this, [this, self] { HideStrikeExplosion(self.get()); });
    const float y = cameraController ? cameraController->bottomRight.y + 5 : -235.0f;
    o->SetWorldPosition({2, y, 0});
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_GAME_BATTER_HIT_B_EXPLOSION, 0);
}

void GameController::HideStrikeExplosion(sb::GameObject* explosion) {
    if (!explosion) return;
    if (auto* anim = explosion->GetComponent<SimpleAnimation>()) anim->myEvent.Clear();
    if (explosion == strikeExplosion) {
        strikeExplosion = nullptr;
        strikeExplosionController = nullptr;
    }
    sb::World::Destroy(explosion);
}

sb::Routine GameController::StrikeBatBroken() {
    co_await sb::WaitForSeconds{0.5f};
    batterId_ = batterManager->myEvent.Add(this, [this] { OnStrikeBatBroken(); });
    batterManager->StrikeBroken();
}

void GameController::OnStrikeBatBroken() {
    batterManager->myEvent.Remove(batterId_);
    StartStatusJudge();
}

void GameController::OnBattingBatBroken() {
    batterManager->myEvent.Remove(batterId_);
    StartStatusJudge();
}

}  // namespace game
