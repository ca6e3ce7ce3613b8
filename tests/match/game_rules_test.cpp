/*
 * Checks the match rules as plain functions, with no scene or trace, by feeding tables of
 * hand-worked inputs through one loop per test. The streamed text after a comparison names the
 * failing row, so a new row needs no test of its own. Some tables build on each other: the bat
 * value with its gym bonus is the attack used for UFO damage, and the gauge gains explain how many
 * perfects fill the gauge. Comparisons are exact, so the rounding direction is part of what is
 * pinned down.
 */
#include "match/game_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

using Codes = std::vector<std::string>;

// Both bonuses are taken from the base, not from each other. With base 100 and level 3, the level
// adds floor(1.5) = 1 and the advertisement ceiling(10.0) = 10, giving 111; ten percent of the
// already raised 101 would round up to 11 and give 112.
TEST(GameRules, GymAndAdvertisementBonusOnTheBatsOwnValue) {
    struct Case {
        int base, gymLv;
        bool isPlus;
        int expected;
    } cases[] = {
        {100, 3, false, 101},  // 100 + floor(1.5)
        {100, 3, true, 111},   // + ceiling(10.0)
        {95, 0, true, 105},    // + ceiling(9.5)
        {100, 0, false, 100}, {100, 10, false, 105}, {1, 1, true, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::GymBonus(c.base, c.gymLv, c.isPlus), c.expected)
            << c.base << " gym " << c.gymLv << " plus " << c.isPlus;
}

// R rounds halves to the even neighbour, so 4.5 costs 4 and 22.5 costs 22. A full gauge makes a
// perfect free but not a strike, which still costs 3 x 10 = 30. Bat 9 changes only "p" and "g"
// here; its "o" and "t" rows match bat 1.
TEST(GameRules, BatDamageByCode) {
    struct Case {
        const char* code;
        float d;
        int combo;
        bool isSpMax;
        int bat;
        int expected;
    } cases[] = {
        {"p", 10, 0, false, 1, 3},    // R(3.333)
        {"p", 10, 4, false, 1, 3},    // 3 - R(0.4)
        {"p", 10, 6, false, 1, 2},    // 3 - R(0.6)
        {"p", 1, 1, false, 1, 0},     // R(0.333), no lower bound yet
        {"p", 1, 2, false, 1, 1},     // the lower bound of 1 once in a row
        {"p", 10, 0, true, 1, 0},     // full gauge
        {"p", 10, 0, false, 9, 0},    // bat 9
        {"g", 9.5f, 0, false, 1, 9},  // truncated
        {"g", 9.5f, 0, false, 9, 1},  {"o", 7.5f, 0, false, 1, 11},  // R(11.25)
        {"o", 3, 0, false, 1, 4},                                    // R(4.5): half to even
        {"o", 7.5f, 0, false, 9, 11}, {"t", 7.5f, 0, false, 1, 22},  // R(22.5): half to even
        {"t", 7.5f, 0, false, 9, 22}, {"t", 10, 3, true, 1, 30},
        {"b", 10, 0, false, 1, 0},    {"n", 10, 0, false, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::BatDamage(c.code, c.d, c.combo, c.isSpMax, c.bat), c.expected)
            << c.code << " d " << c.d << " combo " << c.combo << " sp " << c.isSpMax << " bat "
            << c.bat;
}

// The combo term enters before the special's tripling: 150 + 30 = 180 for "p", and 3 x 180 = 540
// for "s". "g" deals the plain attack whatever the combo, and "o" half of it.
TEST(GameRules, UfoDamageByCodeWithCombo) {
    struct Case {
        const char* code;
        float cri;
        int atk, combo, expected;
    } cases[] = {
        {"p", 1.5f, 100, 5, 180},                            // 150 + 5 * 6
        {"s", 1.5f, 100, 5, 540}, {"p", 1.5f, 100, 1, 150},  // a first perfect has no combo term
        {"s", 1.5f, 100, 1, 450}, {"g", 1.5f, 100, 5, 100},
        {"o", 1.5f, 100, 5, 50},  {"o", 1.5f, 101, 0, 50},  // whole-number division
        {"p", 1.25f, 10, 0, 12},                            // R(12.5): half to even
        {"p", 1.25f, 14, 0, 18},                            // R(17.5)
        {"p", 2.0f, 111, 2, 238},                           // 222 + 2 * 8
        {"t", 1.5f, 100, 0, 0},   {"b", 1.5f, 100, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::UfoDamage(c.code, c.cri, c.atk, c.combo), c.expected)
            << c.code << " atk " << c.atk << " combo " << c.combo;
    // The attack that feeds it: gym level 3 and the advertisement.
    EXPECT_EQ(rules::GymBonus(100, 3, false), 101);
    EXPECT_EQ(rules::GymBonus(100, 3, true), 111);
}

// From the second perfect in a row the gain is larger, except at length 4, where it stays 0.2.
// Before tutorial step 3, "g" and "o" earn what a first perfect of that length would: 0.12 at
// length 2, 0.15 at length 3.
TEST(GameRules, GaugeGainByCriticalLengthAndTutorialStep) {
    struct Case {
        const char* code;
        int length, combo, tutorial;
        bool isRevenge;
        float expected;
    } cases[] = {
        {"p", 1, 1, 3, false, 0.1f},  {"p", 2, 1, 3, false, 0.12f},
        {"p", 3, 1, 3, false, 0.15f}, {"p", 4, 1, 3, false, 0.2f},
        {"p", 1, 2, 3, false, 0.13f}, {"p", 2, 5, 3, false, 0.15f},
        {"p", 3, 2, 3, false, 0.18f}, {"p", 4, 9, 3, false, 0.2f},
        {"g", 2, 0, 3, false, 0.05f}, {"o", 2, 0, 3, false, 0.025f},
        {"g", 2, 0, 2, false, 0.12f}, {"o", 3, 0, 0, false, 0.15f},  // before the tutorial
        {"b", 1, 0, 3, true, 1.0f},   {"b", 1, 0, 3, false, 0.0f},
        {"t", 4, 0, 3, false, 0.0f},  {"p", 7, 1, 3, false, 0.2f},  // length held to 4
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::SpGain(c.code, c.length, c.combo, c.tutorial, c.isRevenge), c.expected)
            << c.code << " L" << c.length << " combo " << c.combo << " tut " << c.tutorial;
}

// Perfect hits in a row from an empty gauge: how many fill it.
int PerfectsToFill(int length) {
    float sp = 0;
    // The hit number is also the combo, so only the first hit gets the smaller gain. The bound
    // ends the loop if the gauge never fills.
    for (int n = 1; n <= 20; ++n) {
        sp = rules::SpNext(sp, false, "p", length, n, 3, false);
        if (sp >= 1.0f) {
            // Overshoot must be cut off: at length 1 the sum reaches 0.1 + 7 x 0.13 = 1.01, yet
            // the gauge has to read 1.
            EXPECT_EQ(sp, 1.0f);
            return n;
        }
    }
    // Matches no expected count, so a gauge that never fills fails the caller's check.
    return -1;
}

// A special spends the whole full gauge; the other codes tried here leave half.
TEST(GameRules, GaugeFillsAndEmpties) {
    EXPECT_EQ(PerfectsToFill(4), 5);
    EXPECT_EQ(PerfectsToFill(1), 8);
    struct Case {
        float sp;
        bool wasFull;
        const char* code;
        float expected;
    } cases[] = {
        {1, true, "s", 0.0f},     {1, true, "t", 0.5f},
        {1, true, "g", 0.5f},     {1, true, "b", 0.5f},
        {0.3f, false, "t", 0.3f}, {0.95f, false, "g", 1.0f},  // held at exactly 1
    };
    // Length 2 at tutorial step 3 gives "g" a gain of 0.05, which takes 0.95 to 1. From a full
    // gauge the same hit leaves 0.5, not 0.55, so no gain is added on top of the halving.
    for (const auto& c : cases)
        EXPECT_EQ(rules::SpNext(c.sp, c.wasFull, c.code, 2, 0, 3, false), c.expected)
            << c.code << " full " << c.wasFull;
}

// In the first row 112 + 40 + 23 = 175, and the win's 1.2 makes 210; lost, the 2 x 6 for unpitched
// balls drops out and 112 + 40 + 11 = 163 remains. Damage counts in whole fifteens, and 14 pays
// nothing at all, even for a win with 19 balls unpitched.
TEST(GameRules, CoinsOfAMatch) {
    struct Case {
        float coin;
        int dmg, difficulty;
        bool isRevenge;
        int maxCombo;
        Codes list;
        bool isWin;
        int limit, expected;
    } cases[] = {
        // 149 div 15 = 9, c = 90, x1.25 = 112, combo 4*5*2 = 40, k = 6 + 5 + 2*6 = 23.
        {10,
         149,
         3,
         false,
         4,
         {"p", "p", "p", "p", "p", "p", "s", "g", "g", "o", "o", "g", "g", "o"},
         true,
         20,
         210},
        // The same balls lost: no unpitched-ball term and no 1.2.
        {10,
         149,
         3,
         false,
         4,
         {"p", "p", "p", "p", "p", "p", "s", "g", "g", "o", "o", "g", "g", "o"},
         false,
         20,
         163},
        {10, 0, 1, false, 0, {"t", "t"}, false, 20, 0},
        {10, 14, 4, false, 0, {"g"}, true, 20, 0},
        {7.5f, 300, 2, false, 0, {"g"}, true, 20, 243},  // 165 + 38 x 1, then x1.2
        {10, 150, 4, true, 0, {"g"}, true, 20, 144},     // the run's factor: 1.2
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::MatchCoins(c.coin, c.dmg, c.difficulty, c.isRevenge, c.maxCombo, c.list,
                                    c.isWin, c.limit),
                  c.expected)
            << c.coin << " dmg " << c.dmg << " diff " << c.difficulty;
}

// The first entry says whether the match was won. At 0 it clears the second star and withholds the
// fourth, however few balls were pitched; the third passes through unchanged.
TEST(GameRules, MissionStarsAtTheEnd) {
    using V = std::vector<int>;
    struct Case {
        V after;
        int ballCount;
        V expected;
    } cases[] = {
        {{1, 1, 0, 0}, 15, {1, 1, 0, 1}},  // won on pitch 15
        {{1, 1, 0, 0}, 16, {1, 1, 0, 0}},  // pitch 16: no fourth star
        {{1, 0, 1, 0}, 10, {1, 0, 1, 1}},  // a strike in a won match keeps star 2 lost
        {{0, 1, 1, 0}, 10, {0, 0, 1, 0}},  // a lost match keeps only the combo star
        {{0, 1, 0, 0}, 20, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::FinalStarsNormal(c.after, c.ballCount), c.expected) << c.ballCount;
}

// The last damage is truncated to d, and a bat with at most d + 25 hit points is raised to d + 26.
// For 12.7, d is 12: 37 becomes 38, while 38 and 40 stay.
TEST(GameRules, ExtraBallsRaiseAWeakBat) {
    struct Case {
        int hp;
        float last;
        int bat, expected;
    } cases[] = {
        {10, 12.7f, 1, 38},                                          // 12 + 26
        {40, 12.7f, 1, 40}, {37, 12.7f, 1, 38},                      // d + 25 still raised
        {38, 12.7f, 1, 38}, {0, 3.0f, 2, 29},   {10, 12.7f, 9, 10},  // bat 9 keeps what it has
        {0, 12.7f, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::ExtraBallsBatHp(c.hp, c.last, c.bat), c.expected)
            << c.hp << " bat " << c.bat;
}

// Pitches count from 1 and entries from 0, so pitch 21 of a 20-entry table wraps to entry 0. An
// empty table has no entry to give and yields -1, which callers must not use as an index.
TEST(GameRules, PitchNThrowsEntryN) {
    struct Case {
        int count, size, expected;
    } cases[] = {
        {1, 20, 0},
        {2, 20, 1},
        {20, 20, 19},
        {21, 20, 0},
        {25, 20, 4},
        {40, 20, 19},
        {6, 5, 0},  // a short table repeats instead of reading past its
                    // end
        {1, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::BallIndex(c.count, c.size), c.expected) << c.count << " of " << c.size;
}

}  // namespace
}  // namespace game::test
