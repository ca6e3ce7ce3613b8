#include "widgets/on_off_toggle_controller.h"

#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace game {

namespace {
sb::Button* ButtonOf(sb::GameObject* self, const char* child) {
    sb::GameObject* o = self->Find(child);
    auto* b = o ? o->GetComponent<sb::Button>() : nullptr;
    if (!b)
        sb::log::Error(std::string("[OnOffToggleController] '") + self->name() +
                       "' has no button '" + child + "'");
    return b;
}
}  // namespace

void OnOffToggleController::Awake() {
    Init();
}

void OnOffToggleController::Init() {
    if (initialised_) return;
    initialised_ = true;
    ToggleOn = ButtonOf(gameObject(), "ToggleOn");
    ToggleOff = ButtonOf(gameObject(), "ToggleOff");
}

void OnOffToggleController::SetToggle(bool isOn) {
    Init();
    sb::Button* shown = isOn ? ToggleOn : ToggleOff;
    sb::Button* hidden = isOn ? ToggleOff : ToggleOn;
    sb::Event* raised = isOn ? &EventOn : &EventOff;
    if (hidden) {
        hidden->onClick.Clear();
        hidden->gameObject()->SetActive(false);
    }
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    shown->onClick.Clear();
    shown->onClick.Add(this, [shown, raised] {
        shown->onClick.Clear();  // one answer until the next SetToggle
        raised->Invoke();
    });
}

}  // namespace game
