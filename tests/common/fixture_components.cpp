#include "common/fixture_components.h"

#include "home/screens/daily_reward_showcase.h"
#include "home/screens/gym_fixture_driver.h"
#include "home/screens/mission_window_showcase.h"
#include "home/screens/weapon_fixture_driver.h"
#include "match/match_actors_showcase.h"
#include "match_ui/bat_select_showcase.h"
#include "match_ui/hud_showcase.h"
#include "match_ui/result_fixture.h"
#include "match_ui/window_showcase.h"
#include "platform/scene/registry.h"
#include "widgets/widget_showcase.h"

namespace game {

void RegisterFixtureComponents() {
    sb::registry::Register<WidgetShowcase>("WidgetShowcase");
    sb::registry::Register<HudShowcase>("HudShowcase");
    sb::registry::Register<BatSelectShowcase>("BatSelectShowcase");
    sb::registry::Register<WindowShowcase>("WindowShowcase");
    sb::registry::Register<ResultFixture>("ResultFixture");
    sb::registry::Register<WeaponFixtureDriver>("WeaponFixtureDriver");
    sb::registry::Register<GymFixtureDriver>("GymFixtureDriver");
    sb::registry::Register<MatchActorsShowcase>("MatchActorsShowcase");
    sb::registry::Register<ResultFixture>("ResultFixture");
    sb::registry::Register<MissionWindowShowcase>("MissionWindowShowcase");
    sb::registry::Register<DailyRewardShowcase>("DailyRewardShowcase");
}

}  // namespace game
