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
    sb::registry::List list("tests/common");
    list.Add<WidgetShowcase>();
    list.Add<HudShowcase>();
    list.Add<BatSelectShowcase>();
    list.Add<WindowShowcase>();
    list.Add<ResultFixture>();
    list.Add<WeaponFixtureDriver>();
    list.Add<GymFixtureDriver>();
    list.Add<MatchActorsShowcase>();
    list.Add<MissionWindowShowcase>();
    list.Add<DailyRewardShowcase>();
}

}  // namespace game
