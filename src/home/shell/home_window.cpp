/*
 * Finds, binds and clears the buttons of the small home windows.
 */
#include "home/shell/home_window.h"

#include "audio/sound_manager.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"

namespace game {

void HomeWindow::FindButtons(
    std::initializer_list<std::pair<std::string_view, sb::Button**>> buttons) {
    // Starts afresh, so finding the buttons again leaves no duplicates.
    buttons_.clear();
    for (const auto& [name, out] : buttons) {
        *out = sb::Bind<sb::Button>(this, name);
        // A missing button leaves its pointer null and stays off the list; Bind accepts that null.
        if (*out) buttons_.push_back(*out);
    }
}

void HomeWindow::Bind(sb::Button* button, sb::Component* owner, std::function<void()> fn) {
    if (!button) return;
    // Replaces the earlier handler, so one press runs one function.
    button->onClick.Clear();
    button->onClick.Add(owner, std::move(fn));
}

void HomeWindow::ClearButtons() {
    for (sb::Button* b : buttons_) b->onClick.Clear();
}

void HomeWindow::PlayButtonSound() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
}

void HomeWindow::Press(sb::Event& e) {
    ClearButtons();
    PlayButtonSound();
    // Raised last, so buttons the handler binds again are not cleared afterwards.
    e.Invoke();
}

}  // namespace game
