/*
 * Plays animation states by name and passes the clips' events on, as sounds or through myEvent,
 * which tells a listener that a clip has ended. It also rounds the object's position for drawing:
 * LateUpdate stores the exact position and rounds it, and OnPostRender puts the exact one back.
 */
#include "title/op_animation_controller.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "audio/ufo_sound_cues.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"

namespace game {

namespace {
void PlaySe(const SoundData& sd, float volume) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, volume);
}
}  // namespace

// The names must match the events in the clips exactly.
OpAnimationController::OpAnimationController() {
    RegisterAnimEvent("EndAnimation", [this](const sb::AnimEventArg&) { EndAnimation(); });
    RegisterAnimEvent("SeUfo", [this](const sb::AnimEventArg&) { SeUfo(); });
    RegisterAnimEvent("SeUfoAppear", [this](const sb::AnimEventArg&) { SeUfoAppear(); });
    RegisterAnimEvent("SeBomb", [this](const sb::AnimEventArg&) { SeBomb(); });
    RegisterAnimEvent("SeBomb2", [this](const sb::AnimEventArg&) { SeBomb2(); });
    RegisterAnimEvent("SeBomb3", [this](const sb::AnimEventArg&) { SeBomb3(); });
}

void OpAnimationController::Awake() {
    animator = gameObject()->GetComponent<sb::Animator>();
    if (!animator) sb::log::Error("OpAnimationController: no animator on '" + name() + "'");
}

void OpAnimationController::LateUpdate() {
    if (!animator) return;
    auto& p = transform().localPosition;
    // Saved before rounding, or the fraction would be lost: 10.4 is drawn at 10 and then restored
    // to 10.4.
    cashPosition = p;
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    p.x = std::nearbyint(p.x);
    p.y = std::nearbyint(p.y);
    p.z = std::nearbyint(p.z);
    snapped_ = true;
}

void OpAnimationController::OnPostRender() {
    // Without the flag, a render with no LateUpdate before it would write back an old position.
    if (!animator || !snapped_) return;
    transform().localPosition = cashPosition;
    snapped_ = false;
}

void OpAnimationController::PlayAnimation(std::string_view label) {
    // Covers a call that comes before Awake has run.
    if (!animator) Awake();
    if (!animator) return;
    sb::trace::Emit("opening", {{"state", label}});
    animator->Play(label, 0, 0);
}

void OpAnimationController::StopAnimation() {
    // PlayAnimation does not enable the animator again.
    if (animator) animator->SetEnabled(false);
}

void OpAnimationController::EndAnimation() {
    myEvent.Invoke();
}

void OpAnimationController::SeUfo() {
    UfoSoundCues::SeUfo();
}
void OpAnimationController::SeUfoAppear() {
    PlaySe(SoundData::SE_GAME_ENEMY_THROW_9, 0.15f);
}
void OpAnimationController::SeBomb() {
    UfoSoundCues::SeBomb();
}
void OpAnimationController::SeBomb2() {
    UfoSoundCues::SeBomb2();
}
void OpAnimationController::SeBomb3() {
    UfoSoundCues::SeBomb3();
}

}  // namespace game
