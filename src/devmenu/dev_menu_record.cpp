/*
 * Searches the world anew on each call, so a caller must test the result every time.
 */
#include "devmenu/dev_menu_record.h"

#include "platform/scene/world.h"
#include "state/game_manager.h"

namespace game {

GameManager* DevMenuRecord::Manager() {
    GameManager* gm = sb::World::FindObjectOfType<GameManager>();
    return gm && gm->gameData ? gm : nullptr;
}

}  // namespace game
