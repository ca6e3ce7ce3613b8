/*
 * Drives the single-bat selection screen through its buttons and frame time, and checks what it
 * reports and what it shows. A click raises an event but leaves the marks alone; the caller
 * answers with SetSelectBat or SetSelectBatter, which move them. Pressing Play, reopening for the
 * next stage and going home each start an animation, so the tests step frames to look at the state
 * before, during and after it. One controller is often initialised again within a test, since
 * state kept between two openings is part of what is checked.
 */
#include "match_ui/bat_select_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "bat_select_fixture.h"
#include "match_ui/bat_select_button_controller.h"
#include "match_ui/batter_select_button_controller.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "widgets/transition_black_controller.h"

namespace game::test {
namespace {

// Entry i belongs to bat i + 1, and level 0 means not owned: bat 4 is missing here, bat 13 is at
// level 2.
const std::vector<int> kLevels = {3, 9, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2};
const std::vector<int> kNone(13, 0);
// Bat 2 is owned but has 0 of 20 hit points left, which makes it the broken bat of the run tests.
const std::vector<int> kHp = {10, 0, 5, 0, 8, 0, 0, 0, 0, 0, 0, 0, 4};
const std::vector<int> kMaxHp = {20, 20, 20, 0, 20, 0, 0, 0, 0, 0, 0, 0, 20};

class BatSelectTest : public MatchUiTest {
  protected:
    void SetUp() override {
        MatchUiTest::SetUp();
        sel = Open<BatSelectController>("match_ui/bat_select");
        ASSERT_NE(sel, nullptr);
        // The number is read while the event is being raised, so the controller has to store the
        // clicked bat before it calls its listeners.
        sel->batSelectEvent.Add([&] { picks.push_back(sel->selectBatNum); });
        sel->batterSelectEvent.Add([&] { sides.push_back(sel->selectBatterPosNum); });
    }
    BatSelectButtonController* Tile(int bat) const {
        return sel->BatSelectButtonControllerList[bat - 1];
    }
    // Returns every marked bat instead of the first, so a stale mark left beside the new one fails
    // the comparison.
    std::vector<int> Chosen() const {
        std::vector<int> out;
        for (int b = 1; b <= 13; ++b)
            if (Tile(b)->isSelected) out.push_back(b);
        return out;
    }
    // Starts a run on batter side 0. With `slide` false the selection is refreshed in place, as
    // after an offer is taken during the stage.
    void OpenRun(int lastBat, bool plusHp, bool plusAtk, bool slide = true) {
        sel->InitRevengeMode(kLevels, kNone, kNone, kHp, kMaxHp, lastBat, 0, plusHp, plusAtk, slide,
                             false, true, false);
    }
    float X(sb::GameObject* o) const { return o->transform().localPosition.x; }

    BatSelectController* sel = nullptr;
    std::vector<int> picks, sides;
};

// Bats count from 1 but sides from 0, so side 1 marks Batter2Controller.
TEST_F(BatSelectTest, ReportsTheClickAndMarksOnlyWhenTold) {
    sel->InitNormalMode(kLevels, kNone, kNone, 3, 1);
    EXPECT_EQ(Chosen(), std::vector<int>{3});
    EXPECT_TRUE(sel->Batter2Controller->isSelected);
    EXPECT_FALSE(sel->Batter1Controller->isSelected);

    Click(Tile(3)->gameObject());                 // the chosen tile
    Click(Tile(4)->gameObject());                 // not owned
    Click(sel->Batter2Controller->gameObject());  // the chosen side
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(sides.empty());

    Click(Tile(13)->gameObject());
    Click(sel->Batter1Controller->gameObject());
    EXPECT_EQ(picks, std::vector<int>{13});
    EXPECT_EQ(sides, std::vector<int>{0});
    EXPECT_EQ(Chosen(), std::vector<int>{3});  // still the old one until told

    sel->SetSelectBat(13);
    sel->SetSelectBatter(0);
    EXPECT_EQ(Chosen(), std::vector<int>{13});
    EXPECT_TRUE(sel->Batter1Controller->isSelected);
    EXPECT_FALSE(sel->Batter2Controller->isSelected);
}

TEST_F(BatSelectTest, SavedNumbersOutOfRangeMarkNothing) {
    // Short lists from a damaged save: tiles beyond them keep their look, nothing is read past.
    sel->InitNormalMode({3, 9}, {2}, {}, 0, 0);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_TRUE(Shows(Tile(1)->IconPowerUp));
    EXPECT_FALSE(Shows(Tile(2)->IconPowerUp));
    // 0 and 14 sit just outside the range 1 to 13; the valid bat 2 afterwards shows that refused
    // numbers leave the selection usable.
    for (int bad : {0, 14, -3, 1000}) {
        sel->SetSelectBat(bad);
        EXPECT_TRUE(Chosen().empty()) << bad;
    }
    sel->SetSelectBat(2);
    EXPECT_EQ(Chosen(), std::vector<int>{2});
}

// Being broken has to block both ways in, the click and SetSelectBat, even though bat 2 is owned
// and was the last one used. Bat 5, with 8 hit points, still answers.
TEST_F(BatSelectTest, BrokenLastBatInARunIsNeitherChosenNorClickable) {
    OpenRun(2, false, false);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_TRUE(Shows(Tile(2)->IconBatsu));
    Click(Tile(2)->gameObject());
    sel->SetSelectBat(2);
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(Chosen().empty());

    Click(Tile(5)->gameObject());
    EXPECT_EQ(picks, std::vector<int>{5});
}

TEST_F(BatSelectTest, PlayRaisesAtOnceThenTheSlideHidesTheSelection) {
    sel->InitNormalMode(kLevels, kNone, kNone, 1, 0);
    Seconds(1.2f);  // slid in
    EXPECT_FLOAT_EQ(X(sel->Title), 0);
    EXPECT_FLOAT_EQ(X(sel->ButtonPlayBall->gameObject()), 0);
    int played = 0;
    sel->playBallEvent.Add([&] { ++played; });
    sel->ButtonPlayBall->onClick.Invoke();
    EXPECT_EQ(played, 1);
    // The event has fired while the button is still on its way out, so listeners must not assume
    // that the screen is gone.
    EXPECT_GT(X(sel->ButtonPlayBall->gameObject()), -270);
    sel->ButtonPlayBall->onClick.Invoke();  // Play answers once
    EXPECT_EQ(played, 1);

    // Six frames are 0.1 s, so the objects are still active and only the removed handlers keep a
    // late click from changing the bat after Play.
    Frames(6);  // mid slide-out
    Click(Tile(13)->gameObject());
    Click(sel->Batter2Controller->gameObject());
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(sides.empty());
    EXPECT_TRUE(sel->plus.ButtonPlusHp->onClick.Empty());
    Seconds(0.7f);
    EXPECT_FALSE(sel->gameObject()->activeSelf());
}

TEST_F(BatSelectTest, PausedTimeFreezesTheSlideIn) {
    sel->InitNormalMode(kLevels, kNone, kNone, 1, 0);
    // 0.55 s is 33 frames, which leaves the title strictly between its start at 270 and its rest
    // at 0. Stopping at either end would prove nothing about the freeze.
    Seconds(0.55f);  // the title is on its way
    const float x = X(sel->Title);
    EXPECT_LT(x, 270);
    EXPECT_GT(x, 0);
    sb::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(sel->Title), x);
    sb::Time::SetTimeScale(1);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(sel->Title), 0);
}

// Three openings of one controller: offer free, offer just taken, offer taken earlier. The
// controller has to remember across them that the effect was already played.
TEST_F(BatSelectTest, ATakenOfferShowsItsMarkerAndPlaysGetOnlyTheFirstTime) {
    OpenRun(1, false, false);
    auto* hpAnim = sel->plus.PlusHp->gameObject()->GetComponent<sb::Animator>();
    ASSERT_NE(hpAnim, nullptr);
    EXPECT_TRUE(Shows(sel->plus.ButtonPlusHp));
    EXPECT_FALSE(Shows(sel->plus.PlusHp));

    // Taken at this stage: the marker pops.
    OpenRun(1, true, false, false);
    EXPECT_FALSE(Shows(sel->plus.ButtonPlusHp));
    EXPECT_TRUE(Shows(sel->plus.PlusHp));
    EXPECT_TRUE(hpAnim->IsInState("get"));
    EXPECT_TRUE(sel->plus.ButtonPlusHp->onClick.Empty());
    EXPECT_TRUE(Shows(sel->plus.ButtonPlusAtk));
    EXPECT_FALSE(sel->plus.ButtonPlusAtk->onClick.Empty());
    // Lets the effect run to its end; a replay in the next opening would then show as a time well
    // below `done`.
    Seconds(1);
    const float done = hpAnim->NormalizedTime();
    EXPECT_GE(done, 1);

    // The next stage's selection shows it taken without the effect.
    sel->ReShowRevengeTransition();
    OpenRun(1, true, false);
    Frames(1);
    EXPECT_TRUE(Shows(sel->plus.PlusHp));
    EXPECT_FLOAT_EQ(hpAnim->NormalizedTime(), done);
}

TEST_F(BatSelectTest, ReShowCoversTheScreenThenReports) {
    sel->InitNormalMode(kLevels, kNone, kNone, 1, 0);
    Seconds(1.2f);
    int covered = 0;
    sel->onReShowTransitionEvent.Add([&] { ++covered; });
    sel->ReShowRevengeTransition();
    // The title jumps back to its start at once, but the event waits until the black has covered
    // the screen, so a listener can rebuild the selection unseen.
    EXPECT_FLOAT_EQ(X(sel->Title), 270);
    EXPECT_EQ(covered, 0);
    Seconds(1);
    EXPECT_EQ(covered, 1);
    // The next selection's own transition does not report again.
    sel->InitRevengeMode(kLevels, kNone, kNone, kHp, kMaxHp, 1, 0, false, false, true, true, true,
                         false);
    Seconds(1.5f);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(X(sel->Title), 0);
    EXPECT_FALSE(sel->transitionBlackController->gameObject()->activeSelf());
}

// Going home must also stop the running slide-out. If that went on to deactivate the selection, as
// it does after a normal Play, the last two checks would fail.
TEST_F(BatSelectTest, BackHomeDuringTheSlideOutKeepsTheTransitionOnScreen) {
    sel->InitNormalMode(kLevels, kNone, kNone, 1, 0);
    Seconds(1.2f);
    sel->ButtonPlayBall->onClick.Invoke();
    Frames(10);
    sel->BackHomeTransition();
    for (sb::GameObject* o : {sel->Title, sel->BatSelect, sel->BatterSelect, sel->plus.ButtonAdPlus,
                              sel->ButtonPlayBall->gameObject()})
        EXPECT_FALSE(o->activeSelf()) << o->name();
    Frames(15);  // past where the slide-out would have hidden the selection
    EXPECT_TRUE(sel->gameObject()->activeSelf());
    EXPECT_TRUE(sel->transitionBlackController->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::test
