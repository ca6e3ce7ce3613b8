/*
 * Runs the settings window: sound switches, language choice, review and close. SetSettingWindow
 * arms everything on opening. A language press goes through OnLanguage, which stores the choice,
 * refreshes the scene's texts and rebuilds the language buttons. The language index, 0 to 4, ties
 * together the buttons, their selected images, the handlers and the saved value, so all of them
 * must keep the same order.
 */
#include "home/shell/window_setting_controller.h"

#include "home/shell/home_txt_manager.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/scene/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"
#include "widgets/on_off_toggle_controller.h"

namespace game {

void WindowSettingController::Configure(const sb::Settings& s) {
    FindButtons({{"ButtonClose", &ButtonClose},
                 {"ButtonJp", &ButtonJp},
                 {"ButtonEn", &ButtonEn},
                 {"ButtonCn", &ButtonCn},
                 {"ButtonKr", &ButtonKr},
                 {"ButtonTw", &ButtonTw},
                 {"ButtonReview", &ButtonReview}});
    sb::BindAll(this, {{"ToggleBgm", ToggleBgm},
                       {"ToggleSe", ToggleSe},
                       {"ButtonJpOn", ButtonJpOn},
                       {"ButtonEnOn", ButtonEnOn},
                       {"ButtonCnOn", ButtonCnOn},
                       {"ButtonKrOn", ButtonKrOn},
                       {"ButtonTwOn", ButtonTwOn}});
    switches_.Bind(this, ToggleBgm, ToggleSe);
    HomeTxtManagerObj = s.Object("HomeTxtManagerObj");
    homeTxtManager =
        HomeTxtManagerObj ? HomeTxtManagerObj->GetComponent<HomeTxtManager>() : nullptr;
    // Only logged: the window still works and still saves the language.
    if (!homeTxtManager)
        sb::log::Error("[WindowSettingController] no HomeTxtManager: a language change shows late");
}

// The index must be within 0 to kLanguages - 1. A button missing from the scene comes back as
// null.
sb::Button* WindowSettingController::LanguageButton(int index) const {
    sb::Button* const all[kLanguages] = {ButtonJp, ButtonEn, ButtonCn, ButtonKr, ButtonTw};
    return all[index];
}

sb::Image* WindowSettingController::LanguageOn(int index) const {
    sb::Image* const all[kLanguages] = {ButtonJpOn, ButtonEnOn, ButtonCnOn, ButtonKrOn, ButtonTwOn};
    return all[index];
}

void WindowSettingController::SetSettingWindow() {
    switches_.ArmFromSaved();
    SetLanguagebButton();
    Bind(ButtonReview, this, [this] { OnReview(); });
    Bind(ButtonClose, this, [this] { Close(); });
}

void WindowSettingController::SetLanguagebButton() {
    GameManager* gm = GameManager::Instance();
    // With no game data, -1 matches no index, so no language looks selected and all five buttons
    // can be pressed.
    const int current = gm && gm->gameData ? gm->gameData->language : -1;
    void (WindowSettingController::*const handlers[kLanguages])() = {
        &WindowSettingController::OnJp, &WindowSettingController::OnEn,
        &WindowSettingController::OnCn, &WindowSettingController::OnKr,
        &WindowSettingController::OnTw};
    // With language 1 saved, ButtonEn is hidden and ButtonEnOn shown, while the other four buttons
    // are shown and bound.
    for (int i = 0; i < kLanguages; ++i) {
        sb::Button* b = LanguageButton(i);
        // Cleared for the selected language too, so its hidden button keeps no handler and the
        // others do not gather a second one.
        if (b) b->onClick.Clear();
        const bool selected = i == current;
        if (sb::Image* on = LanguageOn(i)) on->gameObject()->SetActive(selected);
        if (!b) continue;
        b->gameObject()->SetActive(!selected);
        if (!selected) Bind(b, this, [this, fn = handlers[i]] { (this->*fn)(); });
    }
}

void WindowSettingController::OnLanguage(int index) {
    PlayButtonSound();
    if (GameManager* gm = GameManager::Instance(); gm && gm->gameData)
        gm->SetGameDataLanguage(index);
    // Follows the saving, so the texts are refreshed once the new language is stored.
    if (homeTxtManager) homeTxtManager->SetTxt();
    SetLanguagebButton();
}

void WindowSettingController::OnReview() {
    PlayButtonSound();
    if (GameManager* gm = GameManager::Instance(); gm && gm->gameData) {
        // The review is recorded before the request is made; without game data neither happens.
        gm->SetGameDataIsReview();
        gm->ReviewPlease();
    }
}

void WindowSettingController::Close() {
    // Only the close button is released, so a second press during the closing does nothing;
    // SetSettingWindow binds it again.
    if (ButtonClose) ButtonClose->onClick.Clear();
    PlayButtonSound();
    EventClose.Invoke();
}

}  // namespace game
