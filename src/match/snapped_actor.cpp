#include "match/snapped_actor.h"

#include "platform/render/pixel_snap.h"

namespace game {

void SnappedActor::LateUpdate() {
    cashPosition = transform().localPosition;
    holding_ = true;
    transform().localPosition = sb::PixelSnap::Snapped(cashPosition);
}

void SnappedActor::OnPostRender() {
    Restore();
}

// Deactivated between the snap and the render: do not keep the rounded position.
void SnappedActor::OnDisable() {
    Restore();
}

void SnappedActor::Restore() {
    if (!holding_) return;
    holding_ = false;
    transform().localPosition = cashPosition;
}

}  // namespace game
