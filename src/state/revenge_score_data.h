#pragma once

#include <vector>

namespace game {

// The result of a challenge or revenge run and its score.
class RevengeScoreData {
  public:
    int AllBall = 0;
    int Special = 0;
    int Perfect = 0;
    int Great = 0;
    int Good = 0;
    int Bad = 0;
    int MaxCombo = 0;
    int UfoDamage = 0;
    int BatDamage = 0;
    int Score = 0;
    int Coin = 0;

    static constexpr int BASE_DAMAGE_HARD = 27000;
    static constexpr int BASE_DAMAGE_EX = 54400;
    static constexpr int BASE_DAMAGE_HELL = 68000;
    static constexpr int BASE_DAMAGE_HEAVEN = 88600;
    std::vector<int> baseDamageList{BASE_DAMAGE_HARD, BASE_DAMAGE_EX, BASE_DAMAGE_HELL,
                                    BASE_DAMAGE_HEAVEN};

    static constexpr int kMaxScore = 99999999;

    // difficulty 1 to 4; outside it counts as the nearest of them.
    void SetScore(bool isWin, int difficulty);
};

}  // namespace game
