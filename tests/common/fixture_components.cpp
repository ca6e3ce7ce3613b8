#include "common/fixture_components.h"

#include "platform/scene/registry.h"
#include "widgets/widget_showcase.h"

namespace game {

void RegisterFixtureComponents() {
    sb::registry::Register<WidgetShowcase>("WidgetShowcase");
}

}  // namespace game
