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
    sb::registry::Register<PitcherController>("PitcherController");
    sb::registry::Register<PitcherManager>("PitcherManager");
    sb::registry::Register<EnemyBallController>("EnemyBallController");
    sb::registry::Register<EnemyBallManager>("EnemyBallManager");
    sb::registry::Register<BatterController>("BatterController");
    sb::registry::Register<BatterManager>("BatterManager");
    sb::registry::Register<HitBallController>("HitBallController");
    sb::registry::Register<HitBallManager>("HitBallManager");
    sb::registry::Register<UfoController>("UfoController");
    sb::registry::Register<UfoManager>("UfoManager");
    sb::registry::Register<NumberObjController>("NumberObjController");
    sb::registry::Register<DamageNumController>("DamageNumController");
    sb::registry::Register<DamageNumManager>("DamageNumManager");
    sb::registry::Register<BackgroundController>("BackgroundController");
    sb::registry::Register<GameController>("GameController");
}

}  // namespace game
