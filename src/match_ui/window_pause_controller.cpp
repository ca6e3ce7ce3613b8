/*
 * Arms the pause window's buttons and sound toggles for one use and turns presses into events.
 * SetWindowPause must run at each opening, because leaving through any button removes all the
 * listeners. The window does not hide itself or touch the time scale; that is left to whoever
 * listens.
 */
#include "match_ui/window_pause_controller.h"

#include "audio/sound_manager.h"
#include "platform/scene/bind.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"
#include "widgets/on_off_toggle_controller.h"

namespace game {

namespace {

void Click() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
}

// Clearing first keeps repeated openings from stacking listeners on a button.
void Rebind(sb::Event& e, sb::Component* owner, std::function<void()> fn) {
    e.Clear();
    e.Add(owner, std::move(fn));
}

void Press(sb::Button* b) {
    if (!b) return;
    // Unscaled, so the button still shrinks to 0.8 while the game is paused at time scale 0.
    sb::tween::Scale(
        b->gameObject(),
        {WindowPauseController::kPressedScale, WindowPauseController::kPressedScale, 1},
        WindowPauseController::kPressSeconds)
        ->SetUnscaled();
}

}  // namespace

void WindowPauseController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ToggleBgm", ToggleBgm},
                       {"ToggleSe", ToggleSe},
                       {"ButtonHome", ButtonHome},
                       {"ButtonPlay", ButtonPlay},
                       {"ButtonClose", ButtonClose}});
    // Needs the toggles bound by the call above.
    switches_.Bind(this, ToggleBgm, ToggleSe);
}

void WindowPauseController::SetWindowPause() {
    GameManager* gm = GameManager::Instance();
    switches_.ArmFromSaved();
    if (ButtonClose) Rebind(ButtonClose->onClick, this, [this] { OnClose(); });
    if (ButtonHome) {
        // Home requires both a game manager and a nonzero FirstPlay(); without a manager the
        // window takes the first match's layout.
        if (gm && gm->FirstPlay() != 0) {
            Rebind(ButtonHome->onClick, this, [this] { OnHome(); });
        } else {
            // The first match cannot be left: Play stands alone in the middle.
            ButtonHome->gameObject()->SetActive(false);
            if (ButtonPlay) ButtonPlay->gameObject()->transform().localPosition.x = 0;
        }
    }
    if (ButtonPlay) Rebind(ButtonPlay->onClick, this, [this] { OnPlay(); });
}

void WindowPauseController::ChangeBgmOff() {
    // The first argument selects music (true) or effects (false), the second is the new state.
    switches_.Set(true, false);
}

void WindowPauseController::ChangeBgmOn() {
    switches_.Set(true, true);
}

void WindowPauseController::ChangeSeOff() {
    switches_.Set(false, false);
}

void WindowPauseController::ChangeSeOn() {
    switches_.Set(false, true);
}

void WindowPauseController::ClearListeners() {
    switches_.Clear();
    for (sb::Button* b : {ButtonClose, ButtonHome, ButtonPlay})
        if (b) b->onClick.Clear();
}

void WindowPauseController::OnPlay() {
    Click();
    Press(ButtonPlay);
    // Play ends in the same EventOnClose as the close button, so a listener sees no difference;
    // only the sound and the shrink are added.
    OnClose();
}

void WindowPauseController::OnClose() {
    // Removed before the event is raised, so a second press while the window animates away does
    // nothing.
    ClearListeners();
    EventOnClose.Invoke();
}

void WindowPauseController::OnHome() {
    Click();
    ClearListeners();
    Press(ButtonHome);
    EventOnHome.Invoke();
}

}  // namespace game
