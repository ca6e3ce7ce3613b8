// What each finished ball does to the bat, the UFO, the combo and the special gauge.

#include <algorithm>

#include "match/batter_manager.h"
#include "match/damage_num_manager.h"
#include "match/game_controller.h"
#include "match/game_rules.h"
#include "match_ui/ui_controller.h"
#include "platform/core/trace.h"
#include "state/game_manager.h"

namespace game {

void GameController::DamageBat() {
    const int damage =
        rules::BatDamage(hitTiming, currentBallData.damage, comboNum, isSpMax, currentBatData.ID);
    const int before = batHP;
    batHP = std::max(0, batHP - damage);
    GameManager* gm = GameManager::Instance();
    if (isRevenge) {
        gm->SetPlayingChallengeBatHpList(currentBatData.ID, batHP);
        revengeAllBatDamage += damage;
        gm->SetPlayingChallengeAllBatDamageNum(revengeAllBatDamage);
    } else {
        gm->SetPlayingNormalBatHp(batHP);
    }
    sb::trace::Emit("bat_damage", {{"code", hitTiming}, {"damage", damage}, {"hp", batHP}});
    uiController->SetBatHpGauge(static_cast<float>(batHP), static_cast<float>(before),
                                static_cast<float>(damage), true);
}

void GameController::DamageUfo() {
    GameManager* gm = GameManager::Instance();
    const int atk = rules::GymBonus(currentBatData.STR, gm->gameData->gymLvAtk, isPlusAtk);
    const int x = rules::UfoDamage(hitTiming, currentBatData.CRIpower, atk, comboNum);
    const int before = enemyData.HP;
    enemyData.HP = std::max(0, enemyData.HP - x);
    sb::trace::Emit("ufo_damage", {{"code", hitTiming}, {"damage", x}, {"hp", enemyData.HP}});
    damageNumManager->ShowUfoDamage(hitTiming, x);
    if (isRevenge) gm->SetPlayingChallengeAllDamageNum(x);
    gm->SetPlayingEnemyHp(enemyData.HP);
    uiController->SetEnemyHpGauge(static_cast<float>(enemyData.HP), static_cast<float>(before),
                                  static_cast<float>(x), true);
}

void GameController::ComboJudge() {
    GameManager* gm = GameManager::Instance();
    if (hitTiming == "p" || hitTiming == "s") {
        ++comboNum;
        if (comboNum > maxComboNum) {
            maxComboNum = comboNum;
            gm->SetPlayingMaxCombo(maxComboNum);
        }
        if (comboNum >= 2) uiController->ShowCombo(comboNum);
        if (isRevenge) {
            if (comboNum >= rules::RunComboStar(isRevenge3)) afterMissionStarList[1] = 1;
        } else if (comboNum >= 3) {
            afterMissionStarList[2] = 1;
        }
    } else {
        comboNum = 0;
        uiController->HideCombo();
    }
    gm->SetPlayingComboNum(comboNum);
    sb::trace::Emit("combo", {{"combo", comboNum}, {"max", maxComboNum}});
}

void GameController::SpJudgePlus() {
    GameManager* gm = GameManager::Instance();
    const bool wasFull = isSpMax;
    currentSp = rules::SpNext(currentSp, wasFull, hitTiming, currentBatData.CRIlength, comboNum,
                              gm->NumShowTutorial(), isRevenge);
    if (wasFull) {
        isSpMax = false;
        batterManager->HideAura();
        uiController->SetSpGauge(currentSp, false);
    } else {
        if (currentSp >= 1.0f) isSpMax = true;
        if (hitTiming != "t") uiController->SetSpGauge(currentSp, true);
    }
    gm->SetPlayingSp(currentSp);
    sb::trace::Emit("gauge", {{"sp", currentSp}, {"full", isSpMax}});
}

}  // namespace game
