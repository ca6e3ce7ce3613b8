#include "platform/render/pixel_snap.h"

#include <cmath>

namespace sb {

float PixelSnap::SnapUnit(float v) {
    return std::nearbyint(v);
}

void PixelSnap::LateUpdate() {
    kept_ = transform().localPosition;
    holding_ = true;
    transform().localPosition = Snapped(kept_);
}

void PixelSnap::OnPostRender() {
    if (!holding_) return;
    holding_ = false;
    // Someone moved it on purpose after the snap: keep that move.
    if (transform().localPosition == Snapped(kept_)) transform().localPosition = kept_;
}

}  // namespace sb
