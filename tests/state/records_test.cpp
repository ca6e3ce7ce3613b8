/*
 * Checks the records that turn master rows into values for play: a bat at a level with its
 * power-ups, a UFO with its set of balls, the revenge score and the daily rewards. The tables are
 * built in code with simple patterns, so each expected number can be worked out by hand.
 * Randomness is passed in as a function, which lets a test fix the order of the balls. Failed
 * set-up calls return false and leave the checked values empty.
 */
#include <gtest/gtest.h>

#include <map>

#include "state/bat_data.h"
#include "state/daily_reward_data.h"
#include "state/enemy_data.h"
#include "state/revenge_score_data.h"

namespace game {
namespace {

// Thirteen bats; level L has HP 100 L, attack 10 L and critical power 1.5.
std::vector<BatMasterData> Bats() {
    std::vector<BatMasterData> rows(13);
    for (int b = 0; b < 13; ++b) {
        std::vector<int> hp, str, cost;
        std::vector<float> cri(10, 1.5f);
        for (int l = 1; l <= 10; ++l) {
            hp.push_back(100 * l);
            str.push_back(10 * l);
        }
        // Entry l - 1 is the price for going from level l to l + 1. The first cost list starts
        // with 7000 so that a value taken from it can be told apart from the 1000s in the other
        // two.
        for (int l = 1; l <= 9; ++l) cost.push_back(1000 * l);
        rows[b].SetBatMasterData(b + 1, "bat", 500 * b, hp, str, cri, 2, 3000,
                                 {7000, 1, 1, 1, 1, 1, 1, 1, 1}, cost, cost);
    }
    return rows;
}

// Level 0 is read as level 1. At level 10 there is no next level, so the level-up price is 0 and
// not a read past nine costs. The second power-up price is 7000 at every level tried.
TEST(BatData, LevelValues) {
    struct Case {
        int lv, expectLv, hp, levelUp;
    } cases[] = {{0, 1, 100, 1000}, {1, 1, 100, 1000}, {9, 9, 900, 9000}, {10, 10, 1000, 0}};
    for (const auto& c : cases) {
        BatData bat;
        ASSERT_TRUE(bat.SetBatData(Bats(), 3, c.lv, false, false));
        EXPECT_EQ(bat.LV, c.expectLv);
        EXPECT_EQ(bat.HP, c.hp);
        EXPECT_EQ(bat.LevelupPlice, c.levelUp);
        EXPECT_EQ(bat.PowerUp2Plice, 7000);
        EXPECT_EQ(bat.SKILLNUM, 3000);
        EXPECT_EQ(bat.CRIlength, 2);
        EXPECT_EQ(bat.PRICE, 1000);
    }
}

// Hit points and attack are cut to whole numbers, critical power to one decimal. For bat 1 with
// both at level 2: 200 x 5.6 = 1120, 20 x 1.82 = 36.4 gives 36, and 2.52 gives 2.5. For bat 9 the
// first one adds 1 hit point and 10 attack instead of multiplying.
TEST(BatData, PowerUps) {
    struct Case {
        const char* name;
        int bat, lv;
        bool p1, p2;
        int hp, str;
        float cri;
    } cases[] = {
        // 1.3 x 1.5 = 1.95, cut to one decimal
        {"bat 2, first power-up", 2, 1, true, false, 130, 13, 1.9f},
        {"second without first changes nothing", 2, 1, false, true, 100, 10, 1.5f},
        // fH = 1.4 x 4 = 5.6; fA = 1.4 x 1.3 = 1.82; fC = 1.4 x 1.2 = 1.68 -> 2.52 -> 2.5
        {"bat 1, both", 1, 2, true, true, 1120, 36, 2.5f},
        {"bat 9, first: flat bonus", 9, 3, true, false, 301, 40, 1.5f},
        {"bat 9, both: flat bonus", 9, 3, true, true, 301, 65, 2.5f},
        // 1.2 x 1.05 = 1.26 x 1.5 = 1.89 -> 1.8
        {"bat 13, both", 13, 1, true, true, 144, 13, 1.8f},
    };
    for (const auto& c : cases) {
        BatData bat;
        ASSERT_TRUE(bat.SetBatData(Bats(), c.bat, c.lv, c.p1, c.p2)) << c.name;
        EXPECT_EQ(bat.HP, c.hp) << c.name;
        EXPECT_EQ(bat.STR, c.str) << c.name;
        // An exact float comparison, so the cut has to end on the very float that the literal
        // names, not merely close to it.
        EXPECT_EQ(bat.CRIpower, c.cri) << c.name;
    }
}

// The table holds ids 1 to 13; the ids just outside it and a negative one are refused, even with
// both power-ups asked for.
TEST(BatData, BatOutsideTheTableGivesEmptyValues) {
    for (int id : {0, 14, -1}) {
        BatData bat;
        EXPECT_FALSE(bat.SetBatData(Bats(), id, 1, true, true));
        EXPECT_EQ(bat.HP, 0);
        EXPECT_EQ(bat.STR, 0);
    }
}

// All 21 rows are alike except for their id. lo and hi are the damage bounds of difficulty 1, and
// 50 and 60 those of difficulty 4.
std::vector<EnemyMasterData> Enemies(int lo, int hi, int allBall) {
    std::vector<EnemyMasterData> rows(21);
    for (int r = 0; r < 21; ++r)
        rows[r].SetEnemyMasterData(r + 1, "ufo", {lo, hi, 0, 0, 0, 0, 50, 60}, allBall,
                                   {100, 200, 300, 400}, 1.5f, {1, 2, 3, 4});
    return rows;
}

// Stands in for the random source and always picks index 0 of the balls that are left.
int First(int) {
    return 0;
}

// The ten tiers start at lo and move by a tenth of the range, cut towards zero. For 10 to 29 the
// step is 19 / 10 = 1, so the top tier is 19 and not 29. For 10 to 5 the step is 0, and for 20
// down to 0 it is -2.
TEST(EnemyData, TiersFromTheDamageRange) {
    struct Case {
        int lo, hi;
        std::vector<float> tiers;
    } cases[] = {
        {10, 29, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {10, 5, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {20, 0, {20, 18, 16, 14, 12, 10, 8, 6, 4, 2}},
    };
    for (const auto& c : cases) {
        EnemyData e;
        ASSERT_TRUE(e.SetEnemyData(Enemies(c.lo, c.hi, 20), 4, 1, First));
        ASSERT_EQ(e.ballDataArr.size(), 20u);
        for (int j = 0; j < 10; ++j) {
            // Drawing index 0 each time keeps pool order: every tier twice.
            EXPECT_EQ(e.ballDataArr[2 * j].damage, c.tiers[j]);
            EXPECT_EQ(e.ballDataArr[2 * j + 1].damage, c.tiers[j]);
            EXPECT_EQ(e.ballDataArr[2 * j].animationID, "EnemyBall4_" + std::to_string(j + 1));
        }
    }
}

TEST(EnemyData, RowFieldsAndParallelRows) {
    EnemyData e;
    ASSERT_TRUE(e.SetEnemyData(Enemies(10, 29, 20), 11, 4, First));
    EXPECT_EQ(e.HP, 400);
    EXPECT_EQ(e.XP, 4);
    EXPECT_EQ(e.COIN, 1.5f);
    EXPECT_EQ(e.ALLBAll, 20);
    // Difficulty 4 runs from 50 to 60 with step 1, so the last of ten tiers is 50 + 9 = 59.
    EXPECT_EQ(e.ballDataArr[0].damage, 50);
    EXPECT_EQ(e.ballDataArr[19].damage, 59);

    auto rows = Enemies(10, 29, 40);
    rows[11].HP = {7, 8, 9, 10};  // parallel stage 1 is row 12
    EnemyData p;
    ASSERT_TRUE(p.SetEnemyDataParallel(rows, 1, 2, First));
    EXPECT_EQ(p.HP, 8);
    ASSERT_EQ(p.ballDataArr.size(), 40u);
    // The clip name uses parallel stage 1, not row 12. With 40 balls each tier comes four times,
    // so index 3 is still tier 1 and index 4 is the first of tier 2.
    EXPECT_EQ(p.ballDataArr[3].animationID, "EnemyBall1_1");
    EXPECT_EQ(p.ballDataArr[4].animationID, "EnemyBall1_2");
}

TEST(EnemyData, ShuffleHoldsEveryTierTwiceAsSeparateBalls) {
    unsigned seed = 7;
    // A fixed seed gives the same order on each run. Unsigned arithmetic may wrap without harm,
    // and the result lies in 0 to n - 1, the range a pick needs.
    auto random = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
    };
    EnemyData e;
    ASSERT_TRUE(e.SetEnemyData(Enemies(10, 29, 20), 1, 1, random));
    std::map<std::string, int> count;
    for (const auto& b : e.ballDataArr) ++count[b.animationID];
    EXPECT_EQ(count.size(), 10u);
    for (const auto& [clip, n] : count) EXPECT_EQ(n, 2) << clip;
    // Changing the damage of one ball must leave its neighbour alone, so balls of the same tier
    // can't share one object.
    const float before = e.ballDataArr[1].damage;
    e.ballDataArr[0].damage *= 2;
    EXPECT_EQ(e.ballDataArr[1].damage, before);
}

// Normal stages run from 1 to 11, difficulties from 1 to 4 and parallel stages from 1 to 10. The
// cases step just outside these bounds.
TEST(EnemyData, OutOfRangeArgumentsLeaveTheRecordEmpty) {
    const auto rows = Enemies(10, 29, 20);
    struct Case {
        bool parallel;
        int stage, lv;
    } cases[] = {{false, 0, 1}, {false, 12, 1}, {false, 1, 0}, {false, 1, 5}, {true, 11, 1}};
    for (const auto& c : cases) {
        EnemyData e;
        EXPECT_FALSE(c.parallel ? e.SetEnemyDataParallel(rows, c.stage, c.lv, First)
                                : e.SetEnemyData(rows, c.stage, c.lv, First));
        EXPECT_TRUE(e.ballDataArr.empty());
    }
    EnemyData more;  // more balls than the pool holds
    ASSERT_TRUE(more.SetEnemyData(Enemies(10, 29, 25), 1, 1, First));
    EXPECT_EQ(more.ALLBAll, 20);
}

// On difficulty 1 a win adds 20 for each ball under 200: 195 balls give 180 + 5 x 20 = 280. A base
// below zero is raised to 0 before that bonus, so 199 balls still give 20. The total stops at
// 99,999,999.
TEST(RevengeScoreData, Score) {
    struct Case {
        const char* name;
        int ufo, maxCombo, special, perfect, great, bad, allBall, batDamage;
        bool win;
        int difficulty, score;
    } cases[] = {
        {"loss", 100, 5, 0, 10, 0, 2, 0, 0, false, 1, 180},
        {"win, ball bonus only", 100, 5, 0, 10, 0, 2, 195, 30000, true, 1, 280},
        {"win on 4", 20000, 0, 0, 0, 0, 0, 210, 88000, true, 4, 20000 + 10 * 4000 + 600 * 2},
        {"win on 4, nothing left", 20000, 0, 0, 0, 0, 0, 230, 90000, true, 4, 20000},
        {"specials and greats", 400, 0, 2, 0, 3, 0, 0, 0, false, 2, 400 + 200 + 12},
        {"negative base is 0 before the bonus", 100, 0, 0, 0, 0, 20, 199, 99999, true, 1, 20},
        {"capped", 1000000, 1000, 0, 0, 0, 0, 0, 0, false, 1, 99999999},
    };
    for (const auto& c : cases) {
        RevengeScoreData s;
        s.UfoDamage = c.ufo;
        s.MaxCombo = c.maxCombo;
        s.Special = c.special;
        s.Perfect = c.perfect;
        s.Great = c.great;
        s.Good = 7;  // never scores
        s.Bad = c.bad;
        s.AllBall = c.allBall;
        s.BatDamage = c.batDamage;
        s.SetScore(c.win, c.difficulty);
        EXPECT_EQ(s.Score, c.score) << c.name;
    }
}

// On difficulty 1 a great counts 3, and that product passes through a float. The sum does not: 300
// + 16,777,215 is an odd number above 2^24, which a float can't hold.
TEST(RevengeScoreData, LargeTermsTakeTheNearestFloat) {
    struct Case {
        int great, score;
    } cases[] = {
        {5592405, 300 + 16777215},  // below 2^24: exact
        {5592407, 300 + 16777220},  // 16,777,221 lies halfway; ties go to even
    };
    for (const auto& c : cases) {
        RevengeScoreData s;
        s.UfoDamage = 300;
        s.Great = c.great;
        s.SetScore(false, 1);
        EXPECT_EQ(s.Score, c.score) << c.great;
    }
}

TEST(DailyRewardData, SevenDays) {
    // Fatal on purpose, since the loop below indexes seven days.
    ASSERT_EQ(DailyRewardData::ListDay.size(), 7u);
    const std::pair<const char*, int> expected[] = {
        {"coin", 5000},  {"stamina", 5},  {"coin", 10000}, {"sweat", 500},
        {"stamina", 10}, {"coin", 50000}, {"bat", 1}};
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(DailyRewardData::ListDay[d].type, expected[d].first);
        EXPECT_EQ(DailyRewardData::ListDay[d].value, expected[d].second);
    }
}

}  // namespace
}  // namespace game
