/*
 * Binds a review and a close button and forwards their presses. SetSettingWindow has to run on
 * every opening, because Close removes the close button's listeners.
 */
#include "home/shell/window_rategame_controller.h"

#include "platform/ui/button.h"
#include "state/game_manager.h"

namespace game {

void WindowRategameController::Configure(const sb::Settings&) {
    FindButtons({{"ButtonClose", &ButtonClose}, {"ButtonReview", &ButtonReview}});
}

void WindowRategameController::SetSettingWindow() {
    Bind(ButtonReview, this, [this] { OnReview(); });
    Bind(ButtonClose, this, [this] { Close(); });
}

void WindowRategameController::OnReview() {
    PlayButtonSound();
    // EventClose is not raised here, so the window stays open and the button can be pressed again.
    if (GameManager* gm = GameManager::Instance()) gm->ReviewPlease();
}

void WindowRategameController::Close() {
    // The review button stays bound: only the closing is once per opening.
    if (ButtonClose) ButtonClose->onClick.Clear();
    PlayButtonSound();
    EventClose.Invoke();
}

}  // namespace game
