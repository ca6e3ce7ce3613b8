/*
 * Tests the selection where two bats, right and left, are played together. One side is active at a
 * time: a clicked tile goes to that side, and if the other side holds the bat the two swap, so a
 * bat is never on both. The tab does the choosing and moves markers, frame and total cost, while
 * the parent selection republishes the pair through its event. The checks therefore compare the
 * tab's numbers, the markers on screen and the reported pair with one another.
 */
#include "match_ui/bat_select_parallel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "bat_select_fixture.h"
#include "match_ui/bat_select_button_controller.h"
#include "match_ui/bat_select_parallel_tab.h"
#include "match_ui/total_bat_cost_parallel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "widgets/number_controller.h"

namespace game::test {
namespace {

// Every bat owned but 6 and 9.
const std::vector<int> kLevels = {1, 2, 3, 4, 5, 0, 7, 8, 0, 10, 1, 1, 1};
const std::vector<int> kNone(13, 0);

class ParallelTest : public MatchUiTest {
  protected:
    void SetUp() override {
        MatchUiTest::SetUp();
        par = Open<BatSelectParallel>("match_ui/bat_select_parallel");
        ASSERT_NE(par, nullptr);
        tab = par->BatSelect;
        ASSERT_NE(tab, nullptr);
        // Both numbers are taken from the parent, not the tab, while the event is raised, so the
        // parent has to be updated first.
        par->batSelectEvent.Add([&] { pairs.push_back({par->selectBatNumR, par->selectBatNumL}); });
    }
    void OpenPair(int r, int l) { par->InitNormalMode(kLevels, kNone, kNone, r, l, false); }
    BatSelectButtonController* Tile(int bat) const {
        return tab->BatSelectButtonControllerList[bat - 1];
    }
    sb::Vec3 Marker(sb::Image* icon) const { return icon->gameObject()->transform().localPosition; }
    // Markers are placed by a position list indexed by bat number - 1, so comparing positions
    // tells which bat a marker stands on.
    sb::Vec3 Over(int bat) const { return tab->IconPosList[bat - 1]; }
    // Rebuilds the total from the digits on screen, so 12 reads as 1 * 10 + 2. A hidden tens digit
    // is left out because it may still hold an old value.
    int Total() const {
        const int ones = tab->TotalCost->Num1->shown();
        return Shows(tab->TotalCost->Num10) ? tab->TotalCost->Num10->shown() * 10 + ones : ones;
    }
    int ChosenCount() const {
        int n = 0;
        for (int b = 1; b <= 13; ++b) n += Tile(b)->isSelected;
        return n;
    }

    BatSelectParallel* par = nullptr;
    BatSelectParallelTab* tab = nullptr;
    std::vector<std::pair<int, int>> pairs;
};

// One click starting from right 3 and left 5, with the pair expected after it. For example,
// clicking 5 with the right side active gives right 5 and left 3.
struct Trade {
    const char* name;
    bool rightTab;
    int click;
    int r, l;  // after
    bool raised;
    // The case's name, where the test's output would print its bytes.
    friend void PrintTo(const Trade& c, std::ostream* os) { *os << c.name; }
};

class TradeTest : public ParallelTest, public ::testing::WithParamInterface<Trade> {};

TEST_P(TradeTest, TheActiveSideTakesTheClickedBat) {
    const Trade& c = GetParam();
    OpenPair(3, 5);
    // The selection opens with the right side active, so only the left-hand cases need to switch.
    if (!c.rightTab) tab->ButtonL->onClick.Invoke();
    Click(Tile(c.click)->gameObject());
    EXPECT_EQ(tab->selectBatNumR, c.r);
    EXPECT_EQ(tab->selectBatNumL, c.l);
    // A swap changes both sides but must still be reported once; a click that changes nothing is
    // not reported.
    EXPECT_EQ(pairs.size(), c.raised ? 1u : 0u);
    if (c.raised) {
        EXPECT_EQ(pairs.back(), std::make_pair(c.r, c.l));
    }
    EXPECT_EQ(Marker(tab->IconR), Over(c.r));
    EXPECT_EQ(Marker(tab->IconL), Over(c.l));
    const auto& cost = BatMasterData::BAT_COST_LIST;
    EXPECT_EQ(Total(), cost[c.r - 1] + cost[c.l - 1]);
    // Only the active side's tile is chosen.
    EXPECT_TRUE(Tile(c.rightTab ? c.r : c.l)->isSelected);
    EXPECT_EQ(ChosenCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TradeTest,
                         ::testing::Values(Trade{"RightTakesTheLeftBatSwaps", true, 5, 5, 3, true},
                                           Trade{"RightTakesAFreeBat", true, 7, 7, 5, true},
                                           Trade{"LeftTakesTheRightBatSwaps", false, 3, 5, 3, true},
                                           Trade{"LeftTakesAFreeBat", false, 13, 3, 13, true},
                                           Trade{"OwnTileDoesNothing", true, 3, 3, 5, false},
                                           Trade{"BatNotOwnedDoesNothing", true, 6, 3, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching sides changes which bat the next click replaces, not the pair. Markers and total stay
// put and no event is raised.
TEST_F(ParallelTest, SwitchingTabsMovesOnlyTheChosenFrame) {
    OpenPair(3, 5);
    EXPECT_TRUE(Shows(tab->FrameR));
    EXPECT_TRUE(Shows(tab->ButtonL));
    EXPECT_FALSE(Shows(tab->ButtonR));
    EXPECT_TRUE(Tile(3)->isSelected);

    tab->ButtonL->onClick.Invoke();
    EXPECT_FALSE(tab->isTabR);
    EXPECT_TRUE(Shows(tab->FrameL));
    EXPECT_TRUE(Shows(tab->ButtonR));
    EXPECT_FALSE(Shows(tab->ButtonL));
    EXPECT_TRUE(Tile(5)->isSelected);
    EXPECT_FALSE(Tile(3)->isSelected);
    EXPECT_EQ(Marker(tab->IconR), Over(3));
    EXPECT_EQ(Marker(tab->IconL), Over(5));
    EXPECT_EQ(Total(), 5);
    EXPECT_TRUE(pairs.empty());
    tab->ButtonL->onClick.Invoke();  // hidden and unbound now
    EXPECT_FALSE(tab->isTabR);
}

// The display has two digits, so values are clamped to 0 to 99: 120 shows 99 and -4 shows 0. Ten
// is the first value with a tens digit, and its ones digit still shows 0.
TEST_F(ParallelTest, TotalShowsTheTensOnlyFromTen) {
    struct Case {
        int value;
        bool tens;
        int tensDigit, ones;
    };
    for (const Case& c : {Case{9, false, 0, 9}, Case{13, true, 1, 3}, Case{10, true, 1, 0},
                          Case{2, false, 0, 2}, Case{120, true, 9, 9}, Case{-4, false, 0, 0}}) {
        tab->TotalCost->SetNum(c.value);
        EXPECT_EQ(Shows(tab->TotalCost->Num10), c.tens) << c.value;
        if (c.tens) {
            EXPECT_EQ(tab->TotalCost->Num10->shown(), c.tensDigit) << c.value;
        }
        EXPECT_EQ(tab->TotalCost->Num1->shown(), c.ones) << c.value;
    }
}

// A total of 12 sets no limit on choosing or playing. The pair is left for 12 and 8, which cost
// 10, and then rebuilt to show that it can also be reached by clicks.
TEST_F(ParallelTest, TheDearestPairIsPlayedLikeAnyOther) {
    OpenPair(10, 8);  // 7 + 5
    EXPECT_EQ(Total(), 12);
    Click(Tile(12)->gameObject());  // 5 + 5
    EXPECT_EQ(Total(), 10);
    Click(Tile(10)->gameObject());
    tab->ButtonL->onClick.Invoke();
    // Bat 8 is already on the left, so this click on the active side's own tile leaves the pair at
    // 10 and 8.
    Click(Tile(8)->gameObject());
    EXPECT_EQ(Total(), 12);
    int played = 0;
    par->playBallEvent.Add([&] { ++played; });
    par->ButtonPlayBall->onClick.Invoke();
    EXPECT_EQ(played, 1);
    Click(Tile(1)->gameObject());  // tiles are off once Play is pressed
    EXPECT_EQ(tab->selectBatNumL, 8);
    Seconds(1.5f);
    EXPECT_FALSE(par->gameObject()->activeSelf());
}

// A bad right number becomes 1, or 2 when the left side already holds 1, as in 14/1. A bad left
// number becomes 2 in these cases, so 0/0 opens as 1/2 and the sides stay different.
TEST_F(ParallelTest, SavedBatsOutOfRangeFallBackToTheFirstTwo) {
    struct Case {
        int r, l, wantR, wantL;
    };
    for (const Case& c : {Case{0, 5, 1, 5}, Case{14, 1, 2, 1}, Case{4, -2, 4, 2}, Case{7, 99, 7, 2},
                          Case{0, 0, 1, 2}}) {
        OpenPair(c.r, c.l);
        EXPECT_EQ(tab->selectBatNumR, c.wantR) << c.r << "/" << c.l;
        EXPECT_EQ(tab->selectBatNumL, c.wantL) << c.r << "/" << c.l;
        // The parent keeps its own copy of the pair, which has to carry the corrected numbers and
        // not the saved ones.
        EXPECT_EQ(par->selectBatNumR, c.wantR);
        EXPECT_EQ(Marker(tab->IconL), Over(c.wantL));
    }
}

}  // namespace
}  // namespace game::test
