// What each side's ball does in the parallel world: hits, reflected balls on the last stage,
// strikes, broken bats, damage, the shared combo and each side's gauge.

#include <algorithm>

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
#include "platform/system/random.h"
#include "state/game_manager.h"

namespace game {

void GameController::HitBallParallel(bool isR) {
    std::string& code = Side(isR).hitTiming;
    DamageBat(isR);
    DeleteBallParallel(isR);
    if (Side(isR).hp <= 0) {
        code = "b";
        FinishBall(isR, code);
        BatBrokenParallel(isR, false);
    } else {
        Side(isR).isHit = true;
        if (code == "p" && Side(isR).isSpMax) code = "s";
        HitBallManager* hb = Side(isR).hitBalls;
        hb->myEvent.Clear();
        const bool isLast = StageNum() == 10;
        if (isLast && (code == "g" || code == "o")) {
            hb->endP10Event.Clear();
            hb->endP10Event.Add(this, [this, isR] { Refrect(isR); });
            hb->HitBall(isR ? EnemyBallManager::BETTER_OK_P10_R
                            : EnemyBallManager::BETTER_OK_P10_L);
            pitcherManager->Reflect(!isR);
        } else {
            Side(isR).hitBallId = hb->myEvent.Add(this, [this, isR] {
                Side(isR).hitBalls->myEvent.Remove(Side(isR).hitBallId);
                Side(isR).isEndBall = true;
                ShowUfoHitParallel(isR);
            });
            hb->HitBall(code);
            if (isLast || !isR) pitcherManager->Hit(isLast && !isR);
        }
        FinishBall(isR, code);
        if (!isR) uiController->StopAndHideJudgeParallel();
        uiController->ShowJudgeParallel(code, Side(isR).isFast, isR);
    }
    ComboJudge(isR);
    SpJudgePlus(isR);
}

// The reflected ball comes down the lane its side took in this pitch, so that it is judged and
// finished by the side that hit it even when the lanes were swapped.
void GameController::Refrect(bool isR) {
    Side(isR).hitBalls->endP10Event.Clear();
    if (ended_ || isBrokenParallel_) return;
    EnemyBallManager* lane = LaneOf(isR);
    const int n = static_cast<int>(enemyData.ballDataArr.size());
    const BallData ball = n > 0 ? enemyData.ballDataArr[sb::Random::Range(0, n)] : BallData();
    // The record of the lane the ball comes down, which its judgement and damage read.
    LaneSide(isR).ball = ball;
    if (isR) {
        Side(true).isHit = false;
        isSwingR = false;
        Side(true).isEnableBatting = true;
    } else {
        Side(false).isHit = false;
        Side(false).isEnableBatting = true;
    }
    lane->myEvent.Clear();
    lane->EventIsEnableHit.Clear();
    lane->myEvent.Add(this, [this, lane, isR] {
        lane->myEvent.Clear();
        if (isR) isSwingR = true;
        StrikeParallel(isR);
    });
    sb::trace::Emit("reflect", {{"side", isR ? "R" : "L"},
                                {"clip", ball.animationID},
                                {"damage", ball.damage},
                                {"lane", lane == Side(true).balls ? 1 : 2}});
    lane->ThrowBall(ball.animationID);
    Side(isR).batter->Ready();
}

void GameController::StrikeParallelR() {
    Side(true).balls->myEvent.Clear();
    if (isFast2ndBall) {
        StrikeParallel(false);
        return;
    }
    isSwingR = true;
    StrikeParallel(true);
}

void GameController::StrikeParallelL() {
    Side(false).balls->myEvent.Clear();
    if (isFast2ndBall) {
        isSwingR = true;
        StrikeParallel(true);
        return;
    }
    StrikeParallel(false);
}

void GameController::StrikeParallel(bool isR) {
    std::string& code = Side(isR).hitTiming;
    DeleteBallParallel(isR);
    Side(isR).isEndBall = true;
    code = "t";
    Side(isR).batter->Strike();
    ComboJudge(isR);
    SpJudgePlus(isR);
    pitcherManager->Strike(false);
    ShowStrikeExplosion();
    DamageBat(isR);
    uiController->ShowJudgeParallel("t", false, isR);
    if (Side(isR).hp <= 0) {
        code = "b";
        FinishBall(isR, code);
        BatBrokenParallel(isR, true);
        return;
    }
    FinishBall(isR, "t");
    if (Side(true).isEndBall && Side(false).isEndBall && !isBrokenParallel_) StartStatusJudge();
}

void GameController::BatBrokenParallel(bool isR, bool byStrike) {
    // From now on only the end of the broken-bat clip restarts the loop, which ends the match.
    isBrokenParallel_ = true;
    if (isR) pitcherManager->EventThrow2ndBall.Remove(release2Id_);
    if (byStrike) {
        StartRoutine(StrikeBatBrokenParallel(isR));
        return;
    }
    BatterManager* batter = Side(isR).batter;
    Side(isR).batterId = batter->myEvent.Add(this, [this, isR] {
        Side(isR).batter->myEvent.Remove(Side(isR).batterId);
        if (isR) {
            pitcherManager->EventThrow2ndBall.Remove(release2Id_);
            DeleteBallParallel(false);
            Side(false).hitBalls->DeleteBall();
            Side(false).isEnableBatting = false;
        }
        StartStatusJudge();
    });
    StopAfterBreak(isR);
    batter->BattingBroken();
}

// A broken right bat ends the left's pitch with it; a broken left bat takes the right's hit ball.
void GameController::StopAfterBreak(bool isR) {
    if (isR) {
        DeleteBallParallel(false);
        Side(false).hitBalls->myEvent.Clear();
        Side(false).hitBalls->DeleteBall();
        Side(false).isEnableBatting = false;
    } else {
        Side(true).hitBalls->myEvent.Clear();
        Side(true).hitBalls->DeleteBall();
    }
}

sb::Routine GameController::StrikeBatBrokenParallel(bool isR) {
    co_await sb::WaitForSeconds{0.5f};
    BatterManager* batter = Side(isR).batter;
    Side(isR).batterId = batter->myEvent.Add(this, [this, isR] {
        Side(isR).batter->myEvent.Remove(Side(isR).batterId);
        StartStatusJudge();
    });
    StopAfterBreak(isR);
    batter->StrikeBroken();
}

void GameController::ShowUfoHitParallel(bool isR) {
    UfoTakesHit(isR);
    if (Side(true).isEndBall && Side(false).isEndBall && !isBrokenParallel_)
        StartRoutine(EndUfoHitParallel());
}
sb::Routine GameController::EndUfoHitParallel() {
    co_await sb::WaitForSeconds{0.7f};
    if (isBrokenParallel_) co_return;
    // The first parallel match stops once here; its tutorial's tap restarts the loop.
    if (GameManager::Instance()->NumShowTutorialParallel() <= 2) {
        ShowTutorialParallel3();
        co_return;
    }
    StartStatusJudge();
}

}  // namespace game
