/*
 * Drives one batter object: starts its animator states, lights the win sparkles and fades the aura
 * in. Configure binds the child objects and Awake switches them off, so that Win and ShowAura have
 * something to reveal later. When a clip fires EndBattingAnimation, the callback raises myEvent,
 * which BatterManager passes on to its own listeners.
 */
#include "match/batter_controller.h"

#include "platform/anim/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/bind.h"
#include "platform/time/routine.h"
#include "platform/tween/tween.h"

namespace game {

void BatterController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"", animator},
                       {"batterKira1", kira1},
                       {"batterKira2", kira2},
                       {"batterKira3", kira3},
                       {"Rig/spAura", aura_}});
    if (sb::GameObject* a = aura_.get()) auraAnimator = a->GetComponent<sb::Animator>();
    RegisterAnimEvent("EndBattingAnimation",
                      [this](const sb::AnimEventArg&) { EndBattingAnimation(); });
}

// The sparkles and the aura wait for their moment.
void BatterController::Awake() {
    for (auto* o : {&kira1, &kira2, &kira3, &aura_})
        if (sb::GameObject* g = o->get()) g->SetActive(false);
}

void BatterController::Play(const char* state) {
    if (animator) animator->Play(state);
}

void BatterController::Batting() {
    if (animator) animator->Play("batting", 0, 0);
}

void BatterController::Win() {
    Play("win");
    StartRoutine(ShowKira());
}

sb::Routine BatterController::ShowKira() {
    // The sparkles come on in turn, about 0.5, 1.0 and 1.5 seconds after Win. The weak pointer is
    // read after the wait, because the object may have gone in the meantime.
    for (auto* k : {&kira1, &kira2, &kira3}) {
        co_await sb::WaitForSeconds{0.5f};
        if (sb::GameObject* o = k->get()) o->SetActive(true);
    }
}

void BatterController::ShowAura() {
    sb::GameObject* a = aura_.get();
    if (!a) return;
    a->SetActive(true);
    if (auto* sr = a->GetComponent<sb::SpriteRenderer>()) {
        // Starting from transparent makes a repeated call fade in again, from 0 to 1 over half a
        // second.
        sr->SetAlpha(0);
        sb::tween::Float([sr] { return sr->alpha(); }, [sr](float v) { sr->SetAlpha(v); }, 1, 0.5f)
            ->SetTarget(a);
    }
}

void BatterController::HideAura() {
    if (sb::GameObject* a = aura_.get()) a->SetActive(false);
}

void BatterController::EndBattingAnimation() {
    myEvent.Invoke();
}

}  // namespace game
