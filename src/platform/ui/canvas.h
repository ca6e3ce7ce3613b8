#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_node.h"

namespace sb {

// A screen-space overlay drawn after the world, root canvases in sorting order. Its size in
// units is the screen divided by its CanvasScaler's factor (no scaler: one unit per pixel).
//
// Settings: {"sortingOrder":0}
class Canvas : public Component {
  public:
    void Configure(const Settings& s) override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    float scaleFactor() const;
    Vec2 size() const;  // units
    bool isRootCanvas() const;
    // The canvas's own rectangle: centred on its origin, the whole screen.
    RectLayout RootLayout() const;
    // Canvas units (origin centre, y up) to window pixels (origin top left, y down).
    Affine CanvasToWindow() const;

    // Visits its active objects depth first in drawing order; the visitor returns false to skip
    // an object's children.
    void Walk(const std::function<bool(const UiNode&)>& visit) const;

    // Active root canvases of the persistent and active scenes, back to front.
    static std::vector<Canvas*> RootsInDrawOrder();

  private:
    int sortingOrder_ = 0;
};

}  // namespace sb
