/*
 * Shows one of two buttons and turns its next tap into the matching event. SetToggle must be
 * called again after each tap to re-arm the switch.
 */
#include "widgets/on_off_toggle_controller.h"

#include "platform/scene/bind.h"
#include "platform/ui/button.h"

namespace game {

void OnOffToggleController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ToggleOn", ToggleOn}, {"ToggleOff", ToggleOff}});
}

// The event follows the button shown: true shows ToggleOn and raises EventOn.
void OnOffToggleController::SetToggle(bool isOn) {
    sb::Button* shown = isOn ? ToggleOn : ToggleOff;
    sb::Button* hidden = isOn ? ToggleOff : ToggleOn;
    sb::Event* raised = isOn ? &EventOn : &EventOff;
    if (hidden) {
        hidden->onClick.Clear();
        hidden->gameObject()->SetActive(false);
    }
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    // Clearing before adding keeps repeated calls from stacking handlers, so one tap raises the
    // event once.
    shown->onClick.Clear();
    shown->onClick.Add(this, [shown, raised] {
        shown->onClick.Clear();  // one answer until the next SetToggle
        raised->Invoke();
    });
}

}  // namespace game
