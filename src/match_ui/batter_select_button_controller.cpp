#include "match_ui/batter_select_button_controller.h"

#include "platform/scene/bind.h"
#include "platform/ui/image.h"

namespace game {

void BatterSelectButtonController::Awake() {
    Init();
}

void BatterSelectButtonController::Init() {
    if (initialised_) return;
    initialised_ = true;
    sb::BindAll(this, {{"EnableFrame", EnableFrame}, {"OnFrame", OnFrame}});
    BindClick();
}

void BatterSelectButtonController::SetSelected() {
    Init();
    isSelected = true;
    if (OnFrame) OnFrame->gameObject()->SetActive(true);
    if (EnableFrame) EnableFrame->gameObject()->SetActive(false);
}

void BatterSelectButtonController::SetEnable() {
    Init();
    isSelected = false;
    if (EnableFrame) EnableFrame->gameObject()->SetActive(true);
    if (OnFrame) OnFrame->gameObject()->SetActive(false);
}

}  // namespace game
