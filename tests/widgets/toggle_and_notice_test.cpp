/*
 * Checks the on/off toggle, the fading notice and the speech bubble, mainly that showing or arming
 * them repeatedly leaves no second listener or old timer behind. Taps are made by invoking a
 * button's onClick directly, so they reach its listeners without any pointer input. The notice and
 * the bubble also need frames to be stepped, as their fades and slides run over time.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "widget_fixture.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/fukidashi_controller.h"
#include "widgets/on_off_toggle_controller.h"

namespace game::test {
namespace {

using ToggleTest = WidgetTest;

// The listeners on EventOn and EventOff are added once and stay. What is used up is the button's
// own listener, which SetToggle arms again, so a double tap reports one change.
TEST_F(ToggleTest, ShownButtonAnswersOnceUntilTheNextSetToggle) {
    sb::GameObject* o = Instantiate("widgets/on_off_toggle");
    auto* t = o->GetComponent<OnOffToggleController>();
    int on = 0, off = 0;
    t->EventOn.Add([&] { ++on; });
    t->EventOff.Add([&] { ++off; });

    t->SetToggle(true);
    t->SetToggle(true);  // re-arming twice still gives one listener
    EXPECT_TRUE(t->ToggleOn->gameObject()->activeSelf());
    EXPECT_FALSE(t->ToggleOff->gameObject()->activeSelf());
    t->ToggleOn->onClick.Invoke();
    t->ToggleOn->onClick.Invoke();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 0);

    t->SetToggle(false);
    EXPECT_FALSE(t->ToggleOn->gameObject()->activeSelf());
    EXPECT_TRUE(t->ToggleOff->gameObject()->activeSelf());
    EXPECT_TRUE(t->ToggleOn->onClick.Empty());
    t->ToggleOff->onClick.Invoke();
    t->ToggleOff->onClick.Invoke();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);
}

// The listener calls SetToggle while the tapped button is still invoking its event, so the newly
// armed button must not be disarmed when that call returns. Three taps go on, off, on and end with
// the toggle off and exactly one listener waiting.
TEST_F(ToggleTest, ListenerThatFlipsTheToggleKeepsItAnswering) {
    sb::GameObject* o = Instantiate("widgets/on_off_toggle");
    auto* t = o->GetComponent<OnOffToggleController>();
    bool setting = true;
    t->EventOn.Add([&] { t->SetToggle(setting = false); });
    t->EventOff.Add([&] { t->SetToggle(setting = true); });
    t->SetToggle(setting);
    for (int i = 0; i < 3; ++i) (setting ? t->ToggleOn : t->ToggleOff)->onClick.Invoke();
    EXPECT_FALSE(setting);
    EXPECT_EQ(t->ToggleOff->onClick.Count(), 1);
}

// A frame is run before each test, so Show is called on a notice that has already been through
// one.
class NoticeTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        o = Instantiate("widgets/ad_not_ready_yet");
        n = o->GetComponent<AdNotReadyYet>();
        Frames(1);
    }
    float Alpha() const { return n->cg->alpha(); }
    sb::GameObject* o = nullptr;
    AdNotReadyYet* n = nullptr;
};

// With the time scale at 0 only unscaled time can move the fade. Alpha is full by 0.25 s and still
// full at 1.15 s, and the object is inactive by 1.55 s. The fixture's TearDown restores the scale.
TEST_F(NoticeTest, FadesInHoldsAndFadesOutEvenWhilePaused) {
    EXPECT_FALSE(o->activeSelf());  // hidden until shown
    sb::Time::SetTimeScale(0);
    n->Show();
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(o->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(o->activeSelf());
}

// If the first cycle went on, it would hide the notice within 0.25 s of the second Show. Full
// alpha 1.15 s after that Show proves that the hold was restarted too.
TEST_F(NoticeTest, ShowWhileFadingOutRestartsTheWholeCycle) {
    n->Show();
    Seconds(1.3f);  // fading out
    EXPECT_LT(Alpha(), 1);
    EXPECT_GT(Alpha(), 0);
    n->Show();
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Seconds(0.9f);  // a whole second of holding again
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Seconds(0.4f);
    EXPECT_FALSE(o->activeSelf());
}

// The two seconds outlast a whole cycle, so a fade still running after Hide would have had time to
// change something.
TEST_F(NoticeTest, HideStopsTheCycleAtOnce) {
    n->Show();
    Seconds(0.1f);
    n->Hide();
    EXPECT_FALSE(o->activeSelf());
    Seconds(2);
    EXPECT_FALSE(o->activeSelf());
    n->Show();  // and it can be shown again
    Seconds(0.5f);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

// The position (40, 20) is set before the first show and is the place where each slide has to end.
class BubbleTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        o = Instantiate("widgets/fukidashi");
        o->transform().localPosition = {40, 20, 0};
        f = o->GetComponent<FukidashiController>();
        f->myEvent.Add([this] { ++taps; });
    }
    sb::GameObject* o = nullptr;
    FukidashiController* f = nullptr;
    int taps = 0;
};

// The slide starts 15 units to the right for true and 15 units below for false. The tolerance of 2
// allows for the movement already made in the first frame. The second case must end at (40, 20)
// again, so the resting place may not drift between shows.
TEST_F(BubbleTest, SlidesInFromItsSideAndFadesIn) {
    struct Case {
        bool isHome;
        sb::Vec3 start;
    };
    for (Case c : {Case{true, {55, 20, 0}}, Case{false, {40, 5, 0}}}) {
        f->ShowFukidashi(c.isHome);
        EXPECT_TRUE(o->activeSelf());
        Frames(1);
        EXPECT_NEAR(o->transform().localPosition.x, c.start.x, 2) << c.isHome;
        EXPECT_NEAR(o->transform().localPosition.y, c.start.y, 2) << c.isHome;
        Seconds(0.35f);
        EXPECT_FLOAT_EQ(o->transform().localPosition.x, 40);
        EXPECT_FLOAT_EQ(o->transform().localPosition.y, 20);
        EXPECT_FLOAT_EQ(o->GetComponent<sb::CanvasGroup>()->alpha(), 1);
        f->HideFukidashi();
        EXPECT_FALSE(o->activeSelf());
    }
}

// A tap after hiding must not count, although the button's event can still be invoked. Showing the
// bubble again makes it answer once more.
TEST_F(BubbleTest, ShownTwiceATapStillOffersOnce) {
    f->ShowFukidashi(true);
    f->ShowFukidashi(true);
    f->buttonAd->onClick.Invoke();
    EXPECT_EQ(taps, 1);
    f->HideFukidashi();
    f->buttonAd->onClick.Invoke();
    EXPECT_EQ(taps, 1);
    f->ShowFukidashi(false);
    f->buttonAd->onClick.Invoke();
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace game::test
