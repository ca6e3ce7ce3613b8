/*
 * Checks the conversions between pixels, world units and the 270 x 480 reference screen across
 * several screen shapes. Screen size is shared state that the cameras and the render functions
 * read, so the table tests set it before converting. Most points are taken there and back, which
 * catches a pair of conversions that disagree.
 */
#include "platform/render/camera.h"

#include "platform/scene/world.h"
#include "render_fixture.h"

using namespace sb;

namespace {

struct ScreenCase {
    int w, h;
    float halfHeight;
    Rect viewport;
    Vec3 screen;  // bottom-left origin pixels
    Vec2 world;   // expected world point
};

}  // namespace

// The fitting the game's camera controller does for phones, tall phones and tablets; the camera
// must turn its viewport and half-height into the right world points.
TEST_F(RenderTest, CameraMapsScreenToWorldThroughViewport) {
    // On 1080 x 1920 a half-height of 240 shows 480 units, and 480 * 1080 / 1920 = 270 across,
    // hence -135 to 135. The tablet band starts at 0.125 * 1536 = 192; pixel 0 lies 192 * 480 /
    // 2048 = 45 units further left, at -180.
    const ScreenCase cases[] = {
        {1080, 1920, 240, {0, 0, 1, 1}, {0, 0, 0}, {-135, -240}},
        {1080, 1920, 240, {0, 0, 1, 1}, {1080, 1920, 0}, {135, 240}},
        {1080, 2400, 300, {0, 0, 1, 1}, {0, 0, 0}, {-135, -300}},
        {1080, 2400, 300, {0, 0, 1, 1}, {540, 1200, 0}, {0, 0}},
        // Tablet: a 0.75 wide band in the middle shows the 270 x 480 reference.
        {1536, 2048, 240, {0.125f, 0, 0.75f, 1}, {192, 0, 0}, {-135, -240}},
        {1536, 2048, 240, {0.125f, 0, 0.75f, 1}, {1344, 2048, 0}, {135, 240}},
        {1536, 2048, 240, {0.125f, 0, 0.75f, 1}, {0, 0, 0}, {-180, -240}},
    };
    GameObject* o = World::CreateObject("Cam");
    auto* cam = o->AddComponent<Camera>();
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        cam->SetOrthographicSize(c.halfHeight);
        cam->SetRect(c.viewport);
        Vec3 w = cam->ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.w << "x" << c.h;
        Vec3 back = cam->WorldToScreen({c.world.x, c.world.y, 0});
        // Looser than the world check because one unit covers at least four pixels here, which
        // magnifies rounding.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
}

TEST_F(RenderTest, CameraWindowPointsHaveOriginTopLeftAndFollowCameraPosition) {
    GameObject* o = World::CreateObject("Cam");
    auto* cam = o->AddComponent<Camera>();
    o->transform().localPosition = {10, 20, -10};
    // At two pixels per unit the view spans 270 x 480 around (10, 20), so its top left is 10 - 135
    // = -125 and 20 + 240 = 260.
    Vec2 tl = cam->WindowToWorld({0, 0});
    EXPECT_NEAR(tl.x, -125, 1e-3);
    EXPECT_NEAR(tl.y, 260, 1e-3);
    Vec2 w = cam->WorldToWindow({10, 20});
    EXPECT_NEAR(w.x, 270, 1e-3);
    EXPECT_NEAR(w.y, 480, 1e-3);
    EXPECT_EQ(Camera::Main(), cam);
    // An inactive object's camera must not be returned as the main one.
    o->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, ReferencePointsMapIntoTheFittedReferenceScreen) {
    struct {
        int w, h;
        Vec2 ref, window;
    } cases[] = {
        {540, 960, {0, 0}, {0, 0}},
        {540, 960, {270, 480}, {540, 960}},
        {540, 960, {135, 100}, {270, 200}},
        {1536, 2048, {0, 0}, {192, 0}},  // pillarboxed sides
        {1080, 2400, {0, 0}, {0, 240}},  // taller screen: centred
        {1080, 2400, {270, 480}, {1080, 2160}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        // The smaller of the two scales wins and the rest is split evenly: on 1080 x 2400 that is
        // 4, so 1920 rows are used and (2400 - 1920) / 2 = 240 lie above.
        Vec2 p = render::ReferenceToWindow(c.ref);
        EXPECT_NEAR(p.x, c.window.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(p.y, c.window.y, 1e-3) << c.w << "x" << c.h;
        Vec2 r = render::WindowToReference(p);
        EXPECT_NEAR(r.x, c.ref.x, 1e-3);
        EXPECT_NEAR(r.y, c.ref.y, 1e-3);
    }
}
