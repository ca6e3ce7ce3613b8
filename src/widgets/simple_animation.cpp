/*
 * Starts and freezes an animator, and swaps in a snapped position just for drawing. LateUpdate
 * saves the exact position and snaps; OnPostRender or OnDisable puts it back through Restore.
 */
#include "widgets/simple_animation.h"

#include "platform/anim/animator.h"
#include "platform/render/pixel_snap.h"
#include "platform/scene/bind.h"

namespace game {

SimpleAnimation::SimpleAnimation() {
    RegisterAnimEvent("EndAnimation", [this](const sb::AnimEventArg&) { myEvent.Invoke(); });
}

void SimpleAnimation::Configure(const sb::Settings&) {
    animator = sb::Bind<sb::Animator>(this, "");
}

void SimpleAnimation::PlayAnimation(const std::string& label) {
    if (!animator) return;
    // StopAnimation leaves the speed at 0, so without this a new clip would stay on its first
    // frame.
    animator->SetSpeed(1);
    animator->Play(label, 0, 0);
}

// Freezes the current pose without raising myEvent.
void SimpleAnimation::StopAnimation() {
    if (animator) animator->SetSpeed(0);
}

void SimpleAnimation::LateUpdate() {
    cashPosition = transform().localPosition;
    holding_ = true;
    transform().localPosition = sb::PixelSnap::Snapped(cashPosition);
}

void SimpleAnimation::OnPostRender() {
    Restore();
}

// Deactivated between the snap and the render: do not keep the rounded position.
void SimpleAnimation::OnDisable() {
    Restore();
}

void SimpleAnimation::Restore() {
    // Makes a second call harmless: otherwise a later OnDisable would overwrite newer movement
    // with an old saved position.
    if (!holding_) return;
    holding_ = false;
    transform().localPosition = cashPosition;
}

}  // namespace game
