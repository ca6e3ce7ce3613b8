/*
 * Checks the rules of a two-sided match against fixed values: the ball order, the left side's
 * default bat, coins, stars, per-side counts and lanes. The tests call functions in `rules`
 * directly with literal inputs, so they share no state and need no order. Table rows are checked
 * with EXPECT and a label, so a wrong row is named and the rest still run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/game_rules.h"

namespace game::test {
namespace {

using Codes = std::vector<std::string>;

// The cast turns a negative n into a huge size, so n must be zero or more; zero gives an empty
// list.
Codes Repeat(const std::string& code, int n) {
    return Codes(static_cast<size_t>(n), code);
}

Codes Join(Codes a, const Codes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected values follow (ball - 1) modulo size: ball 48 of 40 gives 47 % 40 = 7. An empty
// list gives -1.
TEST(ParallelRules, BallOrderTwoPerPitchAndAgainAfterTheExtraBalls) {
    struct Case {
        int ball, size, expected;
    } cases[] = {
        {1, 40, 0},   {2, 40, 1},    // pitch 1
        {39, 40, 38}, {40, 40, 39},  // pitch 20
        {41, 40, 0},  {42, 40, 1},   // pitch 21, after the extra balls
        {48, 40, 7},  {3, 2, 0},     // a short list repeats
        {1, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::ParallelBallIndex(c.ball, c.size), c.expected) << "ball " << c.ball;
}

TEST(ParallelRules, DefaultLeftBatIsTheLowestOwnedFromTwo) {
    auto owned = [](std::vector<int> bats) {
        std::vector<int> list(13, 0);
        for (int b : bats) list[b - 1] = 1;
        return list;
    };
    // A new left bat is picked when r and l are equal: 1/1 passes over bat 1 and finds 3, or 11
    // without it. With nothing else owned, l stays.
    struct Case {
        std::vector<int> list;
        int r, l, expected;
    } cases[] = {
        {owned({1, 11, 12}), 1, 1, 11}, {owned({1, 3, 11, 12}), 1, 1, 3},
        {owned({1}), 1, 1, 1},          {owned({1, 3}), 1, 5, 5},  // a chosen pair stays
        {owned({1, 3}), 4, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::DefaultLeftBat(c.list, c.r, c.l), c.expected) << c.r << "/" << c.l;
}

TEST(ParallelRules, CoinsWithDifficultyStageWinAndLeftoverBalls) {
    // 20 "p" and 2 "s" over 28 codes, 14 on each side.
    const Codes r = Join(Join(Repeat("p", 10), Repeat("s", 1)), Repeat("g", 3));
    const Codes l = Join(Join(Repeat("p", 10), Repeat("s", 1)), Repeat("o", 3));
    // The parts are added, then the win and stage factors apply in turn, each result cut to a
    // whole number: 346 + 408 + 162 = 916, 916 * 1.2 gives 1099, 1099 * 1.09 gives 1197.
    struct Case {
        const char* what;
        int damage, difficulty, stage, combo;
        Codes r, l;
        bool isWin;
        int limit, expected;
    } cases[] = {
        // 330 -> 346; combo 408; k 54 -> 162; 916; win 1099; stage 1.09 -> 1197
        {"worked win", 500, 2, 3, 12, r, l, true, 40, 1197},
        // 300 taken: 200 -> 209 (1.05f falls short); combo 240; k 30 -> 60; 509; 1.09 -> 554
        {"same match lost", 300, 2, 3, 12, r, l, false, 40, 554},
        {"nothing taken", 0, 4, 10, 0, {}, {}, false, 40, 0},
        // 20 taken: floor(10*1)=10 -> 11 at difficulty 4, stage 1.03
        {"small loss", 20, 4, 1, 0, {"t"}, {"t"}, false, 40, 11},
        // More codes than balls on the last stage: the leftover term stops at none.
        // 1500 taken: 1000 -> 1150; k = 0; win 1380; stage 1.3
        {"reflected codes exceed the limit", 1500, 4, 10, 0, Repeat("g", 30), Repeat("o", 20), true,
         48, 1793},  // 1.3f × 1380 falls just short of 1794
        // Leftover balls: 1500 taken, 1000; k = 2*(40-2) = 76 -> 760; 1760; win 2112; 1.03 -> 2175
        {"win with balls left", 1500, 1, 1, 0, {"g"}, {"g"}, true, 40, 2175},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::ParallelCoins(10.0f, c.damage, c.difficulty, c.stage, c.combo, c.r, c.l,
                                       c.isWin, c.limit),
                  c.expected)
            << c.what;
}

TEST(ParallelRules, StarsThreeAndFourOnlyOnAWin) {
    // 40 balls are 20 pitches, which keeps star 3 out of the bat rows. The loss row has few enough
    // balls for star 3 but lacks star 1.
    struct Case {
        const char* what;
        std::vector<int> after;
        int ballCount, batR, batL;
        std::vector<int> expected;
    } cases[] = {
        {"16 pitches", {1, 0, 0, 0}, 32, 9, 10, {1, 0, 1, 0}},
        {"17 pitches", {1, 0, 0, 0}, 34, 9, 10, {1, 0, 0, 0}},
        {"bats 10 and 4 cost 9", {1, 1, 0, 0}, 40, 10, 4, {1, 1, 0, 1}},
        {"bats 10 and 9 cost 13", {1, 1, 0, 0}, 40, 10, 9, {1, 1, 0, 0}},
        {"a loss keeps star 2 only", {0, 1, 0, 0}, 20, 1, 2, {0, 1, 0, 0}},
        {"an unknown bat", {1, 0, 0, 0}, 40, 0, 1, {1, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::FinalStarsParallel(c.after, c.ballCount, c.batR, c.batL), c.expected)
            << c.what;
}

TEST(ParallelRules, ScoreCountsPerSide) {
    const ParallelScoreData d =
        rules::ParallelScore({"s", "p", "p", "g", "o", "t", "b"}, {"p", "t", "t", "o"}, 77);
    EXPECT_EQ(d.Coin, 77);
    EXPECT_EQ((std::vector<int>{d.SR, d.PR, d.G1R, d.G2R, d.BR}),
              (std::vector<int>{1, 2, 1, 1, 1}));
    // Two "t" and no "b" end in 2 here, one of each ended in 1 above: "t" is counted, "b" is not.
    EXPECT_EQ((std::vector<int>{d.SL, d.PL, d.G1L, d.G2L, d.BL}),
              (std::vector<int>{0, 1, 0, 1, 2}));
}

TEST(ParallelRules, TheRightSideTakesTheLaneHittableFirst) {
    // The result is true exactly when the two flags differ.
    EXPECT_TRUE(rules::SideTakesFirstLane(true, false));
    EXPECT_FALSE(rules::SideTakesFirstLane(false, false));
    EXPECT_FALSE(rules::SideTakesFirstLane(true, true));
    EXPECT_TRUE(rules::SideTakesFirstLane(false, true));
}

}  // namespace
}  // namespace game::test
