/*
 * Copies the camera fitting's tablet decision into the canvas scaler, where 1 matches height and 0
 * matches width.
 */
#include "widgets/tablet_canvas.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_scaler.h"
#include "widgets/camera_controller.h"

namespace game {

// Reads isTablet once, so the camera must have been fitted by then; a later change of screen shape
// is not followed. If a component is missing, the scaler keeps its setting.
void TabletCanvas::Start() {
    auto* scaler = gameObject()->GetComponent<sb::CanvasScaler>();
    if (!scaler) {
        sb::log::Error("[TabletCanvas] no CanvasScaler on '" + name() + "'");
        return;
    }
    sb::Camera* main = sb::Camera::Main();
    auto* fitter = main ? main->gameObject()->GetComponent<CameraController>() : nullptr;
    if (!fitter) {
        sb::log::Error("[TabletCanvas] the main camera has no CameraController");
        return;
    }
    scaler->SetMatchWidthOrHeight(fitter->isTablet ? 1.0f : 0.0f);
}

}  // namespace game
