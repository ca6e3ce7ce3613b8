#pragma once

#include "platform/core/math.h"
#include "platform/render/rect.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_layout.h"

namespace sb {

class Canvas;

// The rectangle of a UI object inside its parent's. The anchored position is the object's local
// position (so position tweens and clips move it): the offset of its pivot from the anchor
// reference point. Rotation and scale come from the transform, about the pivot.
//
// Settings: {"anchorMin":[0.5,0.5], "anchorMax":[0.5,0.5], "pivot":[0.5,0.5],
//            "anchoredPosition":[0,0] (else the object's "position"), "size":[w,h]}
class RectTransform : public Component {
  public:
    void Configure(const Settings& s) override;
    bool ApplyAnimProperty(const AnimValue& v) override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vec2 p) { pivot_ = p; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
    void SetAnchoredPosition(Vec2 p);

    // Own rectangle relative to the pivot, and its map to the canvas.
    RectLayout Layout() const;
    Rect rect() const { return Layout().local; }
    Canvas* canvas() const;  // the root canvas above, or null

    // The layout of a child rect inside `parent` (parent local space, relative to its pivot).
    static RectLayout Compute(const RectLayout& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                              Vec2 anchoredPosition, Vec2 sizeDelta, float rotation, Vec2 scale);
    RectLayout ComputeIn(const RectLayout& parent) const;

  private:
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace sb
