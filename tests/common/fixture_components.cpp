#include "common/fixture_components.h"

#include "match/match_actors_showcase.h"
#include "platform/scene/registry.h"
#include "widgets/widget_showcase.h"

namespace game {

void RegisterFixtureComponents() {
    sb::registry::Register<WidgetShowcase>("WidgetShowcase");
    sb::registry::Register<MatchActorsShowcase>("MatchActorsShowcase");
}

}  // namespace game
