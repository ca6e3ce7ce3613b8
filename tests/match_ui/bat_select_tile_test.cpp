/*
 * Checks single tiles and batter side buttons inside a loaded bat selection scene, without playing
 * it. The table test puts one tile into a state through the Init method of its mode and compares
 * the visible parts with the row. The click tests count how often myEvent is raised, and show that
 * a tile must be owned, unbroken and not yet chosen to answer. Tiles report a click but do not
 * mark themselves; that takes a separate call.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "bat_select_fixture.h"
#include "match_ui/bat_select_button_controller.h"
#include "match_ui/bat_select_controller.h"
#include "match_ui/batter_select_button_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "widgets/number_controller.h"

namespace game::test {
namespace {

// Decides which Init method the row goes through, and so which of its inputs are used: hp and
// maxHp matter in Run alone, and Parallel takes no selected flag.
enum class Mode { Normal, Run, Parallel };

// Rows are filled by position, so a field added or moved here shifts the values of all rows below
// without a compile error where the types still fit. Inputs come first, expected results after
// them.
struct Look {
    const char* name;
    Mode mode;
    int lv, hp, maxHp;
    // These are requests and may be overruled: a tile that is not owned ignores all three, and a
    // broken one ignores selected but keeps its power-up mark.
    bool selected, power1, power2;
    // expected
    bool disabled, onFrame, enableFrame, disableFrame, lock, batsu, gauge, mark1, mark2, zero;
    int digit;  // -1: not shown
    // The case's name, where the test's output would print its bytes.
    friend void PrintTo(const Look& c, std::ostream* os) { *os << c.name; }
};

// Tile 1 of the selection, drawn each way.
class TileLookTest : public MatchUiTest, public ::testing::WithParamInterface<Look> {};

TEST_P(TileLookTest, ShowsThePartsOfItsState) {
    const Look& c = GetParam();
    auto* sel = Open<BatSelectController>("match_ui/bat_select");
    ASSERT_NE(sel, nullptr);
    BatSelectButtonController* t = sel->BatSelectButtonControllerList[0];
    ASSERT_NE(t, nullptr);
    switch (c.mode) {
        case Mode::Normal:
            t->InitNormalMode(c.lv, c.selected, c.power1, c.power2);
            break;
        case Mode::Run:
            t->InitRevengeMode(c.lv, c.hp, c.maxHp, c.selected, c.power1, c.power2);
            break;
        case Mode::Parallel:
            // The last argument is the cost, read back from NumCost further down.
            t->InitParallel(c.lv, c.power1, c.power2, 6);
            break;
    }
    EXPECT_EQ(t->isDisable, c.disabled);
    // The flag and the frame must agree, so both are compared with the same column. In the table
    // exactly one of the on, enable and disable frames is true per row.
    EXPECT_EQ(t->isSelected, c.onFrame);
    EXPECT_EQ(Shows(t->OnFrame), c.onFrame);
    EXPECT_EQ(Shows(t->EnableFrame), c.enableFrame);
    EXPECT_EQ(Shows(t->DisableFrame), c.disableFrame);
    EXPECT_EQ(Shows(t->IconLock), c.lock);
    // The dummy stands in for the bat picture while the tile is locked, so Bat must always be the
    // opposite of BatDummy. A broken bat is not locked and still shows its own picture.
    EXPECT_EQ(Shows(t->BatDummy), c.lock);
    EXPECT_EQ(Shows(t->Bat), !c.lock);
    EXPECT_EQ(Shows(t->IconBatsu), c.batsu);
    EXPECT_EQ(Shows(t->HpGauge), c.gauge);
    EXPECT_EQ(Shows(t->IconPowerUp), c.mark1);
    EXPECT_EQ(Shows(t->IconPowerUp2), c.mark2);
    // Level 10 is drawn as the digit 1 plus this separate zero. Level 12 is capped and looks the
    // same: digit 1, zero shown.
    EXPECT_EQ(Shows(t->NumLv0), c.zero);
    EXPECT_EQ(Shows(t->NumLv), c.digit >= 0);
    if (c.digit >= 0) {
        EXPECT_EQ(t->NumLvController->shown(), c.digit);
    }
    // A locked parallel tile has no cost to show, so the mode alone is not enough.
    EXPECT_EQ(Shows(t->Cost), c.mode == Mode::Parallel && !c.disabled);
    if (c.mode == Mode::Parallel && !c.disabled) {
        EXPECT_EQ(t->NumCost->shown(), 6);
    }
    if (c.gauge) {
        EXPECT_FLOAT_EQ(t->HpGauge->maxValue(), static_cast<float>(c.maxHp));
        // Hit points below 0 empty the gauge: with hp -7 of 50 the slider reads 0 while its
        // maximum stays 50.
        EXPECT_FLOAT_EQ(t->HpGauge->value(), static_cast<float>(std::max(c.hp, 0)));
    }
}

// name, mode, lv, hp, maxHp, selected, power1, power2 |
//   disabled, on, enable, disable, lock, batsu, gauge, mark1, mark2, zero, digit
INSTANTIATE_TEST_SUITE_P(
    Tiles, TileLookTest,
    ::testing::Values(Look{"Level9", Mode::Normal, 9, 0, 0, false, false, false, false, false, true,
                           false, false, false, false, false, false, false, 9},
                      Look{"Level10", Mode::Normal, 10, 0, 0, true, false, false, false, true,
                           false, false, false, false, false, false, false, true, 1},
                      Look{"LevelAbove10ReadsAs10", Mode::Normal, 12, 0, 0, false, false, false,
                           false, false, true, false, false, false, false, false, false, true, 1},
                      Look{"NotOwned", Mode::Normal, 0, 0, 0, true, true, true, true, false, false,
                           true, true, false, false, false, false, false, -1},
                      Look{"FirstPowerUp", Mode::Normal, 3, 0, 0, false, true, false, false, false,
                           true, false, false, false, false, true, false, false, 3},
                      Look{"BothPowerUpsShowOnlyTheSecond", Mode::Normal, 3, 0, 0, false, true,
                           true, false, false, true, false, false, false, false, false, true, false,
                           3},
                      Look{"RunWithHitPoints", Mode::Run, 4, 30, 90, true, false, false, false,
                           true, false, false, false, false, true, false, false, false, 4},
                      Look{"RunBrokenEvenWhenChosen", Mode::Run, 10, 0, 90, true, false, true, true,
                           false, false, true, false, true, true, false, true, true, 1},
                      Look{"RunBelowZeroIsBroken", Mode::Run, 2, -7, 50, false, false, false, true,
                           false, false, true, false, true, true, false, false, false, 2},
                      Look{"RunNotOwned", Mode::Run, 0, 0, 0, false, false, false, true, false,
                           false, true, true, false, false, false, false, false, -1},
                      Look{"ParallelOwned", Mode::Parallel, 5, 0, 0, false, true, false, false,
                           false, true, false, false, false, false, true, false, false, 5},
                      Look{"ParallelNotOwned", Mode::Parallel, 0, 0, 0, false, false, false, true,
                           false, false, true, true, false, false, false, false, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

using TileClickTest = MatchUiTest;

TEST_F(TileClickTest, OnlyAnOwnedTileNotChosenRaisesAndItNeverMarksItself) {
    auto* sel = Open<BatSelectController>("match_ui/bat_select");
    BatSelectButtonController* t = sel->BatSelectButtonControllerList[0];
    int raised = 0;
    // Added once, before any Init call. The count of 1 at the end therefore also shows that
    // calling Init again keeps the listeners.
    t->myEvent.Add([&] { ++raised; });

    t->InitNormalMode(3, true, false, false);
    Click(t->gameObject());
    EXPECT_EQ(raised, 0);  // already chosen

    t->InitNormalMode(0, false, false, false);
    Click(t->gameObject());
    EXPECT_EQ(raised, 0);  // not owned

    // Level 3 makes the tile owned, so it is the 0 hit points of 10 that shut it.
    t->InitRevengeMode(3, 0, 10, false, false, false);
    t->SetSelected();  // a broken tile cannot be marked either
    EXPECT_FALSE(t->isSelected);
    Click(t->gameObject());
    EXPECT_EQ(raised, 0);

    t->InitNormalMode(3, false, false, false);
    Click(t->gameObject());
    EXPECT_EQ(raised, 1);
    // The click changed nothing on the tile itself; whoever listens to the event decides about the
    // mark.
    EXPECT_FALSE(t->isSelected);
}

TEST_F(TileClickTest, ArmingTwiceStillAnswersOnceAndPlayStopsTheClicks) {
    auto* sel = Open<BatSelectController>("match_ui/bat_select");
    BatSelectButtonController* t = sel->BatSelectButtonControllerList[0];
    BatterSelectButtonController* side = sel->Batter2Controller;
    int tiles = 0, sides = 0;
    t->myEvent.Add([&] { ++tiles; });
    side->myEvent.Add([&] { ++sides; });
    t->InitNormalMode(3, false, false, false);
    side->SetEnable();

    // The tile already answers clicks after its Init call, as the test above shows. If arming
    // again added a second binding, one click would count 2.
    t->ReSetSelectButton();
    side->ReSetSelectButton();
    Click(t->gameObject());
    Click(side->gameObject());
    EXPECT_EQ(tiles, 1);
    EXPECT_EQ(sides, 1);

    // Once play has started both kinds of button must go quiet, so the counts stay at 1.
    t->OnPlayBall();
    side->OnPlayBall();
    Click(t->gameObject());
    Click(side->gameObject());
    EXPECT_EQ(tiles, 1);
    EXPECT_EQ(sides, 1);

    // Marking comes before arming here: ReSetSelectButton must respect the mark and not bring the
    // clicks back.
    side->SetSelected();
    side->ReSetSelectButton();
    Click(side->gameObject());
    EXPECT_EQ(sides, 1);  // the chosen side stays quiet
}

}  // namespace
}  // namespace game::test
