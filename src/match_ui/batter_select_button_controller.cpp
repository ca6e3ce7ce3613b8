#include "match_ui/batter_select_button_controller.h"

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_click.h"

namespace game {

void BatterSelectButtonController::Awake() {
    Init();
}

void BatterSelectButtonController::Init() {
    if (initialised_) return;
    initialised_ = true;
    auto part = [this](const char* child) -> sb::Image* {
        sb::GameObject* o = gameObject()->Find(child);
        sb::Image* img = o ? o->GetComponent<sb::Image>() : nullptr;
        if (!img)
            sb::log::Error(std::string("[BatterSelectButtonController] '") + name() + "' has no '" +
                           child + "'");
        return img;
    };
    EnableFrame = part("EnableFrame");
    OnFrame = part("OnFrame");
    eventTrigger = gameObject()->GetComponent<sb::PointerClick>();
    if (!eventTrigger) eventTrigger = gameObject()->AddComponent<sb::PointerClick>();
    ReSetSelectButton();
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

void BatterSelectButtonController::OnSelect() {
    if (isSelected) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_BAT_SELECT, 0);
    myEvent.Invoke();
}

void BatterSelectButtonController::OnPlayBall() {
    if (eventTrigger && entry) eventTrigger->onClick.Remove(entry);
    entry = 0;
}

void BatterSelectButtonController::ReSetSelectButton() {
    if (!eventTrigger || entry) return;
    entry = eventTrigger->onClick.Add(this, [this] { OnSelect(); });
}

}  // namespace game
