/*
 * Reads the saved language directly, so TxtController::SetTxt can pick a sprite without a game
 * record.
 */
#include "widgets/title_text_controller.h"

#include "state/game_manager.h"

namespace game {

int TitleTextController::LanguageIndex() const {
    return GameManager::SavedLanguage();
}

}  // namespace game
