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

void GameController::FinishBallParallel(bool isR, const std::string& code) {
    (isR ? hitTimingListR : hitTimingListL).push_back(code);
    sb::trace::Emit("judge", {{"side", isR ? "R" : "L"},
                              {"code", code},
                              {"ball", ballCount},
                              {"lane", LaneOf(isR) == enemyBallManager ? 1 : 2}});
}

void GameController::HitBallParallel(bool isR) {
    std::string& code = isR ? hitTimingR : hitTimingL;
    DamageBatParallel(isR);
    DeleteBallParallel(isR);
    if ((isR ? batHPR : batHPL) <= 0) {
        code = "b";
        FinishBallParallel(isR, code);
        BatBrokenParallel(isR, false);
    } else {
        (isR ? isHitR : isHitL) = true;
        if (code == "p" && (isR ? isSpMaxR : isSpMaxL)) code = "s";
        HitBallManager* hb = isR ? hitBallManager : hitBallManager2nd;
        hb->myEvent.Clear();
        const bool isLast = ParallelStage() == 10;
        if (isLast && (code == "g" || code == "o")) {
            hb->endP10Event.Clear();
            hb->endP10Event.Add(this, [this, isR] { Refrect(isR); });
            hb->HitBall(isR ? EnemyBallManager::BETTER_OK_P10_R
                            : EnemyBallManager::BETTER_OK_P10_L);
            pitcherManager->Reflect(!isR);
        } else {
            (isR ? hitBallIdR_ : hitBallIdL_) = hb->myEvent.Add(this, [this, isR] {
                (isR ? hitBallManager : hitBallManager2nd)
                    ->myEvent.Remove(isR ? hitBallIdR_ : hitBallIdL_);
                (isR ? isEndBallR : isEndBallL) = true;
                ShowUfoHitParallel(isR);
            });
            hb->HitBall(code);
            if (isLast || !isR) pitcherManager->Hit(isLast && !isR);
        }
        FinishBallParallel(isR, code);
        if (!isR) uiController->StopAndHideJudgeParallel();
        uiController->ShowJudgeParallel(code, isR ? isFastR_ : isFastL_, isR);
    }
    ComboJudgeParallel(isR);
    SpJudgePlusParallel(isR);
}

// The reflected ball comes down the lane its side took in this pitch, so that it is judged and
// finished by the side that hit it even when the lanes were swapped.
void GameController::Refrect(bool isR) {
    (isR ? hitBallManager : hitBallManager2nd)->endP10Event.Clear();
    if (ended_ || isBrokenParallel_) return;
    EnemyBallManager* lane = LaneOf(isR);
    const int n = static_cast<int>(enemyData.ballDataArr.size());
    const BallData ball = n > 0 ? enemyData.ballDataArr[sb::Random::Range(0, n)] : BallData();
    // The record of the lane the ball comes down, which its judgement and damage read.
    (lane == enemyBallManager ? currentBallDataR : currentBallDataL) = ball;
    if (isR) {
        isHitR = false;
        isSwingR = false;
        isEnableBattingR = true;
    } else {
        isHitL = false;
        isEnableBattingL = true;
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
                                {"lane", lane == enemyBallManager ? 1 : 2}});
    lane->ThrowBall(ball.animationID);
    (isR ? batterManager : batterManager2nd)->Ready();
}

void GameController::StrikeParallelR() {
    enemyBallManager->myEvent.Clear();
    if (isFast2ndBall) {
        StrikeParallel(false);
        return;
    }
    isSwingR = true;
    StrikeParallel(true);
}

void GameController::StrikeParallelL() {
    enemyBallManager2nd->myEvent.Clear();
    if (isFast2ndBall) {
        isSwingR = true;
        StrikeParallel(true);
        return;
    }
    StrikeParallel(false);
}

void GameController::StrikeParallel(bool isR) {
    std::string& code = isR ? hitTimingR : hitTimingL;
    DeleteBallParallel(isR);
    (isR ? isEndBallR : isEndBallL) = true;
    code = "t";
    (isR ? batterManager : batterManager2nd)->Strike();
    ComboJudgeParallel(isR);
    SpJudgePlusParallel(isR);
    pitcherManager->Strike(false);
    ShowStrikeExplosion();
    DamageBatParallel(isR);
    uiController->ShowJudgeParallel("t", false, isR);
    if ((isR ? batHPR : batHPL) <= 0) {
        code = "b";
        FinishBallParallel(isR, code);
        BatBrokenParallel(isR, true);
        return;
    }
    FinishBallParallel(isR, "t");
    if (isEndBallR && isEndBallL && !isBrokenParallel_) StartStatusJudgeParallel();
}

void GameController::BatBrokenParallel(bool isR, bool byStrike) {
    // From now on only the end of the broken-bat clip restarts the loop, which ends the match.
    isBrokenParallel_ = true;
    if (isR) pitcherManager->EventThrow2ndBall.Remove(release2Id_);
    if (byStrike) {
        StartRoutine(StrikeBatBrokenParallel(isR));
        return;
    }
    BatterManager* batter = isR ? batterManager : batterManager2nd;
    (isR ? batterId_ : batterIdL_) = batter->myEvent.Add(this, [this, isR] {
        (isR ? batterManager : batterManager2nd)->myEvent.Remove(isR ? batterId_ : batterIdL_);
        if (isR) {
            pitcherManager->EventThrow2ndBall.Remove(release2Id_);
            DeleteBallParallel(false);
            hitBallManager2nd->DeleteBall();
            isEnableBattingL = false;
        }
        StartStatusJudgeParallel();
    });
    if (isR) {
        DeleteBallParallel(false);
        hitBallManager2nd->myEvent.Clear();
        hitBallManager2nd->DeleteBall();
        isEnableBattingL = false;
    } else {
        hitBallManager->myEvent.Clear();
        hitBallManager->DeleteBall();
    }
    batter->BattingBroken();
}

sb::Routine GameController::StrikeBatBrokenParallel(bool isR) {
    co_await sb::WaitForSeconds{0.5f};
    BatterManager* batter = isR ? batterManager : batterManager2nd;
    (isR ? batterId_ : batterIdL_) = batter->myEvent.Add(this, [this, isR] {
        (isR ? batterManager : batterManager2nd)->myEvent.Remove(isR ? batterId_ : batterIdL_);
        StartStatusJudgeParallel();
    });
    if (isR) {
        DeleteBallParallel(false);
        hitBallManager2nd->myEvent.Clear();
        hitBallManager2nd->DeleteBall();
        isEnableBattingL = false;
    } else {
        hitBallManager->myEvent.Clear();
        hitBallManager->DeleteBall();
    }
    batter->StrikeBroken();
}

void GameController::ShowUfoHitParallel(bool isR) {
    const std::string& code = isR ? hitTimingR : hitTimingL;
    if (SoundManager* sm = SoundManager::Instance()) {
        if (code == "s") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_SP, 0);
        if (code == "p") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_P, 0);
        if (code == "g") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_G1, 0);
        if (code == "o") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_G2, 0);
    }
    ufoManager->Damage();
    pitcherManager->Damage(ParallelStage() == 10 && !isR);
    DamageUfoParallel(isR);
    if (isEndBallR && isEndBallL && !isBrokenParallel_) StartRoutine(EndUfoHitParallel());
}

sb::Routine GameController::EndUfoHitParallel() {
    co_await sb::WaitForSeconds{0.7f};
    if (isBrokenParallel_) co_return;
    // The first parallel match stops once here; its tutorial's tap restarts the loop.
    if (GameManager::Instance()->NumShowTutorialParallel() <= 2) {
        ShowTutorialParallel3();
        co_return;
    }
    StartStatusJudgeParallel();
}

void GameController::DamageBatParallel(bool isR) {
    const std::string& code = isR ? hitTimingR : hitTimingL;
    const BatData& bat = isR ? currentBatDataR : currentBatDataL;
    const float d = (LaneOf(isR) == enemyBallManager ? currentBallDataR : currentBallDataL).damage;
    const int damage = rules::BatDamage(code, d, comboNum, isR ? isSpMaxR : isSpMaxL, bat.ID);
    int& hp = isR ? batHPR : batHPL;
    const int before = hp;
    hp = std::max(0, hp - damage);
    sb::trace::Emit(
        "bat_damage",
        {{"side", isR ? "R" : "L"}, {"code", code}, {"ball", d}, {"damage", damage}, {"hp", hp}});
    const auto h = static_cast<float>(hp);
    if (isR)
        uiController->SetBatHpGaugeParallelR(h, static_cast<float>(before), damage, true);
    else
        uiController->SetBatHpGaugeParallelL(h, static_cast<float>(before), damage, true);
}

void GameController::DamageUfoParallel(bool isR) {
    const std::string& code = isR ? hitTimingR : hitTimingL;
    const BatData& bat = isR ? currentBatDataR : currentBatDataL;
    const int atk =
        rules::GymBonus(bat.STR, GameManager::Instance()->gameData->gymLvAtk, isPlusAtk);
    const int x = rules::UfoDamage(code, bat.CRIpower, atk, comboNum);
    const int before = enemyData.HP;
    enemyData.HP = std::max(0, enemyData.HP - x);
    sb::trace::Emit(
        "ufo_damage",
        {{"side", isR ? "R" : "L"}, {"code", code}, {"damage", x}, {"hp", enemyData.HP}});
    damageNumManager->ShowUfoDamage(code, x);
    uiController->SetEnemyHpGauge(static_cast<float>(enemyData.HP), static_cast<float>(before),
                                  static_cast<float>(x), true);
}

void GameController::ComboJudgeParallel(bool isR) {
    const std::string& code = isR ? hitTimingR : hitTimingL;
    if (code == "p" || code == "s") {
        ++comboNum;
        maxComboNum = std::max(maxComboNum, comboNum);
        if (comboNum >= 2) uiController->ShowCombo(comboNum);
        if (comboNum >= 10) afterMissionStarList[1] = 1;
    } else {
        comboNum = 0;
        uiController->HideCombo();
    }
    sb::trace::Emit("combo", {{"combo", comboNum}, {"max", maxComboNum}});
}

void GameController::SpJudgePlusParallel(bool isR) {
    const std::string& code = isR ? hitTimingR : hitTimingL;
    float& sp = isR ? currentSpR : currentSpL;
    bool& full = isR ? isSpMaxR : isSpMaxL;
    const bool wasFull = full;
    sp = rules::SpNext(sp, wasFull, code, (isR ? currentBatDataR : currentBatDataL).CRIlength,
                       comboNum, GameManager::Instance()->NumShowTutorial(), false);
    if (wasFull) {
        full = false;
        (isR ? batterManager : batterManager2nd)->HideAura();
    } else if (sp >= 1.0f) {
        full = true;
    }
    if (wasFull || code != "t") {
        const bool isPlus = !wasFull;
        if (isR)
            uiController->SetSpGaugeParallelR(sp, isPlus);
        else
            uiController->SetSpGaugeParallelL(sp, isPlus);
    }
    sb::trace::Emit("gauge", {{"side", isR ? "R" : "L"}, {"sp", sp}, {"full", full}});
}

}  // namespace game
