#include "match_ui/window_pause_controller.h"

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"
#include "widgets/on_off_toggle_controller.h"

namespace game {

namespace {

constexpr const char* kTag = "[WindowPauseController]";

void Click() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
}

void Rebind(sb::Event& e, sb::Component* owner, std::function<void()> fn) {
    e.Clear();
    e.Add(owner, std::move(fn));
}

void Press(sb::Button* b) {
    if (!b) return;
    sb::tween::Scale(
        b->gameObject(),
        {WindowPauseController::kPressedScale, WindowPauseController::kPressedScale, 1},
        WindowPauseController::kPressSeconds)
        ->SetUnscaled();
}

}  // namespace

void WindowPauseController::Awake() {
    Init();
}

void WindowPauseController::Init() {
    if (initialised_) return;
    initialised_ = true;
    auto find = [this](const char* child) -> sb::GameObject* {
        sb::GameObject* o = gameObject()->Find(child);
        if (!o) sb::log::Error(std::string(kTag) + " '" + name() + "' has no '" + child + "'");
        return o;
    };
    auto toggle = [&](const char* c) {
        sb::GameObject* o = find(c);
        return o ? o->GetComponent<OnOffToggleController>() : nullptr;
    };
    auto button = [&](const char* c) {
        sb::GameObject* o = find(c);
        return o ? o->GetComponent<sb::Button>() : nullptr;
    };
    ToggleBgm = toggle("ToggleBgm");
    ToggleSe = toggle("ToggleSe");
    ButtonHome = button("ButtonHome");
    ButtonPlay = button("ButtonPlay");
    ButtonClose = button("ButtonClose");
}

void WindowPauseController::SetWindowPause() {
    Init();
    GameManager* gm = GameManager::Instance();
    const GameData* gd = gm ? gm->gameData.get() : nullptr;
    if (ToggleBgm) {
        ToggleBgm->EventOn.Clear();
        ToggleBgm->EventOff.Clear();
        const bool on = !gd || gd->bgm == 1;
        if (on)
            ToggleBgm->EventOn.Add(this, [this] { ChangeBgmOff(); });
        else
            ToggleBgm->EventOff.Add(this, [this] { ChangeBgmOn(); });
        ToggleBgm->SetToggle(on);
    }
    if (ToggleSe) {
        ToggleSe->EventOn.Clear();
        ToggleSe->EventOff.Clear();
        const bool on = !gd || gd->se == 1;
        if (on)
            ToggleSe->EventOn.Add(this, [this] { ChangeSeOff(); });
        else
            ToggleSe->EventOff.Add(this, [this] { ChangeSeOn(); });
        ToggleSe->SetToggle(on);
    }
    if (ButtonClose) Rebind(ButtonClose->onClick, this, [this] { OnClose(); });
    if (ButtonHome) {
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
    Click();
    ToggleBgm->EventOn.Clear();
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataBgm(true);
    if (SoundManager* sm = SoundManager::Instance()) sm->ChangeBgmVolume(true);
    ToggleBgm->EventOff.Add(this, [this] { ChangeBgmOn(); });
    ToggleBgm->SetToggle(false);
}

void WindowPauseController::ChangeBgmOn() {
    Click();
    ToggleBgm->EventOff.Clear();
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataBgm(false);
    if (SoundManager* sm = SoundManager::Instance()) sm->ChangeBgmVolume(false);
    ToggleBgm->EventOn.Add(this, [this] { ChangeBgmOff(); });
    ToggleBgm->SetToggle(true);
}

void WindowPauseController::ChangeSeOff() {
    Click();
    ToggleSe->EventOn.Clear();
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataSe(true);
    if (SoundManager* sm = SoundManager::Instance()) sm->ChangeSeVolume(true);
    ToggleSe->EventOff.Add(this, [this] { ChangeSeOn(); });
    ToggleSe->SetToggle(false);
}

void WindowPauseController::ChangeSeOn() {
    Click();
    ToggleSe->EventOff.Clear();
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataSe(false);
    if (SoundManager* sm = SoundManager::Instance()) sm->ChangeSeVolume(false);
    ToggleSe->EventOn.Add(this, [this] { ChangeSeOff(); });
    ToggleSe->SetToggle(true);
}

void WindowPauseController::ClearListeners() {
    for (OnOffToggleController* t : {ToggleBgm, ToggleSe})
        if (t) {
            t->EventOn.Clear();
            t->EventOff.Clear();
        }
    for (sb::Button* b : {ButtonClose, ButtonHome, ButtonPlay})
        if (b) b->onClick.Clear();
}

void WindowPauseController::OnPlay() {
    Click();
    Press(ButtonPlay);
    OnClose();
}

void WindowPauseController::OnClose() {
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
