/*
 * Registers the component types of a match in one registry list named "match", each controller
 * ahead of the manager that goes with it. The actors showcase is not among them.
 */
#include "match/match_components.h"

#include "match/background_controller.h"
#include "match/batter_controller.h"
#include "match/batter_manager.h"
#include "match/damage_num_controller.h"
#include "match/damage_num_manager.h"
#include "match/enemy_ball_controller.h"
#include "match/enemy_ball_manager.h"
#include "match/game_controller.h"
#include "match/hit_ball_controller.h"
#include "match/hit_ball_manager.h"
#include "match/number_obj_controller.h"
#include "match/pitcher_controller.h"
#include "match/pitcher_manager.h"
#include "match/ufo_controller.h"
#include "match/ufo_manager.h"
#include "platform/scene/registry.h"

namespace game {

void RegisterMatchComponents() {
    // The list object is local and lives only for this call. A new match component needs its
    // header included above and an Add line here.
    sb::registry::List list("match");
    list.Add<PitcherController>();
    list.Add<PitcherManager>();
    list.Add<EnemyBallController>();
    list.Add<EnemyBallManager>();
    list.Add<BatterController>();
    list.Add<BatterManager>();
    list.Add<HitBallController>();
    list.Add<HitBallManager>();
    list.Add<UfoController>();
    list.Add<UfoManager>();
    list.Add<NumberObjController>();
    list.Add<DamageNumController>();
    list.Add<DamageNumManager>();
    list.Add<BackgroundController>();
    list.Add<GameController>();
}

}  // namespace game
