/*
 * Checks how the camera fits a 270 x 480 reference into screens of different shapes. The table
 * tests call the pure calculation directly, while the fixture tests put the controller in a scene
 * and let a frame apply the result to the camera, the corners and the canvas scaler.
 */
#include "widgets/camera_controller.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/camera.h"
#include "platform/ui/canvas_scaler.h"
#include "widget_fixture.h"
#include "widgets/tablet_canvas.h"

namespace game::test {
namespace {

// One screen size in pixels with the expected tablet flag and half of the visible height in
// reference units.
struct CameraCase {
    const char* what;
    float w, h;
    bool tablet;
    float halfHeight;
    // The case's name, where the test's output would print its bytes.
    friend void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.what; }
};

class CameraTable : public ::testing::TestWithParam<CameraCase> {};

// Every shape is drawn edge to edge (no bars); the reference stays whole inside it.
TEST_P(CameraTable, FitsTheReferenceScreen) {
    // The height of 480 is kept unless that would show less than 270 across. At 1080 x 2400 it
    // would show only 216, so the half height grows to 135 * 2400 / 1080 = 300.
    const CameraCase& c = GetParam();
    const auto f = CameraController::Compute(c.w, c.h, 270, 480, 1);
    EXPECT_EQ(f.isTablet, c.tablet);
    EXPECT_FLOAT_EQ(f.viewport.x, 0);
    EXPECT_FLOAT_EQ(f.viewport.y, 0);
    EXPECT_FLOAT_EQ(f.viewport.w, 1);
    EXPECT_FLOAT_EQ(f.viewport.h, 1);
    EXPECT_NEAR(f.orthographicSize, c.halfHeight, 1e-3);
    EXPECT_GE(f.orthographicSize * 2 * c.w / c.h, 270 - 1e-3);
}

// The cases enclose the tablet limit: a height of 1.6 times the width is still a tablet, 1.7 times
// is a phone.
INSTANTIATE_TEST_SUITE_P(Screens, CameraTable,
                         ::testing::Values(CameraCase{"tablet 4:3", 1536, 2048, true, 240},
                                           CameraCase{"phone 16:9", 1080, 1920, false, 240},
                                           CameraCase{"tall phone", 1080, 2400, false, 300},
                                           CameraCase{"tablet 16:10", 800, 1280, true, 240},
                                           CameraCase{"wide phone", 1000, 1700, false, 240},
                                           CameraCase{"window", 540, 960, false, 240}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "tablet 4:3" becomes "tablet_4_3". Names must also stay
                             // unique after the replacement.
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// MakeCamera puts both components on one object and keeps the Camera in `cam`, so a test can
// compare what the controller reports with what the camera received.
class CameraControllerTest : public WidgetTest {
  protected:
    CameraController* MakeCamera() {
        sb::GameObject* o = sb::World::CreateObject("Main Camera");
        cam = o->AddComponent<sb::Camera>();
        return o->AddComponent<CameraController>();
    }
    sb::Camera* cam = nullptr;
};

TEST_F(CameraControllerTest, FollowsTheScreenAndReportsTheVisibleCorners) {
    sb::Screen::SetSize(1080, 2400);
    CameraController* cc = MakeCamera();
    Frames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 300);
    // Half the visible width is 300 * 1080 / 2400 = 135, with the origin in the middle of the
    // screen. After the resize below it is 240 * 1536 / 2048 = 180.
    EXPECT_NEAR(cc->topLeft.x, -135, 1e-3);
    EXPECT_NEAR(cc->topLeft.y, 300, 1e-3);
    EXPECT_NEAR(cc->bottomRight.x, 135, 1e-3);
    EXPECT_NEAR(cc->bottomRight.y, -300, 1e-3);
    EXPECT_FLOAT_EQ(cc->beforeAspect, 2400.0f / 1080.0f);

    // A resized window is followed on the next frame.
    sb::Screen::SetSize(1536, 2048);
    Frames(1);
    EXPECT_TRUE(cc->isTablet);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 240);
    EXPECT_NEAR(cc->topLeft.x, -180, 1e-3);
    EXPECT_NEAR(cc->bottomRight.x, 180, 1e-3);
}

TEST_F(CameraControllerTest, TabletCanvasMatchesHeightOnlyOnTablets) {
    for (bool tablet : {true, false}) {
        // Each pass starts from a reset engine and an empty scene, so the second does not find the
        // camera and canvas of the first.
        sb::Engine::Reset();
        sb::World::NewEmptyScene("Test");
        sb::Screen::SetSize(tablet ? 1536 : 1080, 2048);
        MakeCamera();
        sb::GameObject* canvas = sb::World::CreateObject("Canvas");
        auto* scaler = canvas->AddComponent<sb::CanvasScaler>();
        // Starts between the two expected results, so both 1 and 0 prove that the component wrote
        // the value.
        scaler->SetMatchWidthOrHeight(0.5f);
        canvas->AddComponent<TabletCanvas>();
        Frames(1);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), tablet ? 1.0f : 0.0f) << tablet;
    }
}

}  // namespace
}  // namespace game::test
