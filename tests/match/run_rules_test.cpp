/*
 * Pins the numbers that shape a run: its stage span, the enemy scaling, the next usable bat, the
 * combo threshold and the score record. The rules are called directly with plain values, so no
 * scene or fixture is set up. Where a rule has several cases, a table row holds the inputs beside
 * the expected result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/game_rules.h"

namespace game::test {
namespace {

// Revenge run r spans stages 3r - 2 to 3r, so run 2 gives 4 to 6. The other rows start at stage 1,
// and only difficulty 4 ends at 11.
TEST(RunRules, StagesDifficultiesAndScalingPerRun) {
    struct Case {
        bool isRevenge3;
        int chosenOrRun;  // chosen difficulty, or for a revenge run also the saved run number
        int first, last, enemyDifficulty;
        float hp, atk;
    } cases[] = {
        {false, 1, 1, 10, 3, 1.0f, 1.0f},  {false, 2, 1, 10, 4, 1.0f, 1.0f},
        {false, 3, 1, 10, 4, 1.5f, 1.25f}, {false, 4, 1, 11, 4, 2.3f, 1.5f},
        {true, 1, 1, 3, 1, 1.0f, 1.0f},    {true, 2, 4, 6, 2, 1.0f, 1.0f},
        {true, 3, 7, 9, 3, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        const int first = rules::RunFirstStage(c.isRevenge3, c.chosenOrRun);
        EXPECT_EQ(first, c.first) << c.isRevenge3 << " " << c.chosenOrRun;
        EXPECT_EQ(rules::RunLastStage(c.isRevenge3, first, c.chosenOrRun), c.last);
        EXPECT_EQ(rules::RunEnemyDifficulty(c.isRevenge3, c.chosenOrRun), c.enemyDifficulty);
        EXPECT_EQ(rules::RunHpFactor(c.isRevenge3, c.chosenOrRun), c.hp);
        EXPECT_EQ(rules::RunAtkFactor(c.isRevenge3, c.chosenOrRun), c.atk);
    }
}

TEST(RunRules, SavedRunNumberOutsideTheListPlaysTheNearestRun) {
    EXPECT_EQ(rules::RunFirstStage(true, 0), 1);
    EXPECT_EQ(rules::RunFirstStage(true, -5), 1);
    EXPECT_EQ(rules::RunFirstStage(true, 4), 7);
    EXPECT_EQ(rules::RunFirstStage(true, 1000), 7);
}

// Two balls show up a ball that is missed or scaled twice: 11 * 1.5 floors to 16, and a second
// pass would give 24. With a factor of 1 the damage keeps its fraction, 11.5.
TEST(RunRules, ScalingFloorsHitPointsAndEveryBallOnce) {
    struct Case {
        float hpF, atkF;
        int hp;
        float damage;
        int expectedHp;
        float expectedDamage;
    } cases[] = {
        {2.3f, 1.5f, 1001, 11, 2302, 16},   // floor(2302.3), floor(16.5)
        {1.5f, 1.25f, 1001, 11, 1501, 13},  // floor(1501.5), floor(13.75)
        {1.0f, 1.0f, 1001, 11.5f, 1001, 11.5f},
    };
    for (const auto& c : cases) {
        EnemyData e;
        e.HP = c.hp;
        BallData b;
        b.damage = c.damage;
        e.ballDataArr = {b, b};
        rules::ScaleEnemy(e, c.hpF, c.atkF);
        EXPECT_EQ(e.HP, c.expectedHp) << c.hpF;
        for (const BallData& x : e.ballDataArr) EXPECT_EQ(x.damage, c.expectedDamage) << c.atkF;
    }
}

// Bats are numbered from 1, so 0 can mean that none is left, as for an empty list.
TEST(RunRules, NextBatIsTheLowestNumberedWithHitPointsLeft) {
    struct Case {
        std::vector<int> list;
        int expected;
    } cases[] = {
        {{0, 0, 120, 0, 80}, 3}, {{50, 0, 120}, 1}, {{0, 0, 0, 0}, 0}, {{}, 0},
        {{0, -3, 1}, 3},  // a negative entry is broken too
    };
    for (const auto& c : cases) EXPECT_EQ(rules::NextRunBat(c.list), c.expected);
}

TEST(RunRules, ComboStarThresholds) {
    EXPECT_EQ(rules::RunComboStar(false), 10);
    EXPECT_EQ(rules::RunComboStar(true), 3);
}

TEST(RunRules, ScoreRecordCountsJudgementsAndSkipsBrokenBats) {
    const std::vector<std::string> codes = {"s", "p", "p", "g", "o", "t", "b", "t", "p"};
    // The five judgement counts below add up to 8 for these 9 codes, because the ball of a broken
    // bat belongs to no judgement.
    const RevengeScoreData d = rules::RunScoreData(codes, 9, 2, 1000, 300, 55, false, 1);
    EXPECT_EQ(d.AllBall, 9);
    EXPECT_EQ(d.Special, 1);
    EXPECT_EQ(d.Perfect, 3);
    EXPECT_EQ(d.Great, 1);
    EXPECT_EQ(d.Good, 1);
    EXPECT_EQ(d.Bad, 2);
    EXPECT_EQ(d.MaxCombo, 2);
    EXPECT_EQ(d.UfoDamage, 1000);
    EXPECT_EQ(d.BatDamage, 300);
    EXPECT_EQ(d.Coin, 55);
    RevengeScoreData expected = d;
    // Scoring a copy again with the same last two arguments checks the stored score without tying
    // the test to the formula.
    expected.SetScore(false, 1);
    EXPECT_EQ(d.Score, expected.Score);
    EXPECT_GT(d.Score, 0);
}

}  // namespace
}  // namespace game::test
