#include "state/revenge_score_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

namespace {
// A score term goes through single precision, as the board shows it. Formed in 64 bits so a
// long run cannot wrap around.
std::int64_t Term(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(std::floor(static_cast<float>(a * b)));
}
}  // namespace

void RevengeScoreData::SetScore(bool isWin, int difficulty) {
    const int d = std::clamp(difficulty, 1, 4);
    const std::int64_t U = UfoDamage;
    std::int64_t base = U + Term(MaxCombo, U / 10) + Term(Special, U / 4) + Term(Perfect, U / 20) +
                        Term(Great, U / 100) - Term(Bad, U / 10);
    std::int64_t score = std::max<std::int64_t>(base, 0);
    if (isWin) {
        const std::int64_t ballBase = d < 4 ? 200 : 220;
        score += Term(std::max<std::int64_t>(ballBase - AllBall, 0), U / 5);
        score += Term(std::max<std::int64_t>(baseDamageList[d - 1] - std::int64_t{BatDamage}, 0),
                      U / 10000);
    }
    Score = static_cast<int>(std::min<std::int64_t>(score, kMaxScore));
}

}  // namespace game
