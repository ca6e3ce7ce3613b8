#include "match/match_components.h"

#include "platform/scene/registry.h"

namespace game {

void RegisterMatchComponents() {}

}  // namespace game
