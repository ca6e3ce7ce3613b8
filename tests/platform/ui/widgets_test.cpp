/*
 * Drives the widgets as a player would, by pressing, moving and releasing through engine frames,
 * and then checks the resulting positions, values and events. Scenes are JSON built in place,
 * apart from one loaded from a fixture. The window shows two pixels per reference unit; drags are
 * given in pixels and content positions are read in units, so a drag of 100 pixels moves content
 * by 50. Listeners write to locals of the test, which must stay alive as long as the scene can
 * still call them.
 */
#include <cmath>
#include <filesystem>

#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "ui_fixture.h"

using namespace sb;

namespace {

// A 200-unit viewport at the centre with 500 units of content anchored to its left.
const char* kScroll = R"([{"name":"View","components":[{"type":"RectTransform","size":[200,60]},
    {"type":"Image"},{"type":"ScrollView","content":"Canvas/View/Content"}],
  "children":[{"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,0],
    "anchorMax":[0,1],"pivot":[0,1],"size":[500,0]}],
    "children":[{"name":"Item","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[0,1],
      "pivot":[0,1],"anchoredPosition":[10,-5],"size":[50,50]},{"type":"Image"},{"type":"Button"}]}]}]}])";

// 0 shows the left end and -300 the right end: 500 units of content overhang the 200-unit viewport
// by 300.
float ContentX() {
    return Obj("Canvas/View/Content")->transform().localPosition.x;
}

}  // namespace

TEST_F(UiTest, ScrollViewDragIsClampedAtBothEnds) {
    Scene("[" + CanvasJson(kScroll) + "]");
    auto* sv = Obj("Canvas/View")->GetComponent<ScrollView>();
    // Without inertia the content stays where the drag left it, so the positions below can be
    // exact.
    sv->SetInertia(false);
    Vec2 c = render::ReferenceToWindow({135, 240});
    Drag(c, {c.x - 100, c.y}, 5);  // 50 units left
    EXPECT_NEAR(ContentX(), -50, 1e-3);
    EXPECT_NEAR(sv->normalizedPosition(), 50.0f / 300, 1e-4);
    // From -50 this asks for 500 units more to the left, which would be -550, and stops at -300.
    Drag(c, {c.x - 1000, c.y}, 5);  // far past the right end
    EXPECT_NEAR(ContentX(), -300, 1e-3);
    EXPECT_FLOAT_EQ(sv->normalizedPosition(), 1);
    Drag(c, {c.x + 2000, c.y}, 5);
    EXPECT_NEAR(ContentX(), 0, 1e-3);
    EXPECT_FLOAT_EQ(sv->normalizedPosition(), 0);

    // The position is clamped to 0..1 and then scaled by -300: 0.5 gives -150, 2 counts as 1 and
    // -1 as 0.
    const std::pair<float, float> set[] = {{0.5f, -150}, {2, -300}, {-1, 0}};
    for (auto [t, x] : set) {
        sv->SetNormalizedPosition(t);
        EXPECT_NEAR(ContentX(), x, 1e-3) << t;
    }
    EXPECT_FLOAT_EQ(ScrollView::ClampOffset(10, 100, 200), 0);  // short content stays put
}

TEST_F(UiTest, ScrollViewDragStartedOnAnItemScrollsInsteadOfClicking) {
    Scene("[" + CanvasJson(kScroll) + "]");
    int clicks = 0;
    Obj("Canvas/View/Content/Item")->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    auto item = ui::ClickPoint(Obj("Canvas/View/Content/Item"));
    ASSERT_TRUE(item);
    // Sixty pixels in three moves are 30 units of pointer travel; moving this far turns the press
    // into a scroll, and the button under it must stay silent.
    Drag(*item, {item->x - 60, item->y}, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(ContentX(), 0);
    // Back at the start the item lies where it was first pressed; a press and release without
    // movement must still click.
    Obj("Canvas/View")->GetComponent<ScrollView>()->SetNormalizedPosition(0);
    item = ui::ClickPoint(Obj("Canvas/View/Content/Item"));
    Press(*item);
    Release(*item);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ScrollViewGlidesAfterReleaseAndAnimatesToAPosition) {
    Scene("[" + CanvasJson(kScroll) + "]");
    auto* sv = Obj("Canvas/View")->GetComponent<ScrollView>();
    Vec2 c = render::ReferenceToWindow({135, 240});
    Drag(c, {c.x - 40, c.y}, 2);
    float released = ContentX();
    Frames(10);
    EXPECT_LT(ContentX(), released);  // inertia carries it on
    Frames(300);
    EXPECT_EQ(sv->velocity(), 0);
    EXPECT_GE(ContentX(), -300 - 1e-3);

    // -1 lies outside the 0..1 range of positions, so a listener that never ran would show.
    float seen = -1;
    sv->onValueChanged.Add([&](float v) { seen = v; });
    sv->ScrollTo(1, 0.5f);
    Frames(5);
    float mid = sv->normalizedPosition();
    Frames(40);
    EXPECT_FLOAT_EQ(sv->normalizedPosition(), 1);
    EXPECT_GT(mid, 0);
    EXPECT_FLOAT_EQ(seen, 1);
}

TEST_F(UiTest, SliderFollowsThePointerAndClampsItsValue) {
    // The fill starts at anchorMax 0.2 because value 2 of 0..10 is one fifth. It is no raycast
    // target, so the pointer finds the slider's own image.
    Scene("[" + CanvasJson(R"([{"name":"S","components":[{"type":"RectTransform","size":[200,20]},
        {"type":"Image"},{"type":"Slider","min":0,"max":10,"value":2,"fill":"Canvas/S/Fill"}],
        "children":[{"name":"Fill","components":[{"type":"RectTransform","anchorMin":[0,0],
          "anchorMax":[0.2,1],"size":[0,0]},{"type":"Image","raycastTarget":false}]}]}])") +
          "]");
    auto* s = Obj("Canvas/S")->GetComponent<Slider>();
    float last = -1;
    s->onValueChanged.Add([&](float v) { last = v; });
    // The slider spans 35 to 235 across, so x = 185 is 150 of 200 units, or 0.75 of the range
    // 0..10.
    Press(render::ReferenceToWindow({135 + 50, 240}));  // three quarters across
    EXPECT_NEAR(s->value(), 7.5f, 1e-3);
    Move(render::ReferenceToWindow({135 + 500, 240}));  // dragged past the end
    Release(render::ReferenceToWindow({135 + 500, 240}));
    EXPECT_FLOAT_EQ(s->value(), 10);
    EXPECT_FLOAT_EQ(last, 10);
    EXPECT_FLOAT_EQ(Obj("Canvas/S/Fill")->GetComponent<RectTransform>()->anchorMax().x, 1);
    s->SetValue(-3);
    EXPECT_FLOAT_EQ(s->value(), 0);
    // The value is already 0, so this checks that NaN is not stored; a clamp built from plain
    // comparisons can let it through.
    s->SetValue(NAN);
    EXPECT_FLOAT_EQ(s->value(), 0);
}

TEST_F(UiTest, InputFieldEditsAndReportsTheEndOfEditingOnce) {
    Scene("[" + CanvasJson(R"([{"name":"F","components":[{"type":"RectTransform","size":[200,40]},
        {"type":"Image"},{"type":"InputField","textComponent":"Canvas/F/T","placeholder":"Canvas/F/P",
        "characterLimit":4}],
        "children":[{"name":"P","components":[{"type":"RectTransform"},{"type":"Text","key":"fixture.placeholder"}]},
                    {"name":"T","components":[{"type":"RectTransform"},{"type":"Text"}]}]}])") +
          "]");
    auto* f = Obj("Canvas/F")->GetComponent<InputField>();
    std::vector<std::string> ends;
    f->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });
    EXPECT_TRUE(Obj("Canvas/F/P")->activeSelf());
    Tap({135, 240});
    EXPECT_TRUE(f->isFocused());
    f->Insert("ab");
    f->Insert("\x01\xff");  // control and broken bytes are dropped
    // The limit counts characters, not bytes: these two take six bytes in UTF-8, and with "ab"
    // they fill all four places, so the x after them is dropped.
    f->Insert("名前");      // two characters, the limit is four
    f->Insert("x");
    EXPECT_EQ(f->text(), "ab名前");
    EXPECT_FALSE(Obj("Canvas/F/P")->activeSelf());
    f->Backspace();  // removes a whole character
    EXPECT_EQ(f->text(), "ab名");
    Tap({5, 5});  // a press elsewhere ends editing
    EXPECT_FALSE(f->isFocused());
    f->EndEdit();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "ab名");
    EXPECT_EQ(Obj("Canvas/F/T")->GetComponent<Text>()->text(), "ab名");
}

namespace {

// Going through /proc/self/exe makes the folder independent of the working directory, but ties the
// test to Linux.
std::string ShotDir() {
    // Next to the test program, in the build folder.
    auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace

// The widget fixture, headless, as the runner would draw it; also a scripted click by path.
TEST_F(UiTest, WidgetFixtureDrawsEveryWidgetAndTakesAScriptedClick) {
    ASSERT_TRUE(World::LoadSceneNow("fixtures/widgets"));
    std::string path = ShotDir() + "/widgets.png";
    // A picture left by an earlier run would make the exists check pass, so it goes first.
    std::filesystem::remove(path);
    render::RequestScreenshot(Time::frameCount() + 20, path);
    Frames(30);
    ASSERT_TRUE(std::filesystem::exists(path));

    // The half-filled gauge: green on its left half, the canvas background on its right.
    auto gauge = ui::ClickPoint(Obj("Canvas/GaugeHalf"));
    ASSERT_TRUE(gauge);
    render::DrawOnly();
    auto left = render::ReadPixel(int(gauge->x - 50), int(gauge->y));
    auto right = render::ReadPixel(int(gauge->x + 50), int(gauge->y));
    ASSERT_TRUE(left && right);
    EXPECT_GT(left->g, 0.6f);
    EXPECT_LT(right->g, 0.4f);

    int play = 0, group = 0;
    Obj("Canvas/PlayButton")->GetComponent<Button>()->onClick.Add([&] { ++play; });
    Obj("Canvas/HalfGroup/GroupButton")->GetComponent<Button>()->onClick.Add([&] { ++group; });
    // The point is that of the label, a child; the press has to find its way up to the button that
    // owns it.
    auto p = ui::ClickPoint(Obj("Canvas/PlayButton/Label"));
    ASSERT_TRUE(p);
    Press(*p);
    Release(*p);
    Frames(1);
    EXPECT_EQ(play, 1);
    EXPECT_EQ(group, 0);
}

// Fades and fills run as value animations and stop with their component.
TEST_F(UiTest, UiTweensAnimateAndDieWithTheirComponent) {
    Scene("[" +
          CanvasJson(R"([{"name":"G","components":[{"type":"RectTransform"},{"type":"CanvasGroup"},
        {"type":"Image","fillMethod":"horizontal"}]}])") +
          "]");
    auto* g = Obj("Canvas/G")->GetComponent<CanvasGroup>();
    auto* img = Obj("Canvas/G")->GetComponent<Image>();
    ui::Fade(g, 0, 0.5f);
    ui::Fill(img, 0.25f, 0.5f);
    ui::AnchorMove(Obj("Canvas/G")->GetComponent<RectTransform>(), {30, -10}, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(g->alpha(), 0);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
    EXPECT_EQ(Obj("Canvas/G")->transform().localPosition, (Vec3{30, -10, 0}));
    // The fade must still be running when its image is destroyed, so it starts right before and
    // lasts longer than the three frames that follow.
    ui::Fade(img, 0, 1);
    World::Destroy(Obj("Canvas/G"));
    Frames(3);  // the tween's target is gone: no touch of freed memory
}

namespace {
// A 60-unit-tall viewport over 200 units of content pinned to its top.
const char* kVertical = R"([{"name":"View","components":[{"type":"RectTransform","size":[100,60]},
    {"type":"Image"},{"type":"ScrollView","content":"Canvas/View/Content","axis":"vertical",
     "inertia":false,"elastic":ELASTIC}],
  "children":[{"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,1],
    "anchorMax":[1,1],"pivot":[0.5,1],"size":[0,200]}]}]}])";

std::string Vertical(bool elastic, const char* more = "") {
    std::string s = kVertical;
    // Seven is the length of the marker. `more` lands directly after the true or false, so it must
    // begin with a comma, as in ,"elasticity":1000. Without the marker, find returns npos and
    // replace throws.
    s.replace(s.find("ELASTIC"), 7, std::string(elastic ? "true" : "false") + more);
    return s;
}
// Rises from 0 at the top end to 140 at the bottom, which is 200 units of content less the 60 in
// view.
float ContentY() {
    return Obj("Canvas/View/Content")->transform().localPosition.y;
}
}  // namespace

// Window pixels are two reference units here; dragging up scrolls towards the bottom end.
TEST_F(UiTest, VerticalScrollViewFollowsTheDragAndClampsAtBothEnds) {
    Scene("[" + CanvasJson(Vertical(false)) + "]");
    auto* sv = Obj("Canvas/View")->GetComponent<ScrollView>();
    Vec2 c = render::ReferenceToWindow({135, 240});
    // Window y grows downwards and content y upwards, so 100 pixels up add 50 units.
    Drag(c, {c.x, c.y - 100}, 5);
    EXPECT_NEAR(ContentY(), 50, 1e-3);
    EXPECT_NEAR(sv->normalizedPosition(), 50.0f / 140, 1e-4);
    Drag(c, {c.x, c.y - 1000}, 5);
    EXPECT_NEAR(ContentY(), 140, 1e-3);
    Drag(c, {c.x, c.y + 1000}, 5);
    EXPECT_NEAR(ContentY(), 0, 1e-3);
    sv->SetNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 70, 1e-3);
}

TEST_F(UiTest, ElasticScrollViewStretchesPastAnEndAndSpringsBack) {
    Scene("[" + CanvasJson(Vertical(true)) + "]");
    Vec2 c = render::ReferenceToWindow({135, 240});
    Press(c);
    // Single moves instead of Drag, which would release at the end and let the spring act before
    // the pull is measured.
    for (int i = 1; i <= 5; ++i) Move({c.x, c.y + 20.0f * i});  // 50 units down, past the top
    float pulled = ContentY();
    EXPECT_LT(pulled, 0) << "it gives";
    EXPECT_GT(pulled, -50) << "but less than the pointer moved";
    EXPECT_NEAR(pulled, -ScrollView::RubberBand(50, 60), 1e-3);
    Release({c.x, c.y + 100});
    Frames(3);
    EXPECT_GT(ContentY(), pulled) << "let go, it springs back";
    Frames(30);
    EXPECT_NEAR(ContentY(), 0, 1e-3);

    // A slow spring: caught while still pulled, it goes on from where it shows, no jump.
    Scene("[" + CanvasJson(Vertical(true, R"(,"elasticity":1000)")) + "]");
    Press(c);
    for (int i = 1; i <= 5; ++i) Move({c.x, c.y + 20.0f * i});
    Release({c.x, c.y + 100});
    Frames(2);
    float held = ContentY();
    Press(c);
    // Twenty more pixels are 10 units, and a stretched view gives less than that, so a drop of 10
    // or more would mean a jump.
    for (int i = 1; i <= 5; ++i) Move({c.x, c.y + 4.0f * i});
    EXPECT_LT(ContentY(), held);
    EXPECT_GT(ContentY(), held - 10);
    Release({c.x, c.y + 20});

    // The stretch never exceeds the pull, stays below the 60-unit view even for 1000, and keeps
    // its sign; 0 must give 0.
    for (float over : {0.0f, 10.0f, 1000.0f, -30.0f}) {
        float shown = ScrollView::RubberBand(over, 60);
        EXPECT_LE(std::fabs(shown), std::fabs(over)) << over;
        EXPECT_LT(std::fabs(shown), 60) << over;
        EXPECT_EQ(shown < 0, over < 0) << over;
    }
}
