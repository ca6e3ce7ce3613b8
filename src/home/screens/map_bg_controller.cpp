#include "home/screens/map_bg_controller.h"

#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/settings.h"
#include "state/game_manager.h"

namespace game {

void MapBgController::Configure(const sb::Settings& s) {
    BgSpriteList = s.Strings("Bg");
    pbgList = s.Strings("pBG");
    sr = gameObject()->GetComponent<sb::SpriteRenderer>();
    if (!sr) sb::log::Error("[MapBgController] '" + name() + "' has no SpriteRenderer");
}

void MapBgController::SetBg(int BgNum, bool isParallel) {
    GameManager* gm = GameManager::Instance();
    const bool revenge = gm && gm->gameData && gm->gameData->isRevenge3 != 0;
    const auto& list = isParallel ? pbgList : BgSpriteList;
    if (BgNum < 1 || BgNum > 10 || revenge || BgNum > static_cast<int>(list.size())) {
        HideBg();
        return;
    }
    if (sr) sr->SetSprite(list[BgNum - 1]);
    gameObject()->SetActive(true);
}

void MapBgController::HideBg() {
    gameObject()->SetActive(false);
}

}  // namespace game
