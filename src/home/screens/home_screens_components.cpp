#include "home/screens/home_screens_components.h"

#include "platform/scene/registry.h"

namespace game {

void RegisterHomeScreensComponents() {}

}  // namespace game
