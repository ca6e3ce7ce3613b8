// The scoring rules of single-bat play as pure functions, so that every worked example can be
// checked on its own. All products are single-precision floats in the order the rules give them.

#include "match/game_rules.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

namespace {
// Round half to even of a float, as every damage rounding does.
int R(float x) {
    return static_cast<int>(std::nearbyintf(x));
}

// Critical length 1 to 4 from the bat table; anything else is held to the nearest end.
int LengthIndex(int criLength) {
    return std::clamp(criLength, 1, 4) - 1;
}

constexpr float kDifficultyNormal[] = {1.0f, 1.1f, 1.25f, 1.4f};
constexpr float kDifficultyRun[] = {1.0f, 1.1f, 1.15f, 1.2f};
}  // namespace

int GymBonus(int base, int gymLv, bool isPlus) {
    float bonus = static_cast<float>(base) * 0.5f;
    bonus = bonus * static_cast<float>(gymLv);
    bonus = bonus * 0.01f;
    int value = base + static_cast<int>(std::floor(bonus));
    if (isPlus) value += static_cast<int>(std::ceil(static_cast<float>(base) * 0.1f));
    return value;
}

int BatDamage(const std::string& code, float d, int comboNum, bool isSpMax, int batId) {
    if (code == "p") {
        if (isSpMax || batId == 9) return 0;
        int dmg = R(d / 3.0f);
        if (comboNum > 1) dmg = std::max(1, dmg - R(d / 100.0f * static_cast<float>(comboNum)));
        return dmg;
    }
    if (code == "g") return batId == 9 ? 1 : static_cast<int>(std::trunc(d));
    if (code == "o") return R(1.5f * d);
    if (code == "t") return R(3.0f * d);
    return 0;
}

int UfoDamage(const std::string& code, float criPower, int atk, int comboNum) {
    if (code == "p" || code == "s") {
        int x = R(criPower * static_cast<float>(atk));
        if (comboNum > 1) x += comboNum * (x / 25);
        if (code == "s") x = 3 * x;
        return x;
    }
    if (code == "g") return atk;
    if (code == "o") return atk / 2;
    return 0;
}

float SpGain(const std::string& code, int criLength, int comboNum, int numShowTutorial,
             bool isRevenge) {
    const int l = LengthIndex(criLength);
    if (code == "p") return comboNum < 2 ? spListP[l] : spListCombo[l];
    // Until the player has seen the gauge tutorial every hit fills it as fast as a perfect one.
    if (code == "g") return numShowTutorial > 2 ? spGreat : spListP[l];
    if (code == "o") return numShowTutorial > 2 ? spGood : spListP[l];
    if (code == "b" && isRevenge) return 1.0f;
    return 0;
}

float SpNext(float currentSp, bool wasFull, const std::string& code, int criLength, int comboNum,
             int numShowTutorial, bool isRevenge) {
    if (wasFull) return code == "s" ? 0.0f : 0.5f;
    const float sp = currentSp + SpGain(code, criLength, comboNum, numShowTutorial, isRevenge);
    return sp >= 1.0f ? 1.0f : sp;
}

int MatchCoins(float coin, int ufoDamage, int difficulty, bool isRevenge, int maxCombo,
               const std::vector<std::string>& hitTimingList, bool isWin, int limit) {
    int c = static_cast<int>(std::floor(coin * static_cast<float>(ufoDamage / 15)));
    const float* factors = isRevenge ? kDifficultyRun : kDifficultyNormal;
    c = static_cast<int>(
        std::floor(factors[std::clamp(difficulty, 1, 4) - 1] * static_cast<float>(c)));
    const int comboBonus = maxCombo * (c / 20) * 2;
    int k = 0;
    for (const std::string& code : hitTimingList) {
        if (code == "p") k += 1;
        if (code == "s") k += 5;
    }
    if (isWin && !isRevenge) k += 2 * (limit - static_cast<int>(hitTimingList.size()));
    int coins = c + comboBonus + k * (c / 100);
    if (isWin) coins = static_cast<int>(std::floor(static_cast<float>(coins) * 1.2f));
    return coins;
}

std::vector<int> FinalStarsNormal(std::vector<int> after, int ballCount) {
    after.resize(4, 0);
    if (after[0] == 1 && ballCount <= 15) after[3] = 1;
    if (after[0] != 1) after[1] = 0;
    return after;
}

int ExtraBallsBatHp(int hp, float lastBallDamage, int batId) {
    if (batId == 9) return hp;
    const int d = static_cast<int>(std::trunc(lastBallDamage));
    return hp <= d + 25 ? d + 26 : hp;
}

int BallIndex(int count, int listSize) {
    int n = count % LIMIT_BALL_COUNT_NORMAL;
    if (n == 0) n = LIMIT_BALL_COUNT_NORMAL;
    // A short list from the table repeats rather than reading past its end.
    if (listSize <= 0) return -1;
    return (n - 1) % listSize;
}

}  // namespace game::rules
