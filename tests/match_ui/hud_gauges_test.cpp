/*
 * Checks the gauges, damage digits, advertisement marks and ball counters of the match canvas
 * through the calls a match makes on the UI controller. Each test builds the canvas, calls Init or
 * InitParallel to choose the single or parallel layout, changes a value, and then reads positions,
 * digits and slider values back after a known number of frames. Many cases run in sequence on one
 * canvas, so what an earlier case left behind is part of what the next one tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "hud_fixture.h"
#include "match_ui/ball_count_controller.h"
#include "match_ui/ball_count_revenge_controller.h"
#include "match_ui/bat_damage_num.h"
#include "match_ui/bat_hp_gauge_controller.h"
#include "platform/ui/rect_transform.h"

namespace game::test {
namespace {

class HudGaugesTest : public HudTest {
  protected:
    std::string SingleDamage() {
        return Digits("BatHpGauge",
                      {"BatDamageNum1000", "BatDamageNum100", "BatDamageNum10", "BatDamageNum1"});
    }
    // The parallel gauges hold their digits one level deeper, under a BatDamageNum object, while
    // the single gauge holds them directly.
    std::string ParallelDamage(const std::string& gauge) {
        return Digits(gauge + "/BatDamageNum",
                      {"BatDamageNum1000", "BatDamageNum100", "BatDamageNum10", "BatDamageNum1"});
    }
    // The shown advertisement marks keep off the bar and off each other.
    void ExpectMarksClear(const std::string& gauge) {
        // The rectangles are compared in canvas space, and a hidden mark still has one, so the
        // shown flags decide whether an overlap counts.
        const sb::Rect bar = CanvasRect(Obj(gauge + "/Background"));
        const sb::Rect hp = CanvasRect(Obj(gauge + "/IconPlusHp"));
        const sb::Rect atk = CanvasRect(Obj(gauge + "/IconPlusAtk"));
        const bool hpShown = Shown(gauge + "/IconPlusHp"), atkShown = Shown(gauge + "/IconPlusAtk");
        EXPECT_FALSE(hpShown && Overlap(hp, bar)) << gauge << ": +HP on the bar";
        EXPECT_FALSE(atkShown && Overlap(atk, bar)) << gauge << ": +ATK on the bar";
        EXPECT_FALSE(hpShown && atkShown && Overlap(hp, atk)) << gauge << ": marks overlap";
    }
};

// What a drain shows on each of its frames: the damage digits and the gauge.
struct DrainCase {
    float dmg;
    std::vector<std::string> digits;  // after frames 1 to 10
};

TEST_F(HudGaugesTest, BatDrainCountsTheDamageUpOverTenFrames) {
    Build();
    ui->Init(1000, 2000, 1, 0, 1, false, false, false);
    // The digits climb by a tenth of the damage, rounded up, and a step that would pass the total
    // is not taken; the tenth frame shows the exact total. For 25 the step is 3: frame 8 shows 24,
    // frame 9 would be 27 and so stays at 24, and frame 10 shows 25. For 7 the step is 1, so the
    // total is reached at frame 7 and held.
    const DrainCase cases[] = {
        {25, {"3", "6", "9", "12", "15", "18", "21", "24", "24", "25"}},
        {7, {"1", "2", "3", "4", "5", "6", "7", "7", "7", "7"}},
        {0, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {1234, {"124", "248", "372", "496", "620", "744", "868", "992", "1116", "1234"}},
    };
    for (const DrainCase& c : cases) {
        ui->HideBatDamageNum();
        // Every case starts from the 2000 given to Init, which leaves room for the largest damage:
        // 2000 - 1234 = 766.
        const float before = 2000, after = before - c.dmg;
        ui->SetBatHpGauge(after, before, c.dmg, true);
        Frames(0);
        EXPECT_EQ(SingleDamage(), "") << c.dmg << ": the drain waits a frame";
        for (int f = 0; f < 10; ++f) {
            Frames(1);
            EXPECT_EQ(SingleDamage(), c.digits[f]) << c.dmg << " frame " << f + 1;
            // The bar moves by the unrounded tenth, unlike the digits: for 25 it reads 1997.5
            // after one frame and 1977.5 after nine. The tenth frame is left to the exact check
            // after the loop, since the end value must be free of rounding error.
            if (f < 9) {
                EXPECT_NEAR(Value("BatHpGauge"), before - c.dmg / 10 * (f + 1), 1e-3)
                    << c.dmg << " frame " << f + 1;
            }
        }
        EXPECT_FLOAT_EQ(Value("BatHpGauge"), after) << c.dmg;
        Frames(5);
        EXPECT_EQ(SingleDamage(), c.digits.back()) << c.dmg << ": the digits stay";
        // Puts the bar back to 2000 without a drain, so the next case starts from the same value.
        ui->SetBatHpGauge(before, before, 0, false);
    }
}

// With the time scale at 0 the drain still needs just its ten frames, so it must not depend on
// scaled time.
TEST_F(HudGaugesTest, DrainsFinishWhilePaused) {
    Build();
    ui->Init(1000, 200, 1, 0, 1, false, false, false);
    sb::Time::SetTimeScale(0);
    ui->SetBatHpGauge(150, 200, 50, true);
    Frames(10);
    EXPECT_FLOAT_EQ(Value("BatHpGauge"), 150);
    EXPECT_EQ(SingleDamage(), "50");
}

TEST_F(HudGaugesTest, ParallelDamageDigitsArePlacedByTheirCount) {
    Build();
    ui->InitParallel(1000, 200, 200, 1, 1, 2, false, false, false);
    auto* num = Get<BatDamageNum>("BatHpGaugeParallelR/BatDamageNum");
    const std::string base = "BatHpGaugeParallelR/BatDamageNum/";
    struct Case {
        int value;
        const char* shown;
        std::vector<float> x;  // units, tens, hundreds, thousands as shown
    };
    // Digits stand 9 units apart, and each further digit shifts the row right so that its middle
    // stays at -37 or half a unit from it: -33 and -42 for two, -28, -37 and -46 for three. The
    // order matters for 10000: it has too many digits and leaves the 1234 of the case before it,
    // in value and place. A negative number reads as 0.
    const Case cases[] = {{5, "5", {-37}},
                          {0, "0", {-37}},
                          {42, "42", {-33, -42}},
                          {150, "150", {-28, -37, -46}},
                          {1234, "1234", {-24, -33, -42, -51}},
                          {10000, "1234", {-24, -33, -42, -51}},
                          {-4, "0", {-37}}};
    const char* places[] = {"BatDamageNum1", "BatDamageNum10", "BatDamageNum100",
                            "BatDamageNum1000"};
    // Read before any number is set, to show that placing the digits moves them only sideways.
    const float y = Obj(base + "BatDamageNum1")->transform().localPosition.y;
    for (const Case& c : cases) {
        num->SetBatDamageNum(c.value);
        EXPECT_EQ(ParallelDamage("BatHpGaugeParallelR"), c.shown) << c.value;
        // The positions are listed from the units up, the reverse of the order in which Digits
        // reads. Only the places in use are compared.
        for (size_t p = 0; p < c.x.size(); ++p) {
            EXPECT_FLOAT_EQ(X(base + places[p]), c.x[p]) << c.value << " place " << p;
            EXPECT_FLOAT_EQ(Obj(base + places[p])->transform().localPosition.y, y);
        }
    }
    num->HideBatDamageNum();
    EXPECT_EQ(ParallelDamage("BatHpGaugeParallelR"), "");
}

TEST_F(HudGaugesTest, ParallelDrainWritesItsOwnDigits) {
    Build();
    ui->InitParallel(1000, 200, 180, 1, 1, 2, false, false, false);
    // The left gauge starts at the 180 given to InitParallel. A damage of 7 climbs by 1 a frame,
    // so three frames show 3 and seven more complete the ten, while the right gauge's digits must
    // stay hidden.
    ui->SetBatHpGaugeParallelL(173, 180, 7, true);
    Frames(3);
    EXPECT_EQ(ParallelDamage("BatHpGaugeParallelL"), "3");
    EXPECT_EQ(ParallelDamage("BatHpGaugeParallelR"), "");
    Frames(7);
    EXPECT_EQ(ParallelDamage("BatHpGaugeParallelL"), "7");
    EXPECT_FLOAT_EQ(Value("BatHpGaugeParallelL"), 173);
    ui->HideBatDamageNum();
    EXPECT_EQ(ParallelDamage("BatHpGaugeParallelL"), "");
}

TEST_F(HudGaugesTest, SingleGaugeSideAndMarks) {
    Build();
    // Taken before Init, because the attack mark moves to this place when it is shown alone.
    const sb::Vec3 hpPlace = Obj("BatHpGauge/IconPlusHp")->transform().localPosition;
    struct Case {
        int side;
        bool hp, atk;
        float gaugeX;
        sb::Vec3 atkPlace;
    };
    const sb::Vec3 second{-60, hpPlace.y, 0};
    // Side 0 puts the gauge at -20 and side 1 at 20. The attack mark takes the first place only
    // when the HP mark is off and it is itself on; in the other three cases it stands at the
    // second place, even while hidden.
    const Case cases[] = {{0, false, true, -20, hpPlace},
                          {1, true, true, 20, second},
                          {0, true, false, -20, second},
                          {1, false, false, 20, second}};
    for (const Case& c : cases) {
        ui->Init(1000, 200, 1, c.side, 4, false, c.hp, c.atk);
        EXPECT_FLOAT_EQ(X("BatHpGauge"), c.gaugeX) << c.side;
        EXPECT_EQ(Shown("BatHpGauge/IconPlusHp"), c.hp);
        EXPECT_EQ(Shown("BatHpGauge/IconPlusAtk"), c.atk);
        const sb::Vec3 atk = Obj("BatHpGauge/IconPlusAtk")->transform().localPosition;
        EXPECT_FLOAT_EQ(atk.x, c.atkPlace.x) << c.hp << c.atk;
        EXPECT_FLOAT_EQ(atk.y, c.atkPlace.y) << c.hp << c.atk;
        ExpectMarksClear("BatHpGauge");
        EXPECT_FLOAT_EQ(Value("BatHpGauge"), 200);
    }
    // A bat change in a run: new maximum and value, the gauge stays as its caller left it.
    ui->SetActiveHpSpGauge(false);
    // The last case left the gauge at 20, so reading -20 below proves that the side is applied
    // although the gauge is hidden.
    ui->ChangeBat(300, 120, 0, 12, false, false);
    EXPECT_FALSE(Shown("BatHpGauge"));
    EXPECT_FLOAT_EQ(Get<sb::Slider>("BatHpGauge")->maxValue(), 300);
    EXPECT_FLOAT_EQ(Value("BatHpGauge"), 120);
    EXPECT_FLOAT_EQ(X("BatHpGauge"), -20);
    EXPECT_FLOAT_EQ(X("SpGauge"), 102);
    // Fails only if SpGauge is off under an active parent; with the parent inactive the check
    // passes.
    EXPECT_TRUE(Shown("SpGauge") || !Obj("SpGauge")->parent()->activeInHierarchy());
    EXPECT_EQ(Sprite("BatHpGauge/IconBat"), "match_ui/hud/icon_bat_12_r");
}

TEST_F(HudGaugesTest, ParallelMarksMirrorBetweenTheSides) {
    Build();
    // The first places are read before InitParallel can move a mark. They are mirrored: HP has the
    // first place on the right gauge, attack on the left. A mark shown alone takes the first place
    // of its gauge, and the hidden one is expected at -60.
    const sb::Vec3 rHp = Obj("BatHpGaugeParallelR/IconPlusHp")->transform().localPosition;
    const sb::Vec3 lAtk = Obj("BatHpGaugeParallelL/IconPlusAtk")->transform().localPosition;
    ui->InitParallel(1000, 200, 200, 1, 1, 12, false, true, true);
    ExpectMarksClear("BatHpGaugeParallelR");
    ExpectMarksClear("BatHpGaugeParallelL");
    ui->InitParallel(1000, 200, 200, 1, 1, 12, false, false, true);
    EXPECT_FLOAT_EQ(X("BatHpGaugeParallelR/IconPlusAtk"), rHp.x) << "alone: the first place";
    EXPECT_FLOAT_EQ(X("BatHpGaugeParallelL/IconPlusHp"), -60);
    ui->InitParallel(1000, 200, 200, 1, 1, 12, false, true, false);
    EXPECT_FLOAT_EQ(X("BatHpGaugeParallelL/IconPlusHp"), lAtk.x) << "alone: the first place";
    EXPECT_FLOAT_EQ(X("BatHpGaugeParallelR/IconPlusAtk"), -60);
    // Both bat icons use the right-handed picture.
    EXPECT_EQ(Sprite("BatHpGaugeParallelR/IconBat"), "match_ui/hud/icon_bat_1_r");
    EXPECT_EQ(Sprite("BatHpGaugeParallelL/IconBat"), "match_ui/hud/icon_bat_12_r");
}

TEST_F(HudGaugesTest, BallCounterAtAndBeyondItsLimits) {
    Build();
    ui->Init(1000, 200, 1, 0, 1, false, false, false);
    struct Case {
        int value;
        const char* shown;
    };
    // Zero keeps one digit, 10 brings in the tens place, and anything above 99 reads as 99.
    for (Case c : {Case{7, "7"}, {10, "10"}, {0, "0"}, {99, "99"}, {100, "99"}, {1000, "99"}}) {
        ui->SetBallNum(c.value);
        EXPECT_EQ(Digits("BallCount", {"BallCountNum10", "BallCountNum1"}), c.shown) << c.value;
    }
    EXPECT_FALSE(Shown("BallCountRevenge"));
}

TEST_F(HudGaugesTest, BallCounterSlidesInFromTheLeft) {
    Build();
    ui->Init(1000, 200, 1, 0, 1, false, false, false);
    const float home = X("BallCount");
    const float width = Get<sb::RectTransform>("BallCount")->rect().w;
    ui->SetBallNum(3);
    // The change throws the counter one width to the left at once, before any frame passes; the
    // slide then brings it back.
    EXPECT_FLOAT_EQ(X("BallCount"), home - width);
    Frames(9);
    // A second change while the counter is away from home must not take its current position as
    // the new home, or it would come to rest too far left.
    ui->SetBallNum(4);  // mid-slide: the counter still comes back to its place
    Frames(20);
    EXPECT_FLOAT_EQ(X("BallCount"), home);
}

// A tutorial stops time right after the count changes; the counters still come home.
TEST_F(HudGaugesTest, CountersFinishTheirSlideWhileTimeIsStopped) {
    Build();
    ui->Init(1000, 200, 1, 0, 1, false, false, false);
    struct Case {
        const char* counter;
        std::function<void()> change;
    };
    const Case cases[] = {{"BallCount", [&] { ui->SetBallNum(3); }},
                          {"Combo", [&] { ui->ShowCombo(4); }}};
    for (const Case& c : cases) {
        const float home = X(c.counter);
        c.change();
        // Shows that the change really moved the counter before time stops; otherwise the check
        // for home would also pass if nothing had happened.
        EXPECT_NE(X(c.counter), home) << c.counter;
        sb::Time::SetTimeScale(0);
        Frames(30);
        EXPECT_FLOAT_EQ(X(c.counter), home) << c.counter;
        sb::Time::SetTimeScale(1);
    }
}

TEST_F(HudGaugesTest, RunCounterPlacesItsDigitsByLength) {
    Build();
    ui->Init(1000, 200, 11, 0, 1, true, false, false);
    const std::string b = "BallCountRevenge/";
    struct Case {
        int value;
        const char* shown;
        std::vector<float> x;  // units, tens, hundreds
    };
    // Digits are 8 units apart and the row stays centred on 4: one digit at 4, two at 8 and 0,
    // three at 12, 4 and -4. Values above 999 read as 999.
    const Case cases[] = {{0, "0", {4}},
                          {9, "9", {4}},
                          {42, "42", {8, 0}},
                          {120, "120", {12, 4, -4}},
                          {999, "999", {12, 4, -4}},
                          {1000, "999", {12, 4, -4}}};
    const char* places[] = {"BallCountNum1", "BallCountNum10", "BallCountNum100"};
    for (const Case& c : cases) {
        ui->SetBallNum(c.value);
        EXPECT_EQ(
            Digits("BallCountRevenge", {"BallCountNum100", "BallCountNum10", "BallCountNum1"}),
            c.shown)
            << c.value;
        for (size_t p = 0; p < c.x.size(); ++p)
            EXPECT_FLOAT_EQ(X(b + places[p]), c.x[p]) << c.value << " place " << p;
    }
    EXPECT_TRUE(Shown("BallCountRevenge"));
    EXPECT_FALSE(Shown("BallCount")) << "a run has no ball limit";
}

TEST_F(HudGaugesTest, BallLimitMarks) {
    Build();
    const char* marks[] = {"BallCount/MaxCountNum", "BallCount/MaxCountNumParallel",
                           "BallCount/MaxCountNumPlus", "BallCount/MaxCountNumParallelPlus"};
    // Gives one character per mark in the order of the list, so "0010" means that only the third
    // mark is on. It reads each mark's own flag, whatever its parent's state.
    auto shown = [&] {
        std::string s;
        for (const char* m : marks) s += Obj(m)->activeSelf() ? '1' : '0';
        return s;
    };
    ui->Init(1000, 200, 1, 0, 1, false, false, false);
    EXPECT_EQ(shown(), "1000");
    ui->MaxCountPlus(false);
    EXPECT_EQ(shown(), "0010");
    // Turns on the parallel mark but leaves the plus mark that the earlier MaxCountPlus(false)
    // turned on, hence two ones.
    ui->InitParallel(1000, 200, 200, 1, 1, 2, false, false, false);
    EXPECT_EQ(shown(), "0110");
    // Swaps only the parallel mark for its plus form; the single plus mark stays on.
    ui->MaxCountPlus(true);
    EXPECT_EQ(shown(), "0011");
}

}  // namespace
}  // namespace game::test
