#include "match_ui/match_ui_components.h"

#include "platform/scene/registry.h"

namespace game {

void RegisterMatchUiComponents() {}

}  // namespace game
