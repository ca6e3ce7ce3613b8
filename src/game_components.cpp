#include "game_components.h"

namespace game {
void RegisterComponents() {}
}  // namespace game
