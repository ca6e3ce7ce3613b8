/*
 * Tests how the gym screen draws its numbers, buttons and bubbles. Each test takes one component
 * from the opened GymUi scene, hands it values and reads the result back as shown digits,
 * positions, colours and listener counts. Many loops reuse one component without resetting it, so
 * they also check that a new value fully replaces the last. Animations are checked by stepping
 * time and comparing positions before and after.
 */
#include "home/screens/ad_fukidashi_long.h"
#include "home/screens/count10m10s.h"
#include "home/screens/sweat_get_view.h"
#include "home/screens/unit_gym.h"
#include "home/screens/unit_hp_atk.h"
#include "home/screens/unit_time.h"
#include "home_screens_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game::test {
namespace {

class GymDisplayTest : public HomeScreensTest {
  protected:
    void SetUp() override {
        HomeScreensTest::SetUp();
        // Opens with 5000 of each currency, well above the cost of 1 that most tests pass, so the
        // balance plays no part unless a test sets it.
        Open("home/gym", "GymUi", {{"coin", 5000}, {"sweat", 5000}});
    }
    // Joins the shown digits from the highest place down. Hidden places add nothing, so level 7
    // reads as 7 and not 007.
    static std::string Lv(const std::string& panel) {
        return Digits("GymUi/" + panel, {"LvNum100", "LvNum10", "LvNum1"});
    }
    static sb::Vec3 At(const std::string& path) { return Obj(path)->transform().localPosition; }
};

TEST_F(GymDisplayTest, LevelsAreWrittenFromTheLeft) {
    auto* hp = Comp<UnitHpAtk>("GymUi/HpUnit");
    for (int level : {0, 7, 37, 100}) {
        hp->SetUnit(level, 0.5f * static_cast<float>(level), 1, 1);
        EXPECT_EQ(Lv("HpUnit"), std::to_string(level));
    }
}

TEST_F(GymDisplayTest, HpAndAtkShowTheirBonusWithOneDecimal) {
    struct Case {
        int level;
        const char* shown;
        bool tens;
    };
    // The bonus is half the level and its last digit is the decimal: level 37 gives 18.5, read as
    // 185, and level 1 gives 0.5, read as 05. From 10.0 upwards the tens digit appears and the
    // plus sign moves left from 16.5 to 8.5.
    const Case cases[] = {{0, "00", false},
                          {1, "05", false},
                          {20, "100", true},
                          {37, "185", true},
                          {100, "500", true}};
    auto* atk = Comp<UnitHpAtk>("GymUi/AtkUnit");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        atk->SetUnit(c.level, 0.5f * static_cast<float>(c.level), 1, 1);
        EXPECT_EQ(Digits("GymUi/AtkUnit", {"NumPer10", "NumPer1", "NumPer01"}), c.shown);
        const sb::Vec3 plus = At("GymUi/AtkUnit/NumPlus");
        EXPECT_FLOAT_EQ(plus.x, c.tens ? 8.5f : 16.5f);
        EXPECT_FLOAT_EQ(plus.y, 16);
    }
}

TEST_F(GymDisplayTest, TimeShowsMinutesAndSeconds) {
    auto* time = Comp<UnitTime>("GymUi/TimeUnit");
    for (auto [level, shown] : {std::pair{0, "959"}, {100, "459"}, {33, "820"}}) {
        // The seconds are 599 less 3 per level: level 33 gives 500, which is 8:20, and level 100
        // gives 299, which is 4:59.
        time->SetUnit(level, 599 - 3 * level, 1, 1);
        EXPECT_EQ(Digits("GymUi/TimeUnit", {"NumMinute", "NumSecond10", "NumSecond1"}), shown);
    }
}

TEST_F(GymDisplayTest, GymValueMovesItsPlusSignByDigits) {
    struct Case {
        int value;
        const char* digits;
        bool hundred;
        sb::Vec3 plus;
    };
    // The order matters. 1000 has no form of its own and keeps what 100 drew before it, so it must
    // come straight after that row.
    const Case cases[] = {{9, "9", false, {14, 16, 0}},
                          {10, "10", false, {6, 16, 0}},
                          {100, "00", true, {2.5f, 16.5f, 0}},
                          {1000, "00", true, {2.5f, 16.5f, 0}}};  // no places: unchanged
    auto* gym = Comp<UnitGym>("GymUi/GymUnit");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        gym->SetUnit(c.value, c.value, 1, 1);
        EXPECT_EQ(Digits("GymUi/GymUnit", {"Num10", "Num1"}), c.digits);
        // 100 is drawn as the Num100 object plus two zeros, which is why the digits read 00 while
        // this object is shown.
        EXPECT_EQ(Shown("GymUi/GymUnit/Num100"), c.hundred);
        const sb::Vec3 p = At("GymUi/GymUnit/SweatPlus");
        EXPECT_FLOAT_EQ(p.x, c.plus.x);
        EXPECT_FLOAT_EQ(p.y, c.plus.y);
    }
}

// Only the currency the player lacks turns red; the button is live only when both suffice.
TEST_F(GymDisplayTest, TheLevelUpButtonFollowsBothCurrencies) {
    struct Case {
        const char* what;
        int coin, sweat, costCoin, costSweat;
        bool live, coinRed, sweatRed;
    };
    // The first row misses by a single coin and the last has exactly the cost, which pins the
    // comparison: a balance equal to the price is enough.
    const Case cases[] = {
        {"coins short by one", 1499, 40, 1500, 40, false, true, false},
        {"sweat short", 500, 100, 200, 400, false, false, true},
        {"both short", 0, 0, 1, 1, false, true, true},
        {"exactly enough", 1500, 40, 1500, 40, true, false, false},
    };
    auto* hp = Comp<UnitHpAtk>("GymUi/HpUnit");
    const sb::Color red{1, 0.72156864f, 0.72156864f, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The balances are set before SetUnit, because the button and its colours are chosen
        // during that call.
        d().coin = c.coin;
        d().sweat = c.sweat;
        hp->SetUnit(3, 1.5f, c.costCoin, c.costSweat);
        EXPECT_EQ(Shown("GymUi/HpUnit/ButtonLevelUp"), c.live);
        EXPECT_EQ(Shown("GymUi/HpUnit/ButtonLevelUpDIsable"), !c.live);
        EXPECT_FALSE(Shown("GymUi/HpUnit/LevelMax"));
        // One listener on a live button and none on a disabled one, however often SetUnit has run;
        // a stacked listener would buy more than once per press.
        EXPECT_EQ(Comp<sb::Button>("GymUi/HpUnit/ButtonLevelUp")->onClick.Count(), c.live ? 1 : 0);
        // The live and the disabled button carry their own price digits, so the reads below must
        // use the one on show.
        const std::string b =
            c.live ? "GymUi/HpUnit/ButtonLevelUp" : "GymUi/HpUnit/ButtonLevelUpDIsable";
        const char* coinPlaces[] = {"NumCoin1000", "NumCoin100", "NumCoin10", "NumCoin1"};
        std::string coin, sweat;
        for (const char* n : coinPlaces) {
            coin += Digits(b, {n});
            // Adding 7 skips the letters NumCoin, so NumCoin100 becomes NumSweat100. The temporary
            // string lives until the call has returned.
            sweat += Digits(b, {(std::string("NumSweat") + (n + 7)).c_str()});
        }
        EXPECT_EQ(coin, std::to_string(c.costCoin));
        EXPECT_EQ(sweat, std::to_string(c.costSweat));
        auto color = [&](const std::string& digit) {
            return Comp<sb::Image>(b + "/" + digit)->color();
        };
        // Green is enough to tell the colours apart: white has 1 there, the red about 0.72, while
        // both have 1 in the red channel.
        EXPECT_EQ(color("NumCoin1").g, c.coinRed ? red.g : 1.0f);
        EXPECT_EQ(color("NumSweat1").g, c.sweatRed ? red.g : 1.0f);
    }
    // Level 100 is the end: LevelMax replaces both buttons, and the listener left by the last live
    // case must be gone.
    hp->SetUnit(100, 50, 0, 0);
    EXPECT_TRUE(Shown("GymUi/HpUnit/LevelMax"));
    EXPECT_FALSE(Shown("GymUi/HpUnit/ButtonLevelUp"));
    EXPECT_FALSE(Shown("GymUi/HpUnit/ButtonLevelUpDIsable"));
    EXPECT_EQ(Comp<sb::Button>("GymUi/HpUnit/ButtonLevelUp")->onClick.Count(), 0);
}

TEST_F(GymDisplayTest, TheBonusBubbleFitsItsAmount) {
    auto* bubble = Comp<AdFukidashiLong>("GymUi/SweatBonusAd");
    const char* places[] = {"NumCoin100000", "NumCoin10000", "NumCoin1000",
                            "NumCoin100",    "NumCoin10",    "NumCoin1"};
    // The width depends on the number of digits, from 97 for one to 137 for six. 1800 comes after
    // 999999 to show that the bubble shrinks again.
    for (auto [amount, width] :
         {std::pair{180, 113.0f}, {18000, 129.0f}, {6, 97.0f}, {999999, 137.0f}, {1800, 122.0f}}) {
        SCOPED_TRACE(amount);
        bubble->ShowFukidashi(amount);
        const sb::Vec2 size = Comp<sb::RectTransform>("GymUi/SweatBonusAd")->sizeDelta();
        EXPECT_FLOAT_EQ(size.x, width);
        EXPECT_FLOAT_EQ(size.y, 32);
        std::string shown;
        for (const char* p : places) shown += Digits("GymUi/SweatBonusAd", {p});
        EXPECT_EQ(shown, std::to_string(amount));
        // True even for the amount 6: digits fill from the left, so the highest place holds the
        // first digit.
        EXPECT_TRUE(Shown("GymUi/SweatBonusAd/NumCoin100000"));
    }
}

TEST_F(GymDisplayTest, TheBubbleOffersOncePerShowAndLeavesOnPayOut) {
    auto* bubble = Comp<AdFukidashiLong>("GymUi/SweatBonusAd");
    int clicks = 0, ends = 0;
    bubble->EventOnClickAd.Add([&] { ++clicks; });
    bubble->EventEndAnimation.Add([&] { ++ends; });
    bubble->ShowFukidashi(180);
    // A second Show without a click between them must neither add another listener nor shift the
    // start, which stays 15 right of the resting place.
    bubble->ShowFukidashi(180);
    auto* button = Comp<sb::Button>("GymUi/SweatBonusAd/ButtonAd");
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // Taken as the reference for the whole slide: in from 15 to the right, out to 50 to the left.
    const float rest = bubble->pos.x;
    EXPECT_FLOAT_EQ(At("GymUi/SweatBonusAd").x, rest + 15);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(At("GymUi/SweatBonusAd").x, rest);
    bubble->GetBonusAnimation();
    EXPECT_FALSE(Shown("GymUi/SweatBonusAd/ButtonAd"));
    EXPECT_FLOAT_EQ(Comp<sb::Image>("GymUi/SweatBonusAd")->color().a, 0);
    // The end event must come between 0.7 and 0.9 seconds after the pay-out starts, and once.
    Seconds(0.7f);
    EXPECT_EQ(ends, 0);
    Seconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(At("GymUi/SweatBonusAd").x, rest - 50, 1e-3);
}

TEST_F(GymDisplayTest, CountdownShowsMinutesAndSeconds) {
    auto* count = Comp<Count10m10s>("GymUi/NextSweatBonusCount");
    // 1800 seconds read as 30:00. Four digits end at 99:59, which is 5999 seconds, so 7200 is held
    // there, and a negative count is held at zero.
    for (auto [sec, shown] : {std::pair{1800, "3000"},
                              {59, "0059"},
                              {5999, "9959"},
                              {0, "0000"},
                              {7200, "9959"},
                              {-5, "0000"}}) {
        count->SetCount(sec);
        EXPECT_EQ(Digits("GymUi/NextSweatBonusCount", {"NumCountMinute10", "NumCountMinute1",
                                                       "NumCountSecond10", "NumCountSecond1"}),
                  shown)
            << sec;
    }
}

TEST_F(GymDisplayTest, TheProducedAmountRisesAndHides) {
    auto* view = Comp<SweatGetView>("GymUi/SweatGetNum");
    EXPECT_FALSE(Shown("GymUi/SweatGetNum"));
    view->Show(37);
    EXPECT_EQ(Digits("GymUi/SweatGetNum", {"Num100", "Num10", "Num1"}), "37");
    // 37 fills Num100 and Num10, leaving the last place empty. The start position shifts with the
    // length to suit: -117 for one digit, -120 for two, -123.5 for three.
    EXPECT_FALSE(Shown("GymUi/SweatGetNum/Num1"));
    EXPECT_FLOAT_EQ(At("GymUi/SweatGetNum").x, -120);
    Seconds(1.5f);
    EXPECT_GT(At("GymUi/SweatGetNum").y, 140);
    // A new amount starts again from the start position.
    view->Show(5);
    // Show is called while the first amount is still above its start, so both coordinates must be
    // set afresh and not carried on from the rise.
    EXPECT_FLOAT_EQ(At("GymUi/SweatGetNum").x, -117);
    EXPECT_FLOAT_EQ(At("GymUi/SweatGetNum").y, 140);
    Seconds(2.6f);
    EXPECT_FALSE(Shown("GymUi/SweatGetNum"));
    view->Show(100);
    EXPECT_FLOAT_EQ(At("GymUi/SweatGetNum").x, -123.5f);
    // Hides the amount at once, without waiting for the rise to finish.
    view->OnHide();
    EXPECT_FALSE(Shown("GymUi/SweatGetNum"));
}

}  // namespace
}  // namespace game::test
