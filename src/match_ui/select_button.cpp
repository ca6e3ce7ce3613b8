/*
 * Turns pointer clicks into a sound and myEvent, with entry as the record of whether the click is
 * bound: zero means unbound.
 */
#include "match_ui/select_button.h"

#include "audio/sound_manager.h"
#include "platform/ui/pointer_click.h"

namespace game {

void SelectButton::BindClick() {
    eventTrigger = gameObject()->GetComponent<sb::PointerClick>();
    if (!eventTrigger) eventTrigger = gameObject()->AddComponent<sb::PointerClick>();
    ReSetSelectButton();
}

void SelectButton::Listen(const sb::Object* owner, std::function<void()> fn) {
    myEvent.Clear();
    myEvent.Add(owner, std::move(fn));
}

void SelectButton::OnSelect() {
    if (isSelected || Blocked()) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_BAT_SELECT, 0);
    myEvent.Invoke();
}

void SelectButton::OnPlayBall() {
    if (eventTrigger && entry) eventTrigger->onClick.Remove(entry);
    // Zeroed so that ReSetSelectButton can bind again.
    entry = 0;
}

void SelectButton::ReSetSelectButton() {
    // A nonzero entry stops a second binding, which would make one click select twice.
    if (!eventTrigger || entry) return;
    entry = eventTrigger->onClick.Add(this, [this] { OnSelect(); });
}

}  // namespace game
