#include "home/shell/window_ui_controller.h"

#include "audio/sound_manager.h"
#include "home/shell/window_close_only.h"
#include "home/shell/window_error.h"
#include "home/shell/window_notice_controller.h"
#include "home/shell/window_rategame_controller.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/scene/bind.h"
#include "platform/system/system_info.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "state/game_manager.h"
#include "widgets/simple_animation.h"

namespace game {

namespace {
sb::CanvasGroup* GroupOf(sb::Component* c) {
    return c ? c->gameObject()->GetComponent<sb::CanvasGroup>() : nullptr;
}
void PlaySe(const SoundData& sd) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, 0);
}
void Tell(const sb::Component* window, const char* action) {
    sb::trace::Emit("home_window", {{"window", window->gameObject()->name()}, {"action", action}});
}
}  // namespace

void WindowUiController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"BlackAlpha", BlackAlpha},
                       {"BlackAlphaSecond", BlackAlphaSecond},
                       {"BlackAlphaBeforeAd", BlackAlphaBeforeAd},
                       {"Loading", loadingAnimation},
                       {"WindowRateGame", WindowRategame},
                       {"WindowCongratulations", WindowCongratulations},
                       {"WindowQuit", WindowQuit},
                       {"WindowError", WindowErrorNotice},
                       {"WindowGym", WindowGym}});
}

void WindowUiController::Hide(sb::Component* c) {
    if (c) c->gameObject()->SetActive(false);
}

void WindowUiController::Start() {
    Hide(BlackAlpha);
    Hide(BlackAlphaSecond);
    Hide(BlackAlphaBeforeAd);
    Hide(loadingAnimation);
    for (sb::Component* w : std::initializer_list<sb::Component*>{
             WindowRategame, WindowCongratulations, WindowQuit, WindowErrorNotice, WindowGym})
        Hide(w);
}

void WindowUiController::Update() {
    // Nothing else gates the back key: it acts over any window and during any transition.
    if (!sb::Input::GetBackKeyDown()) return;
    if (isQuitShow) {
        if (WindowQuit) Tell(WindowQuit, "quit");
        sb::SystemInfo::Quit();
    } else {
        OpenWindowQuit();
    }
}

void WindowUiController::ShowBackdrop(sb::Image* backdrop) {
    if (!backdrop) return;
    backdrop->gameObject()->SetActive(true);
    if (sb::CanvasGroup* g = GroupOf(backdrop)) {
        g->SetAlpha(0);
        sb::ui::Fade(g, 1, kBackdropFade);
    }
}

void WindowUiController::Open(HomeWindow* window, sb::Image* backdrop, std::function<void()> close,
                              const std::function<void()>& setUp) {
    if (!window) return;
    ShowBackdrop(backdrop);
    sb::GameObject* o = window->gameObject();
    o->SetActive(true);
    window->EventClose.Clear();
    window->EventClose.Add(this, std::move(close));
    if (setUp) setUp();
    if (sb::CanvasGroup* g = GroupOf(window)) {
        g->SetAlpha(0);
        sb::ui::Fade(g, 1, kWindowFadeIn);
    }
    o->transform().localScale = {kClosedScale, kClosedScale, 1};
    sb::tween::Scale(o, sb::Vec3{1, 1, 1}, kScaleSeconds)->SetEase(sb::Ease::OutBack);
    PlaySe(SoundData::SE_UI_COMMON_WINDOW_OPEN);
    Tell(window, "open");
}

void WindowUiController::Close(HomeWindow* window, sb::Image* backdrop, std::function<void()> end) {
    if (!window) return;
    window->EventClose.Clear();
    if (sb::CanvasGroup* g = GroupOf(backdrop)) sb::ui::Fade(g, 0, kBackdropFade);
    if (sb::CanvasGroup* g = GroupOf(window)) sb::ui::Fade(g, 0, kBackdropFade);
    // Nothing stops a closing: it ends with its hiding and its event whatever opens meanwhile.
    sb::tween::Scale(window->gameObject(), sb::Vec3{kClosedScale, kClosedScale, 1}, kScaleSeconds)
        ->SetEase(sb::Ease::OutBack)
        .OnComplete(std::move(end));
    PlaySe(SoundData::SE_UI_COMMON_WINDOW_CLOSE);
}

void WindowUiController::EndClose(HomeWindow* window) {
    Hide(BlackAlpha);
    Hide(window);
    if (window) Tell(window, "closed");
    EventOnClose.Invoke();
}

void WindowUiController::OpenWindowCongratulations() {
    // Saved before the window shows, whatever the player does next.
    if (GameManager* gm = GameManager::Instance()) gm->AllClear(1);
    Open(
        WindowCongratulations, BlackAlpha, [this] { CloseWindowCongratulations(); },
        [this] { WindowCongratulations->SetSettingWindow(); });
}

void WindowUiController::OpenWindowRategame() {
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataIsReview();
    Open(
        WindowRategame, BlackAlpha, [this] { CloseWindowRategame(); },
        [this] { WindowRategame->SetSettingWindow(); });
}

void WindowUiController::OpenWindowGym() {
    Open(
        WindowGym, BlackAlpha, [this] { CloseWindowGym(); }, [this] { WindowGym->Show(); });
}

void WindowUiController::OpenWindowError() {
    // Over whatever backdrop the loading left shown.
    Open(
        WindowErrorNotice, nullptr, [this] { CloseWindowError(); },
        [this] { WindowErrorNotice->Show(); });
}

void WindowUiController::OpenWindowQuit() {
    isQuitShow = true;
    Open(
        WindowQuit, BlackAlpha, [this] { CloseWindowQuit(); },
        [this] {
            WindowQuit->EventYes.Clear();
            WindowQuit->EventYes.Add(this, [this] { QuitGame(); });
            WindowQuit->Show();
        });
}

void WindowUiController::CloseWindowCongratulations() {
    Close(WindowCongratulations, BlackAlpha, [this] { OnCloseWindowCongratulations(); });
}
void WindowUiController::CloseWindowRategame() {
    Close(WindowRategame, BlackAlpha, [this] { OnCloseWindowRategame(); });
}
void WindowUiController::CloseWindowQuit() {
    isQuitShow = false;
    if (WindowQuit) WindowQuit->EventYes.Clear();
    Close(WindowQuit, BlackAlpha, [this] { OnCloseWindowQuit(); });
}
void WindowUiController::CloseWindowError() {
    Close(WindowErrorNotice, BlackAlpha, [this] { OnCloseWindowError(); });
}
void WindowUiController::CloseWindowGym() {
    Close(WindowGym, BlackAlpha, [this] { OnCloseWindowGym(); });
}

void WindowUiController::OnCloseWindowCongratulations() {
    EndClose(WindowCongratulations);
}
void WindowUiController::OnCloseWindowRategame() {
    EndClose(WindowRategame);
}
void WindowUiController::OnCloseWindowQuit() {
    EndClose(WindowQuit);
}
void WindowUiController::OnCloseWindowError() {
    EndClose(WindowErrorNotice);
}
void WindowUiController::OnCloseWindowGym() {
    EndClose(WindowGym);
}

void WindowUiController::QuitGame() {
    if (WindowQuit) {
        WindowQuit->EventClose.Clear();
        WindowQuit->EventYes.Clear();
        Tell(WindowQuit, "quit");
    }
    sb::SystemInfo::Quit();
}

void WindowUiController::ShowLoading(bool isStillBlack) {
    if (!isStillBlack) ShowBackdrop(BlackAlpha);
    if (!loadingAnimation) return;
    loadingAnimation->gameObject()->SetActive(true);
    if (sb::CanvasGroup* g = GroupOf(loadingAnimation)) {
        g->SetAlpha(0);
        sb::ui::Fade(g, 1, kBackdropFade);
    }
}

void WindowUiController::HideLoading() {
    Hide(loadingAnimation);
}

void WindowUiController::HideLoadingBeforeAd() {
    Hide(loadingAnimation);
    Hide(BlackAlphaBeforeAd);
}

}  // namespace game
