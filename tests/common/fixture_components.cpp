/*
 * Adds the component types of the test fixtures (showcases, drivers and the match result) to the
 * platform's registry through one list labelled "tests/common". Nothing is registered until the
 * function is called, so call it before loading a scene that uses these types. A further fixture
 * type needs both its header and its own Add line here.
 */
#include "common/fixture_components.h"

#include "fixtures/home/screens/daily_reward_showcase.h"
#include "fixtures/home/screens/gym_fixture_driver.h"
#include "fixtures/home/screens/mission_window_showcase.h"
#include "fixtures/home/screens/weapon_fixture_driver.h"
#include "fixtures/match/match_actors_showcase.h"
#include "fixtures/match_ui/bat_select_showcase.h"
#include "fixtures/match_ui/hud_showcase.h"
#include "fixtures/match_ui/result_fixture.h"
#include "fixtures/match_ui/window_showcase.h"
#include "fixtures/widgets/widget_showcase.h"
#include "platform/scene/registry.h"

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
