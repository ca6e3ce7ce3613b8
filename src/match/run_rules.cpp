// The rules of the challenge and revenge runs as pure functions: which stages a run plays, how
// hard its enemies are, which bat comes next and what the run scores.

#include <algorithm>
#include <cmath>

#include "match/game_rules.h"

namespace game::rules {

int RunFirstStage(bool isRevenge3, int lastStageRevenge3) {
    if (!isRevenge3) return 1;
    // The run number comes from saved state: a bad one must not index past the list.
    const int run = std::clamp(lastStageRevenge3, 1, 3);
    return revenge3FirstStageList[run - 1];
}

int RunLastStage(bool isRevenge3, int firstStage, int chosen) {
    if (isRevenge3) return firstStage + 2;
    return chosen >= 4 ? 11 : 10;
}

int RunEnemyDifficulty(bool isRevenge3, int chosen) {
    const int d = std::clamp(chosen, 1, 4);
    return isRevenge3 ? d : std::min(d + 2, 4);
}

float RunHpFactor(bool isRevenge3, int chosen) {
    if (isRevenge3) return 1.0f;
    if (chosen == 3) return hpHell;
    if (chosen >= 4) return hpHeaven;
    return 1.0f;
}

float RunAtkFactor(bool isRevenge3, int chosen) {
    if (isRevenge3) return 1.0f;
    if (chosen == 3) return atkHell;
    if (chosen >= 4) return atkHeaven;
    return 1.0f;
}

void ScaleEnemy(EnemyData& enemy, float hpFactor, float atkFactor) {
    if (hpFactor == 1.0f && atkFactor == 1.0f) return;
    enemy.HP = static_cast<int>(std::floor(hpFactor * static_cast<float>(enemy.HP)));
    for (BallData& b : enemy.ballDataArr) b.damage = std::floor(b.damage * atkFactor);
}

int NextRunBat(const std::vector<int>& runBatHpList) {
    for (size_t i = 0; i < runBatHpList.size(); ++i)
        if (runBatHpList[i] > 0) return static_cast<int>(i) + 1;
    return 0;
}

int RunComboStar(bool isRevenge3) {
    return isRevenge3 ? 3 : 10;
}

RevengeScoreData RunScoreData(const std::vector<std::string>& hitTimingList, int ballCount,
                              int maxComboNum, int ufoDamage, int batDamage, int coin, bool isWin,
                              int chosen) {
    RevengeScoreData d;
    d.AllBall = ballCount;
    for (const std::string& c : hitTimingList) {
        if (c == "s") ++d.Special;
        if (c == "p") ++d.Perfect;
        if (c == "g") ++d.Great;
        if (c == "o") ++d.Good;
        if (c == "t") ++d.Bad;
    }
    d.MaxCombo = maxComboNum;
    d.UfoDamage = ufoDamage;
    d.BatDamage = batDamage;
    d.Coin = coin;
    d.SetScore(isWin, chosen);
    return d;
}

}  // namespace game::rules
