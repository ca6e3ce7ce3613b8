/*
 * Passes a press of the update button on as EventUpdate. Show arms the button and OnUpdate disarms
 * it, so the owner calls Show again for each new showing.
 */
#include "title/window_update_controller.h"

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace game {

void WindowUpdateController::Awake() {
    sb::GameObject* o = gameObject()->FindDeep("ButtonUpdate");
    ButtonUpdate = o ? o->GetComponent<sb::Button>() : nullptr;
    if (!ButtonUpdate) sb::log::Error("WindowUpdateController: no button 'ButtonUpdate'");
}

void WindowUpdateController::Show() {
    // Looks the button up here if Awake has not found it yet.
    if (!ButtonUpdate) Awake();
    if (!ButtonUpdate) return;
    ButtonUpdate->onClick.Clear();
    ButtonUpdate->onClick.Add(this, [this] { OnUpdate(); });
}

void WindowUpdateController::OnUpdate() {
    // Cleared before the event is raised, so a second press does nothing.
    ButtonUpdate->onClick.Clear();
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    EventUpdate.Invoke();
}

}  // namespace game
