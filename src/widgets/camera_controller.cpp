/*
 * Turns the screen's height-to-width ratio into an orthographic size and applies it to the camera.
 * Awake and Update both go through ChangeCameraScall, which does the work only when the ratio
 * differs from the last one applied. Compute is pure arithmetic on its arguments; the caller
 * copies its result into the camera and the public fields. The tablet flag left behind is what
 * TabletCanvas reads later.
 */
#include "widgets/camera_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/settings.h"

namespace game {

// The tolerance grows with the larger operand; the tiny floor keeps two zeros equal, where a
// strict comparison with 0 would fail.
bool CameraController::Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8);
}

// Ratios are height over width, so a smaller one means a wider screen. With the 270 x 480 defaults
// the base size is 240; a 1080 x 2400 screen has a = 2.222 against r = 1.778, which scales it by
// 1.25 to 300 and keeps the visible width at 270.
CameraController::Fit CameraController::Compute(float screenWidth, float screenHeight, float width,
                                                float height, float pixelPerUnit) {
    Fit f;
    const float a = screenHeight / screenWidth;
    const float r = height / width;
    f.orthographicSize = height * 0.5f / pixelPerUnit;
    // The whole screen is drawn: wider screens keep the reference height and show more width,
    // taller ones keep its width and show more height. Scenes paint past the reference edges.
    if (r > a) {
        // A 768 x 1024 screen gives 1.778 - 1.333 = 0.445 and counts as a tablet; a slightly wider
        // phone stays below 0.1.
        f.isTablet = r - a >= 0.1f;
    } else {
        f.orthographicSize = a / r * f.orthographicSize;
    }
    return f;
}

void CameraController::Configure(const sb::Settings& s) {
    width = s.Float("width", width);
    height = s.Float("height", height);
    pixelPerUnit = s.Float("pixelPerUnit", pixelPerUnit);
    if (s.Has("cam")) camRef_ = s.Ref<sb::Camera>("cam");
}

void CameraController::Awake() {
    // A camera named in the settings wins over the one on this object.
    if (!camRef_) camRef_ = gameObject()->GetComponent<sb::Camera>();
    cam = camRef_.get();
    if (!cam) sb::log::Error("[CameraController] no camera to fit on '" + name() + "'");
    ChangeCameraScall();
}

void CameraController::Update() {
    ChangeCameraScall();
}

void CameraController::ChangeCameraScall() {
    cam = camRef_.get();
    if (!cam) return;
    const float sw = static_cast<float>(sb::Screen::width());
    const float sh = static_cast<float>(sb::Screen::height());
    // Guards the division below; beforeAspect is left alone, so a later frame tries again.
    if (sw <= 0 || sh <= 0) return;
    const float a = sh / sw;
    // beforeAspect starts at 0, which no real ratio matches, so the first valid call always fits.
    if (Approximately(a, beforeAspect)) return;

    const Fit f = Compute(sw, sh, width, height, pixelPerUnit);
    isTablet = f.isTablet;
    cam->SetOrthographicSize(f.orthographicSize);
    cam->SetRect(f.viewport);

    sb::Vec3 tl = cam->ScreenToWorld({0, 0, 0});
    sb::Vec3 br = cam->ScreenToWorld({sw, sh, 0});
    topLeft = {tl.x, -tl.y, tl.z};
    bottomRight = {br.x, -br.y, br.z};
    // Stored last, once the camera and both corners agree with this ratio.
    beforeAspect = a;
}

}  // namespace game
