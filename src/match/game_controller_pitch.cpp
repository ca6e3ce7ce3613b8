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

// Drives the pitch loop of the single-bat modes and restarts the loop for both kinds of match.
// StatusJudge decides whether play goes on, PitchingStart starts the clip, and BallThrow releases
// the ball and opens the swing. The ball then ends in HitBall or Strike, and each path leads back
// to StartStatusJudge, after a tutorial or a broken-bat clip where one is due. Bat and UFO health
// are judged only at the start of a turn, so whatever ends a ball must restart the loop for the
// match to end.
void GameController::StartStatusJudge() {
    if (ended_) return;
    // One loop at a time: a restart while one still waits would pitch twice.
    if (loopCor_.Running()) loopCor_.Stop();
    loopCor_ = StartRoutine(Parallel() ? StatusJudgeParallel() : StatusJudge());
}

sb::Routine GameController::StatusJudge() {
    Side().isHit = false;
    Side().isEnableBatting = false;
    GameManager* gm = GameManager::Instance();
    // Progress is handed over before the wait, so it already covers the ball just finished. Run()
    // chooses which of the two star lists receives it.
    gm->SetPlayingBallCount(ballCount);
    gm->SetPlayingJudgeList(Side().judgements);
    if (Run())
        gm->SetPlayingChallengeAfterMissionStarList(afterMissionStarList);
    else
        gm->SetPlayingNormalAfterMissionStarList(afterMissionStarList);
    // A run goes straight to the bat change once a bat has broken.
    if (isFirstThrow || (Run() && Side().hp <= 0))
        isFirstThrow = false;
    else
        co_await sb::WaitForSeconds{nextThrowTime};

    damageNumManager->HideDamage();
    uiController->HideBatDamageNum();
    // The bat is tested before the UFO: if both are at 0 after the same ball, a normal match is
    // lost and a run changes the bat.
    if (Side().hp <= 0) {
        if (Run())
            RunBatBroken();
        else
            LoseMatch();
        co_return;
    }
    if (enemyData.HP <= 0 && Run()) {
        RunUfoDestroyed();
        co_return;
    }
    if (enemyData.HP <= 0) {
        DestroyUfo();
        co_return;
    }
    // A run has no ball limit; only normal matches stop here. With a limit of 20 the test passes
    // at 19, the twentieth ball is pitched, and the next turn stops.
    if (!Run() && ballCount >= limitBallCount) {
        OutOfBalls();
        co_return;
    }
    ++ballCount;
    uiController->SetBallNum(ballCount);
    pitcherManager->Idle();
    Side().batter->Wait();
    if (Side().isSpMax) Side().batter->ShowAura();
    // Shown on the first turn that starts with a full gauge while the tutorial count is still 2 or
    // less.
    if (Side().isSpMax && gm->NumShowTutorial() <= 2) ShowTutorial3();

    co_await sb::WaitForSeconds{nextThrowTime * 0.5f};
    PitchingStart();
}

// Chooses the ball for the current count and waits for the clip's release event before throwing. A
// negative index, for which there is no ball to read, gives an empty BallData.
void GameController::PitchingStart() {
    GameManager::Instance()->PlusNumBallForInterstitial();
    const int index = rules::BallIndex(ballCount, static_cast<int>(enemyData.ballDataArr.size()));
    Side().ball = index >= 0 ? enemyData.ballDataArr[index] : BallData();
    releaseId_ = pitcherManager->myEvent.Add(this, [this] { BallThrow(); });
    if (Run())
        sb::trace::Emit("pitch", {{"ball", ballCount},
                                  {"clip", Side().ball.animationID},
                                  {"stage", currentRevengeStage}});
    else
        sb::trace::Emit("pitch", {{"ball", ballCount}, {"clip", Side().ball.animationID}});
    pitcherManager->Pitching(Side().ball.animationID);
}

// The release handler removes itself because PitchingStart adds a new one for each pitch. The
// strike handler is bound before ThrowBall and its id kept, so DeleteBall can remove exactly that
// one.
void GameController::BallThrow() {
    Side().isEnableBatting = true;
    pitcherManager->myEvent.Remove(releaseId_);
    Side().strikeId = Side().balls->myEvent.Add(this, [this] { Strike(); });
    Side().balls->ThrowBall(Side().ball.animationID);
    Side().batter->Ready();
}

// Needs a press in this frame, and shuts further swings at once so that one ball cannot be hit
// twice.
void GameController::Batting() {
    if (!sb::Input::GetMouseButtonDown(0) || Side().isHit || !Side().isEnableBatting) return;
    Side().isEnableBatting = false;
    Side().batter->Batting();
    // Without a ball in flight the timing is not read and the swing counts as a miss.
    if (Side().balls->isThrowBall) {
        Side().hitTiming = Side().balls->GetTiming(0);
        Side().isFast = Side().balls->isFast;
        // Only a ball inside a window is hit; before or after every window the swing misses.
        if (Side().hitTiming == "p" || Side().hitTiming == "g" || Side().hitTiming == "o") {
            HitBall();
            return;
        }
    }
    // Unlike in the two-bat match, a miss here only blocks swings for nextBattingTime, so the same
    // ball can be tried again. HitBall and Strike stop this routine when the ball is settled.
    battingCor = StartRoutine(ReBattingEnable());
}

sb::Routine GameController::ReBattingEnable() {
    co_await sb::WaitForSeconds{nextBattingTime};
    battingCor = sb::RoutineHandle();
    Side().isEnableBatting = true;
}

// The bat takes its damage first, because the health left decides the outcome: at 0 or below the
// bat breaks, the timing becomes "b" and no ball flies at the UFO.
void GameController::HitBall() {
    DamageBat();
    DeleteBall();
    if (Side().hp <= 0) {
        Side().hitTiming = "b";
        FinishBall(true, Side().hitTiming);
        Side().batterId = Side().batter->myEvent.Add(this, [this] { OnBattingBatBroken(); });
        Side().batter->BattingBroken();
    } else {
        Side().isHit = true;
        battingCor.Stop();
        // A perfect hit with a full gauge becomes "s". This must come before the timing is passed
        // to the hit ball, the record and the display, so that they agree.
        if (Side().hitTiming == "p" && Side().isSpMax) Side().hitTiming = "s";
        Side().hitBalls->myEvent.Clear();
        Side().hitBallId = Side().hitBalls->myEvent.Add(this, [this] { ShowUfoHit(); });
        Side().hitBalls->HitBall(Side().hitTiming);
        FinishBall(true, Side().hitTiming);
        uiController->ShowJudge(Side().hitTiming, Side().isFast);
        pitcherManager->Hit(false);
    }
    // Called after both branches, once hitTiming has its final value.
    ComboJudge();
    SpJudgePlus();
}

void GameController::ShowUfoHit() {
    Side().hitBalls->myEvent.Remove(Side().hitBallId);
    UfoTakesHit(true);
    StartRoutine(EndUfoHit());
}
// With a tutorial count of 0 or 1 the second tutorial takes the place of the restart; from 2 on
// the loop continues by itself.
sb::Routine GameController::EndUfoHit() {
    co_await sb::WaitForSeconds{0.7f};
    if (GameManager::Instance()->NumShowTutorial() > 1)
        StartStatusJudge();
    else
        ShowTutorial2();
}

// The strike handler is removed before the ball, so a ball that was hit cannot also report a
// strike.
void GameController::DeleteBall() {
    Side().balls->myEvent.Remove(Side().strikeId);
    Side().balls->DeleteBall();
}

void GameController::Strike() {
    Side().balls->myEvent.Remove(Side().strikeId);
    DeleteBall();
    battingCor.Stop();
    Side().hitTiming = "t";
    // In a run entry 2 is the combo star, which a strike does not take back.
    if (!Run()) afterMissionStarList[1] = 0;
    // Combo and gauge are judged while the timing is still "t"; a bat that breaks on this strike
    // is changed to "b" only afterwards.
    ComboJudge();
    SpJudgePlus();
    pitcherManager->Strike(false);
    ShowStrikeExplosion();
    Side().batter->Strike();
    uiController->ShowJudge("t", false);
    // A ball let through damages the bat too, so a strike can break it without a swing.
    DamageBat();
    if (Side().hp > 0) {
        FinishBall(true, "t");
        StartStatusJudge();
        return;
    }
    Side().hitTiming = "b";
    FinishBall(true, "b");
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
    // Places the explosion 5 units above the bottom edge of the camera: an edge at -240 gives
    // -235, the same height as the fixed value used without a camera controller.
    const float y = cameraController ? cameraController->bottomRight.y + 5 : -235.0f;
    o->SetWorldPosition({2, y, 0});
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_GAME_BATTER_HIT_B_EXPLOSION, 0);
}

// The argument is null when the explosion was already destroyed. The members are reset only for
// the newest one: if A's clip ends after B has appeared, A is destroyed and the members still
// point to B.
void GameController::HideStrikeExplosion(sb::GameObject* explosion) {
    if (!explosion) return;
    if (auto* anim = explosion->GetComponent<SimpleAnimation>()) anim->myEvent.Clear();
    if (explosion == strikeExplosion) {
        strikeExplosion = nullptr;
        strikeExplosionController = nullptr;
    }
    sb::World::Destroy(explosion);
}

// The strike clip gets half a second before the breaking clip replaces it. The loop restarts only
// from that clip's event, and StatusJudge then finds the health at 0 or below.
sb::Routine GameController::StrikeBatBroken() {
    co_await sb::WaitForSeconds{0.5f};
    Side().batterId = Side().batter->myEvent.Add(this, [this] { OnStrikeBatBroken(); });
    Side().batter->StrikeBroken();
}

void GameController::OnStrikeBatBroken() {
    Side().batter->myEvent.Remove(Side().batterId);
    StartStatusJudge();
}

// The counterpart for a bat broken by a swing. It decides nothing itself: the next turn ends a
// normal match or changes the bat in a run.
void GameController::OnBattingBatBroken() {
    Side().batter->myEvent.Remove(Side().batterId);
    StartStatusJudge();
}

}  // namespace game
