#include "home/screens/stamina_cost_controller.h"

#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"

namespace game {

void StaminaCostController::Configure(const sb::Settings& s) {
    Num = s.Strings("Num");
    image = gameObject()->GetComponent<sb::Image>();
    if (!image) sb::log::Error("[StaminaCostController] '" + name() + "' has no Image");
    if (Num.size() < 8) sb::log::Error("[StaminaCostController] '" + name() + "' needs 8 digits");
}

void StaminaCostController::SetStaminaCost(int cost) {
    // Every cost of the tables is 1 to 8; anything else keeps the digit shown.
    if (!image || cost < 1 || cost > 8 || cost > static_cast<int>(Num.size())) return;
    image->SetSprite(Num[cost - 1]);
}

}  // namespace game
