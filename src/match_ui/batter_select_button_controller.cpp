/*
 * Switches a batter-side button between its chosen and its selectable look, with one frame shown
 * and the other hidden.
 */
#include "match_ui/batter_select_button_controller.h"

#include "platform/scene/bind.h"
#include "platform/ui/image.h"

namespace game {

void BatterSelectButtonController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"EnableFrame", EnableFrame}, {"OnFrame", OnFrame}});
}

void BatterSelectButtonController::OnSubtreeConfigured() {
    BindClick();
}

void BatterSelectButtonController::SetSelected() {
    // The flag and both frames change together; a frame that was not bound is skipped without
    // stopping the rest.
    isSelected = true;
    if (OnFrame) OnFrame->gameObject()->SetActive(true);
    if (EnableFrame) EnableFrame->gameObject()->SetActive(false);
}

void BatterSelectButtonController::SetEnable() {
    isSelected = false;
    if (EnableFrame) EnableFrame->gameObject()->SetActive(true);
    if (OnFrame) OnFrame->gameObject()->SetActive(false);
}

}  // namespace game
