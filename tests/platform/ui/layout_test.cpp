#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "ui_fixture.h"

using namespace sb;

// Scale of a 270 x 480 reference canvas on real screens, and the units it then spans.
TEST(CanvasScalerMath, MatchesWidthOrHeight) {
    struct {
        int w, h;
        float match;
        float scale;
        Vec2 units;
    } cases[] = {
        {1080, 1920, 0, 4, {270, 480}},        {1080, 1920, 1, 4, {270, 480}},
        {1536, 2048, 0, 5.68889f, {270, 360}}, {1536, 2048, 1, 4.26667f, {360, 480}},
        {1080, 2400, 0, 4, {270, 600}},        {1080, 2400, 1, 5, {216, 480}},
        {540, 960, 0.5f, 2, {270, 480}},
    };
    for (const auto& c : cases) {
        float s = CanvasScaler::ScaleFactor({float(c.w), float(c.h)}, {270, 480}, c.match);
        EXPECT_NEAR(s, c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
        EXPECT_NEAR(c.w / s, c.units.x, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(c.h / s, c.units.y, 1e-2) << c.w << "x" << c.h;
    }
}

// A child in a 200 x 100 parent whose pivot is its centre (so the parent spans -100..100,
// -50..50). Each case: anchors, pivot, anchored position, size delta -> rect min corner in the
// parent's space and size.
TEST(RectLayoutMath, AnchorsAndPivots) {
    RectLayout parent{Affine{}, {-100, -50, 200, 100}};
    struct {
        const char* what;
        Vec2 aMin, aMax, pivot, pos, sizeDelta;
        Rect expect;  // in the parent's space
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}, {-10, -15, 40, 20}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {40, 20}, {-100, 30, 40, 20}},
        {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {40, 20}, {60, -50, 40, 20}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {-90, -45, 180, 90}},
        {"stretched across, top strip",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -5},
         {0, 10},
         {-100, 35, 200, 10}},
        {"fill to 30%", {0, 0}, {0.3f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 60, 100}},
    };
    for (const auto& c : cases) {
        RectLayout l =
            RectTransform::Compute(parent, c.aMin, c.aMax, c.pivot, c.pos, c.sizeDelta, 0, {1, 1});
        Vec2 lo = l.toCanvas.Apply({l.local.x, l.local.y});
        EXPECT_NEAR(lo.x, c.expect.x, 1e-4) << c.what;
        EXPECT_NEAR(lo.y, c.expect.y, 1e-4) << c.what;
        EXPECT_NEAR(l.local.w, c.expect.w, 1e-4) << c.what;
        EXPECT_NEAR(l.local.h, c.expect.h, 1e-4) << c.what;
    }
}

TEST(RectLayoutMath, ScaleAndRotationTurnAboutThePivot) {
    RectLayout parent{Affine{}, {-100, -50, 200, 100}};
    RectLayout l =
        RectTransform::Compute(parent, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 10}, 90, {2, 2});
    Vec2 pivot = l.toCanvas.Apply({0, 0});
    EXPECT_NEAR(pivot.x, -90, 1e-4);
    EXPECT_NEAR(pivot.y, -40, 1e-4);
    Vec2 far = l.toCanvas.Apply({l.local.xMax(), 0});  // the rect's right edge, turned up
    EXPECT_NEAR(far.x, -90, 1e-3);
    EXPECT_NEAR(far.y, 0, 1e-3);
}

// The same object tree laid out through the scene: nested rects, and window pixels through the
// canvas scale (540 x 960 window: 2 pixels per unit).
TEST_F(UiTest, NestedRectsReachTheRightWindowPixels) {
    Scene("[" + CanvasJson(R"([
      {"name":"Panel","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[0,1],
        "pivot":[0,1],"anchoredPosition":[10,-20],"size":[100,50]}],
       "children":[{"name":"Inner","components":[{"type":"RectTransform","anchorMin":[1,0],
        "anchorMax":[1,0],"pivot":[1,0],"anchoredPosition":[-5,5],"size":[20,10]}]}]}])") +
          "]");
    GameObject* inner = Obj("Canvas/Panel/Inner");
    ASSERT_TRUE(inner);
    auto p = ui::ClickPoint(inner);
    ASSERT_TRUE(p);
    // Panel spans x 10..110, y 20..70 from the top left; Inner's bottom-right is 5 in from the
    // panel's: x 85..105, y 55..65 -> centre (95, 60) units -> (190, 120) pixels.
    EXPECT_NEAR(p->x, 190, 1e-3);
    EXPECT_NEAR(p->y, 120, 1e-3);
    inner->SetActive(false);
    EXPECT_FALSE(ui::ClickPoint(inner));
    EXPECT_FALSE(ui::ClickPoint(nullptr));

    // On a tablet matched by height the canvas is 360 units wide; the panel keeps its corner.
    Screen::SetSize(1536, 2048);
    Obj("Canvas")->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(Obj("Canvas")->GetComponent<Canvas>()->size().x, 360, 1e-2);
    auto q = ui::ClickPoint(Obj("Canvas/Panel"));
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 60 * 2048.0f / 480, 1e-2);
    EXPECT_NEAR(q->y, 45 * 2048.0f / 480, 1e-2);
}
