/*
 * Checks how a list's items are laid out, how the list is fitted to its content, how world points
 * map to canvas points, and how a bad option stops a scene from loading. The list tests build
 * their scene from JSON text through List, then call Layout directly or run a frame, and read
 * places and sizes back through TopLeft and Size. The y axis points up, so places below the list's
 * top are negative.
 */
#include "platform/ui/layout_group.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/world_to_canvas.h"
#include "ui_fixture.h"

using namespace sb;

namespace {
// Three items of different sizes (the middle one hidden unless asked), pivots at their centres.
std::string List(const std::string& group, bool middleActive = false) {
    // group is pasted in after the list's RectTransform and may hold several components. Plain has
    // no RectTransform and so takes no place. B is stretched across the list, which makes its
    // width 100 - 70 = 30.
    return CanvasJson(R"([{"name":"List","components":[{"type":"RectTransform","anchorMin":[0,1],
        "anchorMax":[0,1],"pivot":[0,1],"size":[100,100]},)" +
                      group + R"(],
      "children":[
        {"name":"A","components":[{"type":"RectTransform","size":[20,10]}]},
        {"name":"Hidden","active":)" +
                      (middleActive ? "true" : "false") +
                      R"(,"components":[{"type":"RectTransform","size":[5,5]}]},
        {"name":"Plain"},
        {"name":"B","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0],
          "pivot":[0,1],"size":[-70,12]}]}]}])");
}

// An item's top left corner in its list's space (the list's own top left is (0, 0)).
Vec2 TopLeft(const std::string& item) {
    Rect list = Obj("Canvas/List")->GetComponent<RectTransform>()->rect();
    auto* rt = Obj("Canvas/List/" + item)->GetComponent<RectTransform>();
    // An identity transform stands for the list, so the item's corners come out in the list's own
    // space; taking off its left and top edges makes its corner the origin.
    Rect r = Bounds(rt->ComputeIn({Affine{}, list}).toCanvas, rt->rect());
    return {r.x - list.x, r.yMax() - list.yMax()};
}
Vec2 Size(const std::string& path) {
    Rect r = Obj(path)->GetComponent<RectTransform>()->rect();
    return {r.w, r.h};
}
}  // namespace

TEST_F(UiTest, LayoutGroupStacksActiveChildrenWithSpacingAndPadding) {
    // Padding runs left, right, top, bottom. In the first case A starts 5 down, B at 5 + 10 + 4 =
    // 19 down, and the width is 2 + 30 + 3 = 35; the inactive child adds neither height nor
    // spacing.
    struct {
        const char* group;
        bool middle;
        Vec2 a, b, preferred;
    } cases[] = {
        {R"({"type":"LayoutGroup","spacing":4,"padding":[2,3,5,7]})",
         false,
         {2, -5},
         {2, -19},
         {35, 5 + 10 + 4 + 12 + 7}},
        {R"({"type":"LayoutGroup","direction":"horizontal","spacing":4,"padding":1})",
         false,
         {1, -1},
         {25, -1},
         {1 + 20 + 4 + 30 + 1, 14}},
        {R"({"type":"LayoutGroup","reverse":true})", false, {0, -12}, {0, 0}, {30, 22}},
        // An active child takes its place and the spacing around it.
        {R"({"type":"LayoutGroup","spacing":1})",
         true,
         {0, 0},
         {0, -17},
         {30, 10 + 1 + 5 + 1 + 12}},
    };
    for (auto& c : cases) {
        Scene("[" + List(c.group, c.middle) + "]");
        auto* g = Obj("Canvas/List")->GetComponent<LayoutGroup>();
        g->Layout();
        EXPECT_EQ(TopLeft("A"), c.a) << c.group;
        EXPECT_EQ(TopLeft("B"), c.b) << c.group;
        EXPECT_EQ(Size("Canvas/List/B"), (Vec2{30, 12})) << "a laid-out child keeps its size";
        EXPECT_EQ(g->PreferredSize(), c.preferred) << c.group;
    }
}

TEST_F(UiTest, LayoutFollowsSiblingOrderAndActivationFrameByFrame) {
    Scene("[" + List(R"({"type":"LayoutGroup"})") + "]");
    Frames(1);
    EXPECT_EQ(TopLeft("B"), (Vec2{0, -10}));
    // The order becomes B, A, Hidden, so the tops lie at 0, 12 and 12 + 10 = 22 down.
    Obj("Canvas/List/B")->SetSiblingIndex(0);
    Obj("Canvas/List/Hidden")->SetActive(true);
    Frames(1);
    EXPECT_EQ(TopLeft("B"), (Vec2{0, 0}));
    EXPECT_EQ(TopLeft("A"), (Vec2{0, -12}));
    EXPECT_EQ(TopLeft("Hidden"), (Vec2{0, -22}));
}

TEST_F(UiTest, ContentSizeFitterTakesTheGroupsSizeOrItsChildrensReach) {
    Scene("[" + List(R"({"type":"LayoutGroup","spacing":2,"padding":[0,0,3,3]},
                        {"type":"ContentSizeFitter"})") +
          "]");
    Frames(1);
    EXPECT_EQ(Size("Canvas/List"), (Vec2{100, 3 + 10 + 2 + 12 + 3})) << "vertical only by default";
    EXPECT_EQ(TopLeft("A"), (Vec2{0, -3})) << "the top stays where it was";

    Scene("[" + List(R"({"type":"ContentSizeFitter","horizontal":true,"vertical":true})") + "]");
    auto* a = Obj("Canvas/List/A")->GetComponent<RectTransform>();
    // Anchored to the top left corner, A keeps its place while the list changes size.
    a->SetAnchors({0, 1}, {0, 1});
    a->SetAnchoredPosition({60, -45});  // centre: reaches 70 right and 50 down
    // B's width follows the list's own, so it is switched off and A alone sets the reach: 60 + 10
    // across, 45 + 5 down.
    Obj("Canvas/List/B")->SetActive(false);
    Frames(1);
    EXPECT_EQ(Size("Canvas/List"), (Vec2{70, 50}));
}

TEST_F(UiTest, WorldPointsMapOntoTheCanvasAndIntoARect) {
    Scene(
        R"([{"name":"Cam","position":[10,20,-10],"components":[{"type":"Camera","orthographicSize":240}]},)" +
        CanvasJson(R"([{"name":"Panel","components":[{"type":"RectTransform","anchorMin":[1,1],
              "anchorMax":[1,1],"pivot":[1,1],"size":[100,50]}]}])") +
        "]");
    // An orthographic size of 240 is half the height of the view, so 480 world units fill the 480
    // units of the canvas.
    auto* canvas = Obj("Canvas")->GetComponent<Canvas>();
    struct {
        Vec2 world, canvas;
    } cases[] = {
        {{10, 20}, {0, 0}},        // the camera's centre is the canvas centre
        {{110, -20}, {100, -40}},  // one world unit is one reference unit
        {{145, 260}, {135, 240}},  // the top right corner, the panel's pivot
    };
    for (auto& c : cases) {
        auto p = ui::WorldToCanvas(c.world, *canvas);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, c.canvas.x, 1e-3);
        EXPECT_NEAR(p->y, c.canvas.y, 1e-3);
        auto q = ui::WorldToRect(c.world, *Obj("Canvas/Panel")->GetComponent<RectTransform>());
        ASSERT_TRUE(q);
        // The panel's pivot sits in the canvas's top right corner, (135, 240) from the centre, so
        // the camera's centre comes out as (-135, -240).
        EXPECT_NEAR(q->x, c.canvas.x - 135, 1e-3);
        EXPECT_NEAR(q->y, c.canvas.y - 240, 1e-3);
    }
    Obj("Cam")->SetActive(false);
    EXPECT_FALSE(ui::WorldToCanvas({0, 0}, *canvas));
}

TEST_F(UiTest, AnUnknownDirectionOrAxisFailsTheLoadNamingIt) {
    struct {
        const char* component;
        const char* mentions;
    } cases[] = {
        {R"({"type":"LayoutGroup","direction":"diagonal"})",
         "'direction' is one of vertical, horizontal, not 'diagonal'"},
        {R"({"type":"ScrollView","axis":"sideways"})",
         "'axis' is one of horizontal, vertical, not 'sideways'"},
        {R"({"type":"ScrollView","axis":1})", "'axis' is one of horizontal, vertical, not '1'"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(World::LoadSceneFromText(
            "bad", std::string(R"({"objects":[{"name":"A","components":[)") + c.component + "]}]}",
            &error));
        // The message is searched for the part that gives the key, its allowed values and the
        // value found; a number is quoted as well.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
