#include "match/hit_ball_controller.h"

#include "platform/anim/animator.h"

namespace game {

void HitBallController::Awake() {
    Init();
}

void HitBallController::Init() {
    if (initialised_) return;
    initialised_ = true;
    RegisterAnimEvent("Explotion", [this](const sb::AnimEventArg&) { ExplotionEvent.Invoke(); });
    RegisterAnimEvent("EndAnimation", [this](const sb::AnimEventArg&) { EndEvent.Invoke(); });
    RegisterAnimEvent("EndAnimationP10", [this](const sb::AnimEventArg&) { EndEventP10.Invoke(); });
}

void HitBallController::PlayBall(const std::string& animationID, bool isLastStage) {
    Init();
    if (!animator) animator = gameObject()->GetComponent<sb::Animator>();
    if (animator) animator->Play(isLastStage ? animationID + "_last" : animationID);
}

}  // namespace game
