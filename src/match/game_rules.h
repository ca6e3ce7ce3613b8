#pragma once

#include <string>
#include <vector>

#include "state/enemy_data.h"
#include "state/parallel_score_data.h"
#include "state/revenge_score_data.h"

// The scoring rules of every match mode as plain functions, so that each worked example can be
// checked on its own. Products are single-precision floats in the order the rules give them.
namespace game::rules {

inline constexpr int LIMIT_BALL_COUNT_NORMAL = 20;
inline constexpr int LIMIT_BALL_COUNT_PARALLEL = 40;
inline constexpr int LIMIT_BALL_PLUS_NORMAL = 5;
inline constexpr int LIMIT_BALL_PLUS_PARALLEL = 8;
// Gauge gains of a perfect hit (first in a row, then later ones) by critical length 1 to 4,
// and of great and good hits.
inline constexpr float spListP[4] = {0.1f, 0.12f, 0.15f, 0.2f};
inline constexpr float spListCombo[4] = {0.13f, 0.15f, 0.18f, 0.2f};
inline constexpr float spGreat = 0.05f;
inline constexpr float spGood = 0.025f;

// ----- single-bat play
// Hit points or attack with the gym level's bonus and the 10 % advertisement bonus.
int GymBonus(int base, int gymLv, bool isPlus);
// What a ball costs the bat; comboNum is the run before this ball.
int BatDamage(const std::string& code, float ballDamage, int comboNum, bool isSpMax, int batId);
// What a hit does to the UFO; comboNum already counts this hit.
int UfoDamage(const std::string& code, float criPower, int atk, int comboNum);
// The special gauge gain of a ball when the gauge was not full; comboNum after the combo step,
// criLength 1 to 4.
float SpGain(const std::string& code, int criLength, int comboNum, int numShowTutorial,
             bool isRevenge);
// The gauge after a ball: a full gauge empties on "s" and halves on anything else; otherwise the
// gain is added and held at 1.
float SpNext(float currentSp, bool wasFull, const std::string& code, int criLength, int comboNum,
             int numShowTutorial, bool isRevenge);
// The coins of a finished match. difficulty 1 to 4.
int MatchCoins(float coin, int ufoDamage, int difficulty, bool isRevenge, int maxComboNum,
               const std::vector<std::string>& hitTimingList, bool isWin, int limitBallCount);
// The mission stars as a normal match ends (star 1 already set by the win or lose view).
std::vector<int> FinalStarsNormal(std::vector<int> after, int ballCount);
// The bat's hit points once the extra balls are granted.
int ExtraBallsBatHp(int batHP, float lastBallDamage, int batId);
// Index into the enemy's ball list of pitch ballCount (1-based count).
int BallIndex(int ballCount, int listSize);

// ----- challenge and revenge runs; chosen is the difficulty picked on the map (1 to 4)
inline constexpr float hpHell = 1.5f;
inline constexpr float atkHell = 1.25f;
inline constexpr float hpHeaven = 2.3f;
inline constexpr float atkHeaven = 1.5f;
inline constexpr int revenge3FirstStageList[3] = {1, 4, 7};
// The first stage of revenge run lastStageRevenge3 (1 to 3; anything else plays run 1).
int RunFirstStage(bool isRevenge3, int lastStageRevenge3);
// The stage whose UFO ends the run.
int RunLastStage(bool isRevenge3, int firstStage, int chosen);
int RunEnemyDifficulty(bool isRevenge3, int chosen);
// UFO hit points and ball damage factors of a run's enemies.
float RunHpFactor(bool isRevenge3, int chosen);
float RunAtkFactor(bool isRevenge3, int chosen);
void ScaleEnemy(EnemyData& enemy, float hpFactor, float atkFactor);
// The lowest-numbered bat (1-based) with hit points left in the run; 0 when none is.
int NextRunBat(const std::vector<int>& runBatHpList);
// The combo that earns a run's combo star.
int RunComboStar(bool isRevenge3);
// The run's record before its score; "b" counts as no judgement.
RevengeScoreData RunScoreData(const std::vector<std::string>& hitTimingList, int ballCount,
                              int maxComboNum, int ufoDamage, int batDamage, int coin, bool isWin,
                              int chosen);

// ----- parallel play: two bats, two lanes
// Ball-list entry of ball n (1-based, two per pitch); -1 for an empty list.
int ParallelBallIndex(int ballCount, int listSize);
// The left bat to start with: the lowest owned bat from 2 up when both saved bats are 1.
int DefaultLeftBat(const std::vector<int>& batList, int batR, int batL);
// The coins of a finished parallel match. difficulty 1 to 4, stage 1 to 10.
int ParallelCoins(float coin, int ufoDamage, int difficulty, int stage, int maxComboNum,
                  const std::vector<std::string>& codesR, const std::vector<std::string>& codesL,
                  bool isWin, int limitBallCount);
// Stars 3 and 4 of a parallel match (star 1 already set by the win or lose view).
std::vector<int> FinalStarsParallel(std::vector<int> after, int ballCount, int batR, int batL);
// The per-side counts of the codes for the result.
ParallelScoreData ParallelScore(const std::vector<std::string>& codesR,
                                const std::vector<std::string>& codesL, int coin);
// Whether side isR takes the first lane in a pitch.
bool SideTakesFirstLane(bool isR, bool isFast2ndBall);

}  // namespace game::rules
