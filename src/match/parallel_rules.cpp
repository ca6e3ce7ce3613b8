// The rules of parallel play as pure functions: ball order, the default left bat, coins, stars
// and the result's counts.

#include <algorithm>
#include <cmath>

#include "match/game_rules.h"
#include "state/bat_master_data.h"

namespace game::rules {

namespace {
constexpr float kDifficultyParallel[] = {1.0f, 1.05f, 1.1f, 1.15f};

int Cost(int bat) {
    const auto& list = BatMasterData::BAT_COST_LIST;
    // An unknown bat costs more than any pair may, so it never earns the cheap-bats star.
    return bat >= 1 && bat <= static_cast<int>(list.size()) ? list[bat - 1] : 100;
}
}  // namespace

int ParallelBallIndex(int count, int listSize) {
    if (listSize <= 0) return -1;
    int k = count % LIMIT_BALL_COUNT_PARALLEL;
    if (k <= 0) k += LIMIT_BALL_COUNT_PARALLEL;
    // A short list repeats rather than reading past its end.
    return (k - 1) % listSize;
}

int DefaultLeftBat(const std::vector<int>& batList, int batR, int batL) {
    if (batR != 1 || batL != 1) return batL;
    for (int i = 2; i <= static_cast<int>(batList.size()); ++i)
        if (batList[i - 1] != 0) return i;
    return 1;
}

int ParallelCoins(float coin, int ufoDamage, int difficulty, int stage, int maxCombo,
                  const std::vector<std::string>& codesR, const std::vector<std::string>& codesL,
                  bool isWin, int limit) {
    int c = static_cast<int>(std::floor(coin * static_cast<float>(ufoDamage / 15)));
    c = static_cast<int>(
        std::floor(kDifficultyParallel[std::clamp(difficulty, 1, 4) - 1] * static_cast<float>(c)));
    const int comboBonus = (c / 20) * maxCombo * 2;
    int k = 0;
    for (const auto* list : {&codesR, &codesL})
        for (const std::string& code : *list) {
            if (code == "p") k += 1;
            if (code == "s") k += 5;
        }
    // Reflected hits on the last stage add codes without balls; the balls left over never
    // count below none.
    if (isWin) k += 2 * std::max(0, limit - static_cast<int>(codesR.size() + codesL.size()));
    c = c + comboBonus + (c / 100) * k;
    if (isWin) c = static_cast<int>(std::floor(static_cast<float>(c) * 1.2f));
    const float stageFactor = static_cast<float>(stage) * 0.03f + 1.0f;
    return static_cast<int>(std::floor(stageFactor * static_cast<float>(c)));
}

std::vector<int> FinalStarsParallel(std::vector<int> after, int count, int batR, int batL) {
    after.resize(4, 0);
    if (after[0] != 1) return after;
    if (count <= 32) after[2] = 1;
    if (Cost(batR) + Cost(batL) <= 11) after[3] = 1;
    return after;
}

ParallelScoreData ParallelScore(const std::vector<std::string>& codesR,
                                const std::vector<std::string>& codesL, int coin) {
    ParallelScoreData d;
    d.Coin = coin;
    auto count = [](const std::vector<std::string>& codes, int& s, int& p, int& g1, int& g2,
                    int& b) {
        for (const std::string& code : codes) {
            if (code == "s") ++s;
            if (code == "p") ++p;
            if (code == "g") ++g1;
            if (code == "o") ++g2;
            if (code == "t") ++b;
        }
    };
    count(codesR, d.SR, d.PR, d.G1R, d.G2R, d.BR);
    count(codesL, d.SL, d.PL, d.G1L, d.G2L, d.BL);
    return d;
}

bool SideTakesFirstLane(bool isR, bool isFast2ndBall) {
    return isR != isFast2ndBall;
}

}  // namespace game::rules
