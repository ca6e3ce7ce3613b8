#pragma once

#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace sb {

// Where a UI object lies: its rectangle in its own space (relative to its pivot) and the map from
// that space to its canvas (units, origin at the canvas centre, y up).
struct RectLayout {
    Affine toCanvas;
    Rect local;
};

}  // namespace sb
