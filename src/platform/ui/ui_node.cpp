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
    float ax = mirrored ? -m.a : m.a, ay = mirrored ? -m.b : m.b;
    angle = std::atan2(ay, ax) * 180.0f / 3.14159265358979f;
}

Rect UiNode::WindowBounds(const Rect& r) const {
    Vec2 c[4] = {toWindow.Apply({r.x, r.y}), toWindow.Apply({r.xMax(), r.y}),
                 toWindow.Apply({r.xMax(), r.yMax()}), toWindow.Apply({r.x, r.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool UiNode::Contains(Vec2 window) const {
    if (clipped && !clip.Contains(window)) return false;
    Vec2 p = toWindow.Inverse().Apply(window);
    return layout.local.Contains(p);
}

}  // namespace sb
