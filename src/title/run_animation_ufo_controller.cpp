/*
 * Chooses one sprite address from the saved record and puts it on the image of its own object.
 * Configure fills the two address tables first, then Awake asks PictureFor for the entry and sets
 * it once, so a later change of the record does not show here.
 */
#include "title/run_animation_ufo_controller.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"
#include "state/game_data.h"
#include "state/game_manager.h"

namespace game {

void RunAnimationUfoController::Configure(const sb::Settings& s) {
    for (int i = 0; i <= 10; ++i) {
        ufo[i] = s.String("ufo" + std::to_string(i));
        ufoP[i] = s.String("ufo" + std::to_string(i) + "p");
    }
}

std::string RunAnimationUfoController::PictureFor(const GameData& d, int firstPlayParallel) const {
    // The parallel test comes first, so a parallel record ignores the revenge flag.
    if (d.isParallel != 0) {
        if (firstPlayParallel == 0) return ufoP[0];
        return ufoP[std::clamp(d.parallelLastStage, 1, 10)];
    }
    if (d.isRevenge3 != 0) return ufo[0];
    // A lastStage of 0 becomes 1 and gives ufo[1]; 14 becomes 11 and gives ufo[0].
    int stage = std::clamp(d.lastStage, 1, 11);
    return stage == 11 ? ufo[0] : ufo[stage];
}

void RunAnimationUfoController::Awake() {
    auto* image = gameObject()->GetComponent<sb::Image>();
    GameManager* gm = GameManager::Instance();
    if (!image || !gm || !gm->gameData) {
        sb::log::Warn("RunAnimationUfoController: no image or no saved record on '" + name() +
                      "'; the scene's picture stays");
        return;
    }
    image->SetSprite(PictureFor(*gm->gameData, gm->FirstPlayParallel()));
}

}  // namespace game
