/*
 * Maps world points into UI space, using window pixels as the space that camera and canvas share.
 */
#include "platform/ui/world_to_canvas.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace sb::ui {

std::optional<Vec2> WorldToCanvas(Vec2 world, const Canvas& canvas, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) return std::nullopt;
    return canvas.CanvasToWindow().Inverse().Apply(camera->WorldToWindow(world));
}

std::optional<Vec2> WorldToRect(Vec2 world, const RectTransform& rect, const Camera* camera) {
    const Canvas* canvas = rect.canvas();
    // A rect outside a canvas has no window mapping to go through.
    if (!canvas) return std::nullopt;
    auto p = WorldToCanvas(world, *canvas, camera);
    if (!p) return std::nullopt;
    // toCanvas leads from the rect's own space to canvas units, so its inverse takes the canvas
    // point back into the rect.
    return rect.Layout().toCanvas.Inverse().Apply(*p);
}

}  // namespace sb::ui
