/*
 * Passes the home header's numbers on to three child widgets bound by scene name in Configure; a
 * widget that is not there is skipped. The stamina-gain animation makes a round trip: the gauge
 * plays it, its event comes back here, and myEvent then tells this class's own listeners that it
 * ended.
 */
#include "home/shell/header_controller.h"

#include "home/screens/stamina_count_controller.h"
#include "home/screens/stamina_gauge_controller.h"
#include "platform/scene/bind.h"
#include "widgets/coin_view_controller.h"

namespace game {

void HeaderController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"StaminaGauge", staminaGaugeController},
                       {"StaminaCount", staminaCountController},
                       {"CoinView", coinViewController}});
}

void HeaderController::SetStamina(int currentStamina, int maxStamina) {
    if (staminaGaugeController) staminaGaugeController->SetStamina(currentStamina, maxStamina);
}

void HeaderController::SetStaminaRecoveryTime(int sec, bool isStaminaMax) {
    if (!staminaCountController) return;
    sb::GameObject* o = staminaCountController->gameObject();
    // With full stamina there is nothing to count down, so the whole count object is hidden until
    // a call with isStaminaMax false shows it again.
    if (isStaminaMax) {
        o->SetActive(false);
        return;
    }
    if (!o->activeSelf()) o->SetActive(true);
    staminaCountController->SetCount(sec);
}

void HeaderController::SetCoin(int cNum) {
    if (coinViewController) coinViewController->SetCoin(cNum);
}

void HeaderController::ShowStaminaGetAnimation() {
    if (!staminaGaugeController) return;
    // The earlier registration goes first, so a second request before the first animation ends
    // still leaves one listener.
    staminaGaugeController->myEvent.Remove(gainId_);
    gainId_ = staminaGaugeController->myEvent.Add(this, [this] { OnShowStaminaGetAnimation(); });
    staminaGaugeController->ShowStaminaGetAnimation();
}

void HeaderController::OnShowStaminaGetAnimation() {
    if (staminaGaugeController) staminaGaugeController->myEvent.Remove(gainId_);
    // Reset before myEvent fires, so a listener that starts the animation again from there keeps
    // its new id.
    gainId_ = 0;
    myEvent.Invoke();
}

}  // namespace game
