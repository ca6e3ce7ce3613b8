#include "match/background_controller.h"

#include "match/numbered_settings.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/bind.h"

namespace game {

void BackgroundController::Configure(const sb::Settings& s) {
    ReadNumbered(s, "BG", bg_, Named::Sprite);
    ReadNumbered(s, "pBG", pbg_, Named::Sprite);
    ReadNumbered(s, "BGMargin", margin_, Named::Sprite);
    ReadNumbered(s, "pBGMargin", pmargin_, Named::Sprite);
    marginRenderer_ = sb::Bind<sb::SpriteRenderer>(this, "Margin");
}

void BackgroundController::Put(const std::string& sprite, const std::string& margin) {
    if (marginRenderer_ && !margin.empty()) marginRenderer_->SetSprite(margin);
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
    const std::vector<std::string> margins(margin_.begin(), margin_.end());
    Put(PickNumbered(bgList, stageNum, "BackgroundController"),
        PickNumbered(margins, stageNum, "BackgroundController"));
}

void BackgroundController::SetBgParallel(int stageNum) {
    pbgList.assign(pbg_.begin(), pbg_.end());
    const std::vector<std::string> margins(pmargin_.begin(), pmargin_.end());
    Put(PickNumbered(pbgList, stageNum, "BackgroundController"),
        PickNumbered(margins, stageNum, "BackgroundController"));
}

}  // namespace game
