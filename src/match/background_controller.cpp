#include "match/background_controller.h"

#include "match/numbered_settings.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void BackgroundController::Configure(const sb::Settings& s) {
    ReadNumbered(s, "BG", bg_, Named::Sprite);
    ReadNumbered(s, "pBG", pbg_, Named::Sprite);
}

void BackgroundController::Put(const std::string& sprite) {
    if (sprite.empty()) return;
    auto* sr = gameObject()->GetComponent<sb::SpriteRenderer>();
    if (!sr) {
        sb::log::Error("[BackgroundController] '" + name() + "' has no SpriteRenderer");
        return;
    }
    sr->SetSprite(sprite);
}

void BackgroundController::SetBg(int stageNum) {
    bgList.assign(bg_.begin(), bg_.end());
    Put(PickNumbered(bgList, stageNum, "BackgroundController"));
}

void BackgroundController::SetBgParallel(int stageNum) {
    pbgList.assign(pbg_.begin(), pbg_.end());
    Put(PickNumbered(pbgList, stageNum, "BackgroundController"));
}

}  // namespace game
