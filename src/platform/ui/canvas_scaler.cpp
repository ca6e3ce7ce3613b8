/*
 * Derives the canvas scale from the current window size on each call, so a resized window needs no
 * notification.
 */
#include "platform/ui/canvas_scaler.h"

#include <cmath>

#include "platform/render/screen.h"
#include "platform/scene/settings.h"

namespace sb {

void CanvasScaler::Configure(const Settings& s) {
    reference_ = s.GetVec2("referenceResolution", reference_);
    match_ = Clamp01(s.Float("match", match_));
}

float CanvasScaler::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // Guards the divisions and logarithms below: an empty window or reference gives factor 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // For 540x1920 against 270x480 the ratios are 2 and 4, their logs 1 and 2; match 0.5 gives
    // 2^1.5, about 2.83.
    float lw = std::log2(screen.x / reference.x);
    float lh = std::log2(screen.y / reference.y);
    return std::exp2(Lerp(lw, lh, Clamp01(match)));
}

float CanvasScaler::scaleFactor() const {
    return ScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                       reference_, match_);
}

}  // namespace sb
