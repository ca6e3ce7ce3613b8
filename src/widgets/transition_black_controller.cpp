/*
 * Switches the black overlay between its animator states and passes the end of a clip on to
 * listeners. Each switch goes through PlayState, while the clip's EndAnimation event reaches the
 * handler registered in the constructor, which raises myEvent.
 */
#include "widgets/transition_black_controller.h"

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"

namespace game {

TransitionBlackController::TransitionBlackController() {
    RegisterAnimEvent("EndAnimation", [this](const sb::AnimEventArg&) { EndAnimation(); });
}

void TransitionBlackController::Awake() {
    Anim();
}

sb::Animator* TransitionBlackController::Anim() {
    // Cached once found; a failed lookup is logged and tried again at the next call.
    if (!animator) animator = gameObject()->GetComponent<sb::Animator>();
    if (!animator) sb::log::Error("TransitionBlackController: no animator on '" + name() + "'");
    return animator;
}

void TransitionBlackController::PlayState(std::string_view state) {
    sb::trace::Emit("transition", {{"object", name()}, {"state", state}});
    // A transition always runs from its beginning, even when it played last time.
    if (sb::Animator* a = Anim()) a->Play(state, 0, 0);
}

void TransitionBlackController::OutTransition() {
    gameObject()->SetActive(true);
    PlayState("out");
}

void TransitionBlackController::InTransition() {
    // Hide leaves the object inactive, so it is switched on before the state is played.
    gameObject()->SetActive(true);
    PlayState("in");
}

void TransitionBlackController::Hide() {
    PlayState("idle");
    gameObject()->SetActive(false);
}

void TransitionBlackController::ShowBlack() {
    gameObject()->SetActive(true);
    PlayState("loading");
}

// Unlike InTransition this does not activate the object, so it has to be active already.
void TransitionBlackController::InInnerTransition() {
    PlayState("InInner");
}

void TransitionBlackController::OutInnerTransition() {
    PlayState("OutInner");
}

void TransitionBlackController::EndAnimation() {
    myEvent.Invoke();
}

}  // namespace game
