#include "match_ui/batter_select_button_controller.h"

#include "match_ui/ui_part.h"
#include "platform/ui/image.h"

namespace game {

void BatterSelectButtonController::Awake() {
    Init();
}

void BatterSelectButtonController::Init() {
    if (initialised_) return;
    initialised_ = true;
    constexpr const char* kTag = "[BatterSelectButtonController]";
    EnableFrame = UiPart<sb::Image>(gameObject(), kTag, "EnableFrame");
    OnFrame = UiPart<sb::Image>(gameObject(), kTag, "OnFrame");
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
