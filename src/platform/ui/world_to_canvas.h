#pragma once

#include <optional>

#include "platform/core/math.h"

namespace sb {

class Camera;
class Canvas;
class RectTransform;

namespace ui {
// A world point as seen through `camera` (null: the main camera), in canvas units (origin at the
// canvas centre, y up). Empty without a camera.
std::optional<Vec2> WorldToCanvas(Vec2 world, const Canvas& canvas, const Camera* camera = nullptr);
// The same point in `rect`'s own space (relative to its pivot): the anchored position that puts a
// child anchored at that pivot over the world point. Empty without a camera or a canvas.
std::optional<Vec2> WorldToRect(Vec2 world, const RectTransform& rect,
                                const Camera* camera = nullptr);
}  // namespace ui

}  // namespace sb
