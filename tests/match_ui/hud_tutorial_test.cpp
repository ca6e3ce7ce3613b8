/*
 * Checks the tutorial overlays while the match is frozen: how they enter and leave, which ones
 * each step shows, and whether their cards keep clear of the counters and gauges. The fixture adds
 * both tutorial canvases to the built match canvas and then stops time, so every animation here
 * must run on unscaled time. An entry takes 24 frames and an exit 12, and the tests wait these
 * lengths before they measure or go on to another step.
 */
#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "match_ui/tutorial_controller.h"
#include "match_ui/ui_tutorial_controller.h"
#include "match_ui/ui_tutorial_parallel.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace game::test {
namespace {

// The tutorial canvases over a frozen match (time scale 0, as the match sets it).
class HudTutorialTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        Build();
        single = sb::World::Instantiate("match_ui/tutorial_canvas");
        parallel = sb::World::Instantiate("match_ui/tutorial_parallel_canvas");
        ASSERT_TRUE(single && parallel);
        Frames(1);
        // Stopped last, after a frame has passed with both canvases in the scene.
        sb::Time::SetTimeScale(0);
    }
    static float Alpha(sb::GameObject* o) { return o->GetComponent<sb::CanvasGroup>()->alpha(); }
    static sb::Vec3 Pos(sb::GameObject* o) { return o->transform().localPosition; }
    sb::GameObject* single = nullptr;
    sb::GameObject* parallel = nullptr;
};

TEST_F(HudTutorialTest, OverlaysStartHidden) {
    for (sb::GameObject* canvas : {single, parallel})
        for (auto& c : canvas->children()) EXPECT_FALSE(c->activeSelf()) << c->name();
}

TEST_F(HudTutorialTest, EachEntryMovesFifteenUnitsIntoPlaceWhileFrozen) {
    struct Case {
        const char* flag;
        sb::Vec2 offset;
    };
    // The offset is where the overlay starts, opposite to the direction it moves: with isUp it
    // begins 15 units low and rises, with isLeft it begins 15 to the right. With no flag set it
    // only fades in.
    const Case cases[] = {{"isUp", {0, -15}},
                          {"isUnder", {0, 15}},
                          {"isLeft", {15, 0}},
                          {"isRight", {-15, 0}},
                          {"", {0, 0}}};
    sb::GameObject* o = single->Find("Tutorial1");
    auto* t = o->GetComponent<TutorialController>();
    const sb::Vec3 place = Pos(o);
    for (const Case& c : cases) {
        // Clears every flag, isCenter included, so that whatever the prefab or the former case set
        // cannot mix with this one.
        t->isUp = t->isUnder = t->isLeft = t->isRight = t->isCenter = false;
        const std::string f = c.flag;
        t->isUp = f == "isUp";
        t->isUnder = f == "isUnder";
        t->isLeft = f == "isLeft";
        t->isRight = f == "isRight";
        t->Show();
        EXPECT_TRUE(o->activeSelf()) << f;
        EXPECT_FLOAT_EQ(Alpha(o), 0) << f;
        EXPECT_FLOAT_EQ(Pos(o).x, place.x + c.offset.x) << f;
        EXPECT_FLOAT_EQ(Pos(o).y, place.y + c.offset.y) << f;
        Frames(12);
        // Halfway through the 24 frames the fade is already past one half, so it runs faster at
        // the start than at the end.
        EXPECT_GT(Alpha(o), 0.5f) << f;
        EXPECT_LT(Alpha(o), 1) << f;
        Frames(12);
        EXPECT_FLOAT_EQ(Alpha(o), 1) << f;
        EXPECT_FLOAT_EQ(Pos(o).x, place.x) << f;
        EXPECT_FLOAT_EQ(Pos(o).y, place.y) << f;
        t->Hide();
        // The overlay must stay active for 11 frames of its exit and go off on the twelfth.
        Frames(11);
        EXPECT_TRUE(o->activeSelf()) << f;
        Frames(1);
        EXPECT_FALSE(o->activeSelf()) << f;
    }
}

TEST_F(HudTutorialTest, TheCentreOverlayGrowsFromHalfSizeWithAnOvershoot) {
    sb::GameObject* o = single->Find("Tutorial3");
    ASSERT_TRUE(o->GetComponent<TutorialController>()->isCenter);
    const sb::Vec3 place = Pos(o);
    single->GetComponent<UiTutorialController>()->ShowTutorial(3);
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 0.5f);
    float peak = 0;
    for (int f = 0; f < 24; ++f) {
        Frames(1);
        // Keeps the largest scale seen, since the overshoot lies somewhere inside the 24 frames
        // and the last one must already be back at exactly 1.
        peak = std::max(peak, o->transform().localScale.x);
    }
    EXPECT_GT(peak, 1.01f);
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(o->transform().localScale.y, 1);
    EXPECT_FLOAT_EQ(Pos(o).x, place.x);
    EXPECT_FLOAT_EQ(Pos(o).y, place.y);
}

// The third parallel step comes in a real match, with the combo counter up.
TEST_F(HudTutorialTest, ParallelMatchCardsLeaveTheComboCounterClear) {
    ui->ShowCombo(7);
    parallel->GetComponent<UiTutorialParallel>()->ShowTutorial(3);
    // Lets the cards finish their entry, so that their resting places are compared and not a point
    // on the way.
    Frames(24);
    const sb::Rect combo = CanvasRect(canvas->Find("Combo"));
    for (const char* card : {"Tutorial2Ball", "Tutorial2Bat", "Tutorial2Ufo"})
        EXPECT_FALSE(Overlap(CanvasRect(parallel->Find(card)), combo)) << card;
}

// The single-bat cards point at the counters and gauges they explain and lie clear of them. The
// second step comes at the demonstration's first ball, the third in a real match with a combo up.
TEST_F(HudTutorialTest, SingleMatchCardsLeaveTheCountersAndGaugesClear) {
    auto* s = single->GetComponent<UiTutorialController>();
    struct Case {
        int step;
        std::vector<const char*> cards;
        bool combo;
    };
    const Case cases[] = {{2, {"Tutorial2Ball", "Tutorial2Bat", "Tutorial2Ufo"}, false},
                          {3, {"Tutorial3"}, true}};
    for (const Case& c : cases) {
        if (c.combo) ui->ShowCombo(7);
        s->ShowTutorial(c.step);
        Frames(24);
        // Built anew for each step, because the combo counter counts as an obstacle only in the
        // step that shows it.
        std::vector<const char*> hud = {"EnemyHpGauge", "BatHpGauge", "BallCount", "SpGauge",
                                        "SpGauge/SpGaugeAnimation"};
        if (c.combo) hud.push_back("Combo");
        for (const char* card : c.cards)
            for (const char* part : hud)
                EXPECT_FALSE(
                    Overlap(CanvasRect(single->Find(card)), CanvasRect(canvas->Find(part))))
                    << card << " over " << part;
        // Clears this step's cards and waits out their exit before the next step opens.
        s->HideTutorial(c.step);
        Frames(12);
    }
}

TEST_F(HudTutorialTest, StepsShowAndHideTheirOverlays) {
    auto* s = single->GetComponent<UiTutorialController>();
    auto* p = parallel->GetComponent<UiTutorialParallel>();
    struct Case {
        sb::GameObject* canvas;
        int step;
        std::vector<const char*> shown;
    };
    // On the parallel canvas the first step explains the right side and the second the left; its
    // third step uses the same card names as the second step of the single canvas.
    const Case cases[] = {
        {single, 1, {"Tutorial1"}},
        {single, 2, {"Tutorial2Ball", "Tutorial2Bat", "Tutorial2Ufo"}},
        {single, 3, {"Tutorial3"}},
        {parallel, 1, {"Tutorial1R"}},
        {parallel, 2, {"Tutorial1L"}},
        {parallel, 3, {"Tutorial2Ball", "Tutorial2Bat", "Tutorial2Ufo"}},
    };
    for (const Case& c : cases) {
        auto show = [&](int n) { c.canvas == single ? s->ShowTutorial(n) : p->ShowTutorial(n); };
        auto hide = [&](int n) { c.canvas == single ? s->HideTutorial(n) : p->HideTutorial(n); };
        show(c.step);
        Frames(24);
        int active = 0;
        // The count catches an extra overlay and the names below catch a wrong one; together they
        // fix the exact set.
        for (auto& o : c.canvas->children()) active += o->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, static_cast<int>(c.shown.size())) << c.canvas->name() << c.step;
        for (const char* n : c.shown) EXPECT_TRUE(c.canvas->Find(n)->activeSelf()) << n;
        // Numbers outside the steps change nothing.
        show(4);
        hide(0);
        // Long enough for a full entry or exit, so an overlay wrongly started by 4 or hidden by 0
        // would have changed by now.
        Frames(24);
        for (const char* n : c.shown) EXPECT_TRUE(c.canvas->Find(n)->activeSelf()) << n;
        hide(c.step);
        Frames(12);
        for (auto& o : c.canvas->children()) EXPECT_FALSE(o->activeSelf()) << o->name();
    }
}

}  // namespace
}  // namespace game::test
