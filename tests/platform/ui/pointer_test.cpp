/*
 * Builds small scenes from JSON, feeds presses and releases through engine frames, and counts
 * which click listeners fire. Each test loads its scene first, since objects are looked up in the
 * active scene. Points given in reference units are doubled on the way to window pixels, so the
 * centre (135, 240) becomes (270, 480). The counters live on the test's stack and are captured by
 * address, so they must outlive the taps.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_click.h"
#include "ui_fixture.h"

using namespace sb;

namespace {

// Two 100 x 60 buttons over each other at the canvas centre ("Under" first, so "Over" is drawn
// on top), each inside its own group.
std::string Overlap(const std::string& overGroup,
                    const std::string& underButton = "{\"type\":\"Button\"}") {
    auto button = [](const std::string& name, const std::string& group, const std::string& b) {
        return "{\"name\":\"" + name +
               "G\",\"components\":[{\"type\":\"RectTransform\",\"size\":[100,60]}" +
               (group.empty() ? "" : "," + group) + "],\"children\":[{\"name\":\"" + name +
               "\",\"components\":[{\"type\":\"RectTransform\",\"size\":[100,60]},{\"type\":"
               "\"Image\"}," +
               b + "]}]}";
    };
    // CanvasJson's default name is Canvas, which gives the paths Canvas/UnderG/Under and
    // Canvas/OverG/Over that the tests look up.
    return "[" +
           CanvasJson("[" + button("Under", "", underButton) + "," +
                      button("Over", overGroup, "{\"type\":\"Button\"}") + "]") +
           "]";
}

struct Clicks {
    int under = 0, over = 0;
    // The listeners keep `this`, so the object must stay at its address once it watches, and the
    // scene must already be loaded.
    void Watch() {
        Obj("Canvas/UnderG/Under")->GetComponent<Button>()->onClick.Add([this] { ++under; });
        Obj("Canvas/OverG/Over")->GetComponent<Button>()->onClick.Add([this] { ++over; });
    }
};

}  // namespace

// Which button a tap at the centre reaches, by what lies on top.
TEST_F(UiTest, TheTopmostElementUnderThePointerGetsTheClick) {
    struct {
        const char* what;
        std::string overGroup;
        int under, over;
    } cases[] = {
        {"plain overlap: the later drawn", "", 0, 1},
        {"group not blocking: passes through", R"({"type":"CanvasGroup","blocksRaycasts":false})",
         1, 0},
        {"group not interactable: blocks, no click",
         R"({"type":"CanvasGroup","interactable":false})", 0, 0},
        {"group at half alpha: still clicks", R"({"type":"CanvasGroup","alpha":0.5})", 0, 1},
    };
    for (const auto& c : cases) {
        // A fresh scene per case replaces the buttons of the case before, whose listeners point at
        // a counter object that has gone out of scope.
        Scene(Overlap(c.overGroup));
        Clicks k;
        k.Watch();
        Tap({135, 240});
        Frames(1);
        EXPECT_EQ(k.under, c.under) << c.what;
        EXPECT_EQ(k.over, c.over) << c.what;
    }
}

TEST_F(UiTest, ButtonsClickOnlyWhenReleasedOverThemAndWhileInteractable) {
    Scene(Overlap(R"({"type":"CanvasGroup","blocksRaycasts":false})"));
    Clicks k;
    k.Watch();
    auto* under = Obj("Canvas/UnderG/Under")->GetComponent<Button>();
    Vec2 centre = render::ReferenceToWindow({135, 240});

    Press(centre);
    EXPECT_TRUE(under->pressed());
    Frames(1);
    EXPECT_NE(Obj("Canvas/UnderG/Under")->GetComponent<Image>()->tint(), (Color{1, 1, 1, 1}));
    // The button spans 85 to 185 by 210 to 270 in reference units, so this point is well outside
    // it.
    Release(render::ReferenceToWindow({10, 10}));  // let go elsewhere
    Frames(1);
    EXPECT_EQ(k.under, 0);
    EXPECT_FALSE(under->pressed());

    under->SetInteractable(false);
    Tap({135, 240});
    EXPECT_EQ(k.under, 0);
    under->SetInteractable(true);
    Tap({135, 240});
    Frames(1);
    EXPECT_EQ(k.under, 1);

    // Listeners: removed one by one or all at once.
    int extra = 0;
    auto id = under->onClick.Add([&] { ++extra; });
    Tap({135, 240});
    Frames(1);
    EXPECT_EQ(extra, 1);
    under->onClick.Remove(id);
    Tap({135, 240});
    Frames(1);
    EXPECT_EQ(extra, 1);
    // One click from before, one with both listeners and one after the removal make three: Remove
    // takes away just the listener with that id.
    EXPECT_EQ(k.under, 3);
    under->onClick.Clear();
    Tap({135, 240});
    Frames(1);
    EXPECT_EQ(k.under, 3);
}

TEST_F(UiTest, HigherSortingCanvasIsOnTopAndHiddenObjectsTakeNothing) {
    // Order 5 and the name High belong to the canvas listed first, so the tap can reach it only if
    // sortingOrder outweighs the place in the list.
    std::string low =
        CanvasJson(R"([{"name":"B","components":[{"type":"RectTransform","size":[80,80]},
        {"type":"Image"},{"type":"Button"}]}])",
                   5, "High");
    std::string high =
        CanvasJson(R"([{"name":"B","components":[{"type":"RectTransform","size":[80,80]},
        {"type":"Image"},{"type":"Button"}]}])",
                   0, "Low");
    Scene("[" + low + "," + high + "]");
    int hi = 0, lo = 0;
    Obj("High/B")->GetComponent<Button>()->onClick.Add([&] { ++hi; });
    Obj("Low/B")->GetComponent<Button>()->onClick.Add([&] { ++lo; });
    Tap({135, 240});
    Frames(1);
    EXPECT_EQ(hi, 1);
    EXPECT_EQ(lo, 0);
    Obj("High/B")->SetActive(false);
    Tap({135, 240});
    Frames(1);
    EXPECT_EQ(hi, 1);
    EXPECT_EQ(lo, 1);
    Tap({5, 5});  // nothing there
    Frames(1);
    EXPECT_EQ(hi + lo, 2);
}

TEST_F(UiTest, PointerClickWorksOnWorldSprites) {
    Scene(R"([{"name":"Cam","components":[{"type":"Camera"}]},
      {"name":"Ufo","position":[0,100,0],"components":[{"type":"SpriteRenderer","sprite":"fixtures/ufo"},
        {"type":"PointerClick"}]}])");
    int n = 0;
    Obj("Ufo")->GetComponent<PointerClick>()->onClick.Add([&] { ++n; });
    // ClickPoint answers in window pixels: the sprite is 100 units above the centre, so 240 - 100
    // = 140 units from the top, and twice that is 280. That is why the point goes to Press and not
    // to Tap, which would convert it again.
    auto p = ui::ClickPoint(Obj("Ufo"));
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 270, 1e-3);
    EXPECT_NEAR(p->y, 280, 1e-3);  // 140 units from the top
    Press(*p);
    Release(*p);
    Frames(1);
    EXPECT_EQ(n, 1);
    Tap({135, 400});
    Frames(1);
    EXPECT_EQ(n, 1);
}
