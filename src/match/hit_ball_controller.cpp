/*
 * Turns the animation events of a hit ball's clip into three events that its owner subscribes to,
 * and starts the clip on request.
 */
#include "match/hit_ball_controller.h"

#include "platform/anim/animator.h"
#include "platform/scene/bind.h"

namespace game {

void HitBallController::Configure(const sb::Settings&) {
    animator = sb::Bind<sb::Animator>(this, "");
    RegisterAnimEvent("Explotion", [this](const sb::AnimEventArg&) { ExplotionEvent.Invoke(); });
    RegisterAnimEvent("EndAnimation", [this](const sb::AnimEventArg&) { EndEvent.Invoke(); });
    RegisterAnimEvent("EndAnimationP10", [this](const sb::AnimEventArg&) { EndEventP10.Invoke(); });
}

void HitBallController::PlayBall(const std::string& animationID, bool isLastStage) {
    // On the last stage clip "p" is played as "p_last".
    if (animator) animator->Play(isLastStage ? animationID + "_last" : animationID);
}

}  // namespace game
