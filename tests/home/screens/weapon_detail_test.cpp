/*
 * Checks the weapon detail panel: the one action it offers for a bat, the price on it, the four
 * status gauges, the level display and the fades. SetBatDetail draws the whole panel from level,
 * coins and the two power-up states, and SetChangeStatus redraws it after a purchase or upgrade.
 * Expected prices and status values are taken from the bat table and BatData, so a balance change
 * there needs no change here. The sub-displays are also driven on their own for values the table
 * may not contain.
 */
#include <cmath>

#include "home/screens/button_weapon_controller.h"
#include "home/screens/status_cri_gauge_controller.h"
#include "home/screens/status_hp_gauge_controller.h"
#include "home/screens/weapon_detail_controller.h"
#include "home/screens/weapon_lv_unit_controller.h"
#include "home_screens_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "state/bat_data.h"

namespace game::test {
namespace {

// The actions exclude one another, and the state test goes through the whole list to catch a
// second one left visible.
const char* kActions[] = {"ButtonBuy",        "ButtonBuyDisable",
                          "ButtonLevelUp",    "ButtonLevelUpDisable",
                          "ButtonEvolution",  "ButtonEvolutionDisable",
                          "ButtonEvolution2", "ButtonEvolution2Disable",
                          "LevelMax",         "PowerMax",
                          "PowerMax2",        "Day7"};
// Only these four take presses. The greyed buttons and the plain labels are not expected to hold
// listeners.
const char* kLive[] = {"ButtonBuy", "ButtonLevelUp", "ButtonEvolution", "ButtonEvolution2"};

class WeaponDetailTest : public HomeScreensTest {
  protected:
    void SetUp() override {
        HomeScreensTest::SetUp();
        Open("home/weapon", "WeaponUi");
        detail = Comp<WeaponDetailController>("WeaponUi/WeaponDetail");
        ASSERT_NE(detail, nullptr);
    }
    static std::string P(const std::string& child) { return "WeaponUi/WeaponDetail/" + child; }
    // Reads the price from the highest place down. The two Evolution2 buttons have a place for
    // millions and the others do not, so it is asked for by name only there.
    std::string Price(const std::string& action) {
        const std::string millions = action.find("Evolution2") != std::string::npos
                                         ? Digits(P(action), {"NumCoin1000000"})
                                         : "";
        return millions + Digits(P(action), {"NumCoin100000", "NumCoin10000", "NumCoin1000",
                                             "NumCoin100", "NumCoin10", "NumCoin1"});
    }
    // Bats are numbered from 1 and the table from 0, so bat must be at least 1.
    const BatMasterData& Row(int bat) { return gm->GetBatMasterDatas()[bat - 1]; }
    WeaponDetailController* detail = nullptr;
};

// Tells which column of the bat table the expected price comes from; None stands for states that
// show no price.
enum class Cost { None, Price, LevelUp, Skill, PowerUp2 };

// The two evolution numbers are states: 0 is locked, 1 available and 2 done.
struct ActionCase {
    const char* what;
    int bat, level, evolution, evolution2;
    int coinOffset;  // coins = the shown price + this (or 0 when nothing is priced)
    const char* shown;
    Cost cost;
};

// The one action each level and power-up state offers, live or greyed by the coins, with the
// price of the bat table on its digits.
TEST_F(WeaponDetailTest, EachStateShowsOneActionWithItsPrice) {
    // Offsets 0 and -1 test both sides of the limit: coins equal to the price are enough, one less
    // greys the button. A million coins in the unpriced states shows that money does not open a
    // locked step. The last case has power-up 2 ready while 1 is not done, and 1 must be offered
    // first.
    const ActionCase cases[] = {
        {"not owned, exact price", 3, 0, 0, 0, 0, "ButtonBuy", Cost::Price},
        {"not owned, one coin short", 3, 0, 0, 0, -1, "ButtonBuyDisable", Cost::Price},
        {"bat 13 not owned", 13, 0, 0, 0, 1000000, "Day7", Cost::None},
        {"level 1", 1, 1, 0, 0, 0, "ButtonLevelUp", Cost::LevelUp},
        {"level 9 short", 1, 9, 0, 0, -1, "ButtonLevelUpDisable", Cost::LevelUp},
        {"level 5, power-up 1 available", 2, 5, 1, 0, 50, "ButtonLevelUp", Cost::LevelUp},
        {"level 9, power-ups done", 2, 9, 2, 2, 0, "ButtonLevelUp", Cost::LevelUp},
        {"level 10, power-up 1 locked", 2, 10, 0, 0, 1000000, "LevelMax", Cost::None},
        {"level 10, power-up 1 available", 2, 10, 1, 0, 0, "ButtonEvolution", Cost::Skill},
        {"level 10, power-up 1 short", 2, 10, 1, 0, -1, "ButtonEvolutionDisable", Cost::Skill},
        {"power-up 1 done, 2 locked", 2, 10, 2, 0, 1000000, "PowerMax", Cost::None},
        {"power-up 2 available", 4, 10, 2, 1, 0, "ButtonEvolution2", Cost::PowerUp2},
        {"power-up 2 short", 4, 10, 2, 1, -1, "ButtonEvolution2Disable", Cost::PowerUp2},
        {"both done", 5, 10, 2, 2, 1000000, "PowerMax2", Cost::None},
        {"power-up 2 ready but 1 not done", 6, 10, 1, 1, 0, "ButtonEvolution", Cost::Skill},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        BatData bd;
        bd.SetBatData(c.bat, c.level, c.evolution == 2, c.evolution2 == 2);
        const BatMasterData& row = Row(c.bat);
        int price = 0;
        switch (c.cost) {
            case Cost::Price:
                price = row.PRICE;
                break;
            case Cost::LevelUp:
                price = row.CRI_COST[c.level - 1];
                // The entry at level - 1 is the price of leaving that level: level 1 reads index 0
                // and level 9 reads index 8. Level 10 has no level-up, so the cases stay below it.
                break;
            case Cost::Skill:
                // Go by the use here and not by the column names: SKILL_NUM holds the price of the
                // first power-up and the first HP_COST entry that of the second.
                price = row.SKILL_NUM;
                break;
            case Cost::PowerUp2:
                price = row.HP_COST[0];
                break;
            case Cost::None:
                break;
        }
        // Without a price the sum is just the offset, so it then stands for the whole purse.
        detail->SetBatDetail(c.bat, c.level, price + c.coinOffset, c.evolution, c.evolution2);
        for (const char* a : kActions) EXPECT_EQ(Shown(P(a)), std::string(a) == c.shown) << a;
        if (c.cost != Cost::None) {
            EXPECT_EQ(Price(c.shown), std::to_string(price));
        }
        for (const char* b : kLive) {
            // The live button on show is bound once, although the panel is drawn again for each
            // case. In the greyed cases no name in this list matches, so all four must be unbound.
            EXPECT_EQ(Comp<sb::Button>(P(b))->onClick.Count(), std::string(b) == c.shown ? 1 : 0)
                << b;
        }
    }
}

TEST_F(WeaponDetailTest, PricesFillTheirPlacesFromTheRight) {
    auto* evo2 = Comp<ButtonWeaponController>(P("ButtonEvolution2"));
    // This button has seven places, so a million fits without being cut.
    evo2->SetCoin(1000000, true);
    EXPECT_EQ(Price("ButtonEvolution2"), "1000000");
    // Zero still shows one digit; hiding all leading zeros would leave the price blank.
    evo2->SetCoin(0, true);
    EXPECT_EQ(Price("ButtonEvolution2"), "0");
    auto* buy = Comp<ButtonWeaponController>(P("ButtonBuy"));
    buy->SetCoin(45000, false);
    EXPECT_EQ(Price("ButtonBuy"), "45000");
    // Six places hold at most 999,999.
    buy->SetCoin(1234567, false);
    EXPECT_EQ(Price("ButtonBuy"), "999999");
}

TEST_F(WeaponDetailTest, ALiveButtonFiresOncePerDrawAndNotWhileAnimating) {
    int buys = 0;
    detail->EventBuy.Add([&] { ++buys; });
    // At level 0 the bat is not owned and the coins are plenty, so the live buy button is drawn
    // and bound.
    detail->SetBatDetail(3, 0, 100000, 0, 0);
    auto* buy = Comp<sb::Button>(P("ButtonBuy"));
    buy->onClick.Invoke();
    buy->onClick.Invoke();
    EXPECT_EQ(buys, 1);
    // The first press took the listener away, so the panel has to be drawn again before the
    // animating flag can be tested.
    detail->SetBatDetail(3, 0, 100000, 0, 0);
    detail->isAnimating = true;
    // The handler is called directly. It has to return before it unbinds the button, or the
    // purchase would be dead once the animation ends.
    detail->OnBuy();
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(buy->onClick.Count(), 1);  // still bound: the press did nothing at all
}

// Every bat's four gauges against its own level-10 values, with and without power-ups.
TEST_F(WeaponDetailTest, GaugesShowTheBatAgainstItsLevelTenValues) {
    for (int bat = 1; bat <= 13; ++bat)
        for (int level : {0, 1, 6, 10})
            for (int up : {0, 1, 2}) {
                SCOPED_TRACE("bat " + std::to_string(bat) + " level " + std::to_string(level) +
                             " power-ups " + std::to_string(up));
                // The loop value 1 means the first power-up done and 2 means both, written as
                // state 2 for the panel and as true for BatData.
                const int e1 = up >= 1 ? 2 : 0, e2 = up == 2 ? 2 : 0;
                detail->SetBatDetail(bat, level, 0, e1, e2);
                BatData now, max;
                now.SetBatData(bat, level, e1 == 2, e2 == 2);
                // The reference has the same power-ups as the bat itself, so a bat at level 10
                // fills its gauges whether or not it was powered up.
                max.SetBatData(bat, 10, e1 == 2, e2 == 2);
                const std::string n = std::to_string(bat);
                // Each bat has a gauge object of its own, and the twelve others must be hidden
                // again after the switch from the previous bat.
                for (int other = 1; other <= 13; ++other)
                    EXPECT_EQ(Shown(P("HpUnit/HpGauge" + std::to_string(other))), other == bat);
                auto* hp = Comp<sb::Slider>(P("HpUnit/HpGauge" + n));
                EXPECT_FLOAT_EQ(hp->value(), static_cast<float>(now.HP));
                // Taking the larger of the two keeps the slider's maximum from lying below its
                // value.
                EXPECT_FLOAT_EQ(hp->maxValue(), static_cast<float>(std::max(now.HP, max.HP)));
                EXPECT_EQ(Digits(P("HpUnit/HpGauge" + n),
                                 {"HpNum10000", "HpNum1000", "HpNum100", "HpNum10", "HpNum1"}),
                          std::to_string(now.HP));
                auto* atk = Comp<sb::Slider>(P("AtkUnit/AtkGauge" + n));
                EXPECT_FLOAT_EQ(atk->maxValue(), static_cast<float>(std::max(now.STR, max.STR)));
                EXPECT_EQ(Digits(P("AtkUnit/AtkGauge" + n), {"AtkNum100", "AtkNum10", "AtkNum1"}),
                          std::to_string(now.STR));
                auto* cri = Comp<sb::Slider>(P("CriUnit/CriGauge" + n));
                EXPECT_FLOAT_EQ(cri->value(), now.CRIpower);
                EXPECT_FLOAT_EQ(cri->maxValue(), std::max(now.CRIpower, max.CRIpower));
                auto* prt = Comp<sb::Slider>(P("PrtUnit/PrtGauge" + n));
                // The Prt gauge is fed from CRIlength, shown as a single digit, and the Cri gauge
                // from CRIpower.
                EXPECT_FLOAT_EQ(prt->maxValue(), static_cast<float>(max.CRIlength));
                EXPECT_EQ(Digits(P("PrtUnit/PrtGauge" + n), {"PrtNum"}),
                          std::to_string(now.CRIlength));
            }
}

TEST_F(WeaponDetailTest, CriticalPowerShowsOneDecimalBelowTenAndWholeFromTen) {
    struct Case {
        float value;
        const char* shown;
    };
    // Below ten a tenth is shown unless it is zero: 2.5 reads "2.5" but 3.0 reads "3". From ten on
    // the fraction is cut off and not rounded, so 12.7 reads "12", and two places stop at 99.
    const Case cases[] = {{2.5f, "2.5"}, {3.0f, "3"},   {0.0f, "0"},   {9.9f, "9.9"},
                          {10.0f, "10"}, {12.7f, "12"}, {99.9f, "99"}, {250.0f, "99"}};
    auto* g = Comp<StatusCriGaugeController>(P("CriUnit/CriGauge1"));
    const std::string path = P("CriUnit/CriGauge1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The maximum stays 5 throughout, so values above it show that the digits follow the value
        // and not the bar.
        g->SetGauge(c.value, 5.0f);
        std::string s = Digits(path, {"CriNum10", "CriNum1"});
        if (Shown(path + "/CriNumDot")) s += "." + Digits(path, {"CriNum01"});
        EXPECT_EQ(s, c.shown);
        // The point and the tenths must come and go together, or "3" could be drawn as "3.".
        EXPECT_EQ(Shown(path + "/CriNumDot"), Shown(path + "/CriNum01"));
    }
}

TEST_F(WeaponDetailTest, HpDigitsUseTheLeftmostPlaces) {
    auto* g = Comp<StatusHpGaugeController>(P("HpUnit/HpGauge1"));
    const std::string path = P("HpUnit/HpGauge1");
    // The digits start at the leftmost place, so the names do not give the value of a digit: 85
    // puts the 8 in HpNum10000 and the 5 in HpNum1000, and 7 stands alone in HpNum10000.
    g->SetGauge(85, 100);
    EXPECT_TRUE(Shown(path + "/HpNum10000"));
    EXPECT_TRUE(Shown(path + "/HpNum1000"));
    EXPECT_FALSE(Shown(path + "/HpNum100"));
    g->SetGauge(7, 100);
    EXPECT_EQ(Digits(path, {"HpNum10000", "HpNum1000", "HpNum100", "HpNum10", "HpNum1"}), "7");
    EXPECT_FALSE(Shown(path + "/HpNum1000"));
}

TEST_F(WeaponDetailTest, LevelShowsDigitPipsAndPowerUpMarks) {
    struct Case {
        int level;
        bool up1, up2;
        bool digit, ten;
        float x;
        int pips;
        bool rainbow, mark2;
    };
    // Before the first power-up the pips equal the level; after it the rainbow bar replaces them,
    // as in level 7 with no pips. The second mark needs the first power-up as well, so the last
    // case shows plain pips and no mark. At level 10 LvNum1 carries the leading 1 and shifts from
    // -37 to -42 beside LvNum10.
    const Case cases[] = {
        {0, false, false, false, false, 0, 0, false, false},
        {4, false, false, true, false, -37, 4, false, false},
        {10, false, false, true, true, -42, 10, false, false},
        {10, true, false, true, true, -42, 0, true, false},
        {7, true, true, true, false, -37, 0, true, true},
        {10, false, true, true, true, -42, 10, false, false},
    };
    auto* lv = Comp<WeaponLvUnitController>(P("LvUnit"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        lv->SetLv(c.level, c.up1, c.up2);
        EXPECT_EQ(Shown(P("LvUnit/LvNum1")), c.digit);
        EXPECT_EQ(Shown(P("LvUnit/LvNum10")), c.ten);
        if (c.digit) {
            EXPECT_FLOAT_EQ(Obj(P("LvUnit/LvNum1"))->transform().localPosition.x, c.x);
            EXPECT_EQ(Digits(P("LvUnit"), {"LvNum1"}),
                      c.level >= 10 ? "1" : std::to_string(c.level));
        }
        int pips = 0;
        // Shown yields a bool, which adds 0 or 1, so the sum counts the visible pips.
        for (int k = 1; k <= 10; ++k) pips += Shown(P("LvUnit/LvGauge" + std::to_string(k)));
        EXPECT_EQ(pips, c.pips);
        EXPECT_EQ(Shown(P("LvUnit/LvGaugeRainbow")), c.rainbow);
        EXPECT_EQ(Shown(P("LvUnit/LvGaugePowerUp2")), c.mark2);
    }
}

// The redraw after a change animates by the power-up states; a purchase shows the new level plain.
TEST_F(WeaponDetailTest, RedrawAfterAChangeAnimatesByState) {
    // The element is looked up afresh on each call, so the value is the one at that moment of the
    // animation.
    auto alpha = [&](const char* child) { return Comp<sb::Image>(P(child))->alpha(); };
    auto scale = [&](const char* child) { return Obj(P(child))->transform().localScale.x; };
    detail->SetBatDetail(1, 3, 0, 0, 0);
    Seconds(1);
    // The fourth argument is false for a purchase, and the digit stands at its normal size at
    // once.
    detail->SetChangeStatus(1, 1, 0, false, 0, 0);
    EXPECT_FLOAT_EQ(scale("LvUnit/LvNum1"), 1.0f);
    detail->SetChangeStatus(1, 4, 0, true, 0, 0);
    // No frame has run since the redraw, so this is the start of the animation: the new digit and
    // the newly gained fourth pip begin enlarged.
    EXPECT_FLOAT_EQ(scale("LvUnit/LvNum1"), 1.5f);
    EXPECT_FLOAT_EQ(scale("LvUnit/LvGauge4"), 1.5f);
    Seconds(1);
    detail->SetChangeStatus(2, 10, 0, true, 2, 0);
    EXPECT_TRUE(Shown(P("LvUnit/LvGaugeRainbow")));
    // The rainbow bar is switched on fully transparent and the pips vanish in the same call. Half
    // a second later the bar must be opaque.
    EXPECT_FLOAT_EQ(alpha("LvUnit/LvGaugeRainbow"), 0.0f);
    EXPECT_FALSE(Shown(P("LvUnit/LvGauge1")));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(alpha("LvUnit/LvGaugeRainbow"), 1.0f);
    detail->SetChangeStatus(2, 10, 0, true, 2, 2);
    EXPECT_TRUE(Shown(P("LvUnit/LvGaugePowerUp2")));
    EXPECT_FLOAT_EQ(alpha("LvUnit/LvGaugePowerUp2"), 0.0f);
}

TEST_F(WeaponDetailTest, AFullDrawFadesThePanelInAsAStagger) {
    detail->SetBatDetail(1, 3, 0, 0, 0);
    auto group = [&](const char* child) {
        // The child brings its own leading slash or is empty for the panel itself, so P, which
        // appends a slash, cannot be used here.
        return Comp<sb::CanvasGroup>(std::string("WeaponUi/WeaponDetail") + child)->alpha();
    };
    // Read before any frame has run: the panel and its parts must begin transparent, or the full
    // picture would flash up ahead of the fade.
    EXPECT_FLOAT_EQ(group(""), 0.0f);
    EXPECT_FLOAT_EQ(group("/PrtUnit"), 0.0f);
    EXPECT_FLOAT_EQ(Obj(P("WeaponName"))->transform().localScale.x, 1.5f);
    Seconds(0.2f);
    // Midway the level unit is ahead of the Prt unit, which proves that the parts start one after
    // another and not together.
    EXPECT_GT(group("/LvUnit"), group("/PrtUnit"));
    Seconds(1);
    // The empty entry is the panel itself. A part left below full opacity would stay faint after
    // the stagger has ended.
    for (const char* c : {"", "/LvUnit", "/HpUnit", "/AtkUnit", "/CriUnit", "/PrtUnit", "/Explain"})
        EXPECT_FLOAT_EQ(group(c), 1.0f) << c;
    EXPECT_NEAR(Obj(P("WeaponName"))->transform().localScale.x, 1.0f, 1e-4);
}

}  // namespace
}  // namespace game::test
