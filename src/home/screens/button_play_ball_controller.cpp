/*
 * Shows or hides one look of the play button by its object's active state, and hands the cost to
 * the child "numStamina"; without that child the cost is ignored.
 */
#include "home/screens/button_play_ball_controller.h"

#include "home/screens/stamina_cost_controller.h"
#include "platform/scene/bind.h"

namespace game {

void ButtonPlayBallController::Configure(const sb::Settings&) {
    staminaCostCon = sb::Bind<StaminaCostController>(this, "numStamina");
}

void ButtonPlayBallController::SetStaminaCost(int cost) {
    if (staminaCostCon) staminaCostCon->SetStaminaCost(cost);
}

void ButtonPlayBallController::Show() {
    gameObject()->SetActive(true);
}

void ButtonPlayBallController::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
