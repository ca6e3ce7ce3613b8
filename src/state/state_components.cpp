/*
 * Puts the state's component types into one registry list; a further type that scene files name
 * needs its own Add here.
 */
#include "state/state_components.h"

#include "platform/scene/registry.h"
#include "state/att_consent.h"
#include "state/custom_debug.h"
#include "state/game_manager.h"
#include "state/stamina_manager.h"

namespace game {

void RegisterStateComponents() {
    sb::registry::List list("state");
    list.Add<GameManager>();
    list.Add<CustomDebug>();
    list.Add<AttConsent>();
    list.Add<StaminaManager>();
}

}  // namespace game
