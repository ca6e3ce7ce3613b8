/*
 * Converts between a node's own space and window pixels, for drawing and for hit tests.
 */
#include "platform/ui/ui_node.h"

#include <algorithm>
#include <cmath>

namespace sb {

void UiNode::Place(const Rect& r, Vec2& center, Vec2& size, float& angle, bool& mirrored) const {
    const Affine& m = toWindow;
    center = m.Apply(r.center());
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    size = {r.w * sx, r.h * sy};
    // The canvas-to-window map flips y, so an unmirrored object has a negative determinant.
    mirrored = (m.a * m.d - m.b * m.c) > 0;
    // Undoes the flip before measuring the angle: a mirrored, unrotated node has a = -1 and b = 0,
    // which would otherwise read as 180 degrees instead of 0.
    float ax = mirrored ? -m.a : m.a, ay = mirrored ? -m.b : m.b;
    angle = std::atan2(ay, ax) * 180.0f / 3.14159265358979f;
}

Rect UiNode::WindowBounds(const Rect& r) const {
    return Bounds(toWindow, r);
}

bool UiNode::Contains(Vec2 window) const {
    // The clip is in window pixels, so it is tested before the point is converted.
    if (clipped && !clip.Contains(window)) return false;
    Vec2 p = toWindow.Inverse().Apply(window);
    return layout.local.Contains(p);
}

}  // namespace sb
