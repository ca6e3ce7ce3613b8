#include "match/batter_controller.h"

#include "platform/anim/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/routine.h"
#include "platform/tween/tween.h"

namespace game {

void BatterController::Awake() {
    Init();
}

void BatterController::Init() {
    if (initialised_) return;
    initialised_ = true;
    animator = gameObject()->GetComponent<sb::Animator>();
    sb::GameObject* k[3] = {gameObject()->FindDeep("batterKira1"),
                            gameObject()->FindDeep("batterKira2"),
                            gameObject()->FindDeep("batterKira3")};
    kira1 = k[0];
    kira2 = k[1];
    kira3 = k[2];
    for (sb::GameObject* o : k)
        if (o) o->SetActive(false);
    if (sb::GameObject* a = gameObject()->FindDeep("spAura")) {
        aura_ = a;
        auraAnimator = a->GetComponent<sb::Animator>();
        a->SetActive(false);
    }
    RegisterAnimEvent("EndBattingAnimation",
                      [this](const sb::AnimEventArg&) { EndBattingAnimation(); });
}

void BatterController::Play(const char* state) {
    Init();
    if (animator) animator->Play(state);
}

void BatterController::Batting() {
    Init();
    if (animator) animator->Play("batting", 0, 0);
}

void BatterController::Win() {
    Play("win");
    StartRoutine(ShowKira());
}

sb::Routine BatterController::ShowKira() {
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
