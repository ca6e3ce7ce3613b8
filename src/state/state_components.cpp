#include "state/state_components.h"

#include "platform/scene/registry.h"
#include "state/att_consent.h"
#include "state/custom_debug.h"
#include "state/game_manager.h"
#include "state/stamina_manager.h"

namespace game {

void RegisterStateComponents() {
    sb::registry::Register<GameManager>("GameManager");
    sb::registry::Register<CustomDebug>("CustomDebug");
    sb::registry::Register<AttConsent>("AttConsent");
    sb::registry::Register<StaminaManager>("StaminaManager");
}

}  // namespace game
