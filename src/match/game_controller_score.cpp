// What each finished ball does to its side's bat and gauge, to the UFO and to the combo.

#include <algorithm>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/batter_manager.h"
#include "match/damage_num_manager.h"
#include "match/game_controller.h"
#include "match/game_rules.h"
#include "match/match_mode.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "match_ui/ui_controller.h"
#include "platform/core/trace.h"
#include "state/game_manager.h"

namespace game {

// Reads the side's hit points itself, so they must already be reduced when this is called; before
// and damage describe the step that led there. The parallel world has a gauge for each side, the
// other modes share one.
void GameController::ShowBatHp(bool isR, float before, float damage, bool animate) {
    const auto hp = static_cast<float>(Side(isR).hp);
    if (!Parallel())
        uiController->SetBatHpGauge(hp, before, damage, animate);
    else if (isR)
        uiController->SetBatHpGaugeParallelR(hp, before, damage, animate);
    else
        uiController->SetBatHpGaugeParallelL(hp, before, damage, animate);
}

// The side whose own lane carries side isR's ball in this pitch.
BatSide& GameController::LaneSide(bool isR) {
    // A pitch can cross the lanes, so a side's ball may sit in the other side's data. Code that
    // needs the ball must ask here, while timing, hit points and gauge stay with Side(isR).
    return Side(rules::SideTakesFirstLane(isR, isFast2ndBall));
}

// Adds the ball's code to its own side's list, from which the run's coins and score are later
// worked out. The trace names a side and a lane in the parallel world alone.
void GameController::FinishBall(bool isR, const std::string& code) {
    Side(isR).judgements.push_back(code);
    if (!Parallel()) {
        sb::trace::Emit("judge", {{"code", code}, {"ball", ballCount}});
        return;
    }
    sb::trace::Emit("judge", {{"side", isR ? "R" : "L"},
                              {"code", code},
                              {"ball", ballCount},
                              {"lane", &LaneSide(isR) == &Side(true) ? 1 : 2}});
}

// Combines the side's own timing with the ball of the lane it was hit from. comboNum and isSpMax
// are taken as they stand, so calling this after ComboJudge or SpJudgePlus can give another
// result.
void GameController::DamageBat(bool isR) {
    BatSide& side = Side(isR);
    const float ball = LaneSide(isR).ball.damage;
    const int damage = rules::BatDamage(side.hitTiming, ball, comboNum, side.isSpMax, side.data.ID);
    const int before = side.hp;
    // Hit points stop at 0, but damage keeps its full size: a bat with 12 left that takes 20 ends
    // at 0, while the gauge and the run's total receive 20.
    side.hp = std::max(0, side.hp - damage);
    GameManager* gm = GameManager::Instance();
    if (Parallel()) {
        sb::trace::Emit("bat_damage", {{"side", isR ? "R" : "L"},
                                       {"code", side.hitTiming},
                                       {"ball", ball},
                                       {"damage", damage},
                                       {"hp", side.hp}});
    } else {
        if (Run()) {
            // This entry is what carries a bat's wear across bat changes and stages: SetRunBat
            // reads it back, and RunBatBroken looks here for a bat that can still play.
            gm->SetPlayingChallengeBatHpList(side.data.ID, side.hp);
            revengeAllBatDamage += damage;
            gm->SetPlayingChallengeAllBatDamageNum(revengeAllBatDamage);
        } else {
            gm->SetPlayingNormalBatHp(side.hp);
        }
        sb::trace::Emit("bat_damage",
                        {{"code", side.hitTiming}, {"damage", damage}, {"hp", side.hp}});
    }
    ShowBatHp(isR, static_cast<float>(before), static_cast<float>(damage), true);
}

// Plays the reaction to a hit and then takes off the damage. Codes other than s, p, g and o make
// no sound here, but the damage steps below still run.
void GameController::UfoTakesHit(bool isR) {
    if (SoundManager* sm = SoundManager::Instance()) {
        const std::string& code = Side(isR).hitTiming;
        if (code == "s") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_SP, 0);
        if (code == "p") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_P, 0);
        if (code == "g") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_G1, 0);
        if (code == "o") sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_G2, 0);
    }
    ufoManager->Damage();
    // On the parallel world's last stage the left hit comes back as the pitcher's reflection.
    pitcherManager->Damage(Parallel() && StageNum() == 10 && !isR);
    DamageUfo(isR);
}

void GameController::DamageUfo(bool isR) {
    const BatSide& side = Side(isR);
    const std::string& code = side.hitTiming;
    GameManager* gm = GameManager::Instance();
    // The bat's strength is raised by the gym level and the attack offer before the hit is worked
    // out.
    const int atk = rules::GymBonus(side.data.STR, gm->gameData->gymLvAtk, isPlusAtk);
    const int x = rules::UfoDamage(code, side.data.CRIpower, atk, comboNum);
    const int before = enemyData.HP;
    // As with the bat, the UFO stops at 0 while x stays whole. A hit of 50 on 30 hit points leaves
    // 0, and the shown number and the run's damage both get 50.
    enemyData.HP = std::max(0, enemyData.HP - x);
    if (Parallel())
        sb::trace::Emit(
            "ufo_damage",
            {{"side", isR ? "R" : "L"}, {"code", code}, {"damage", x}, {"hp", enemyData.HP}});
    else
        sb::trace::Emit("ufo_damage", {{"code", code}, {"damage", x}, {"hp", enemyData.HP}});
    damageNumManager->ShowUfoDamage(code, x);
    // The parallel world writes none of this to the saved snapshot, a rule the other methods here
    // follow too.
    if (!Parallel()) {
        if (Run()) gm->SetPlayingChallengeAllDamageNum(x);
        gm->SetPlayingEnemyHp(enemyData.HP);
    }
    uiController->SetEnemyHpGauge(static_cast<float>(enemyData.HP), static_cast<float>(before),
                                  static_cast<float>(x), true);
}

// The combo is shared by both sides of the parallel world.
void GameController::ComboJudge(bool isR) {
    GameManager* gm = GameManager::Instance();
    const std::string& code = Side(isR).hitTiming;
    // Just p and s carry the combo on; g and o damage the UFO yet end it. From a combo of 3, a p
    // gives 4 and a following g gives 0, while the maximum stays 4.
    if (code == "p" || code == "s") {
        ++comboNum;
        if (comboNum > maxComboNum) {
            maxComboNum = comboNum;
            if (!Parallel()) gm->SetPlayingMaxCombo(maxComboNum);
        }
        // A single hit is not shown as a combo; the display begins at 2.
        if (comboNum >= 2) uiController->ShowCombo(comboNum);
        mode_->ComboStar(comboNum, afterMissionStarList);
    } else {
        comboNum = 0;
        uiController->HideCombo();
    }
    if (!Parallel()) gm->SetPlayingComboNum(comboNum);
    sb::trace::Emit("combo", {{"combo", comboNum}, {"max", maxComboNum}});
}

void GameController::SpJudgePlus(bool isR) {
    GameManager* gm = GameManager::Instance();
    BatSide& side = Side(isR);
    // Remembered before anything changes, because a gauge that was full is spent by this ball.
    // Testing isSpMax further down instead would mix up a gauge just filled with one just used.
    const bool wasFull = side.isSpMax;
    side.sp = rules::SpNext(side.sp, wasFull, side.hitTiming, side.data.CRIlength, comboNum,
                            gm->NumShowTutorial(), Run());
    // A full gauge is always switched off here, whatever SpNext returned, and cannot become full
    // again on the same ball. Otherwise 1.0 is the mark: 0.9 stays open and 1.0 sets the flag for
    // the next ball.
    if (wasFull) {
        side.isSpMax = false;
        side.batter->HideAura();
    } else if (side.sp >= 1.0f) {
        side.isSpMax = true;
    }
    // A t leaves the gauge display alone unless a full gauge was spent. The second argument is
    // false for that spending and true for a normal step.
    if (wasFull || side.hitTiming != "t") ShowSp(isR, !wasFull);
    if (Parallel()) {
        sb::trace::Emit("gauge",
                        {{"side", isR ? "R" : "L"}, {"sp", side.sp}, {"full", side.isSpMax}});
        return;
    }
    gm->SetPlayingSp(side.sp);
    sb::trace::Emit("gauge", {{"sp", side.sp}, {"full", side.isSpMax}});
}

// Takes the value from the side, so side.sp must be updated before the call, as SpJudgePlus does.
void GameController::ShowSp(bool isR, bool isPlus) {
    const float sp = Side(isR).sp;
    if (!Parallel())
        uiController->SetSpGauge(sp, isPlus);
    else if (isR)
        uiController->SetSpGaugeParallelR(sp, isPlus);
    else
        uiController->SetSpGaugeParallelL(sp, isPlus);
}

}  // namespace game
