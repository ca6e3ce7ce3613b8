#include "match_ui/ui_game_window_controller.h"

#include "audio/sound_manager.h"
#include "match_ui/window_no_more_balls.h"
#include "match_ui/window_pause_controller.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {

constexpr const char* kTag = "[UiGameWindowController]";

void PlaySe(const SoundData& sd) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, 0);
}

sb::CanvasGroup* GroupOf(sb::GameObject* o) {
    if (!o) return nullptr;
    sb::CanvasGroup* g = o->GetComponent<sb::CanvasGroup>();
    if (!g) g = o->AddComponent<sb::CanvasGroup>();
    return g;
}

}  // namespace

void UiGameWindowController::Awake() {
    Init();
}

void UiGameWindowController::Start() {
    Init();
    if (BlackAlpha) BlackAlpha->gameObject()->SetActive(false);
    for (Shown* w : {&pause_, &normal_, &parallel_})
        if (w->window && !w->open) w->window->SetActive(false);
}

void UiGameWindowController::Init() {
    if (initialised_) return;
    initialised_ = true;
    auto find = [this](const char* child) -> sb::GameObject* {
        sb::GameObject* o = gameObject()->Find(child);
        if (!o) sb::log::Error(std::string(kTag) + " '" + name() + "' has no '" + child + "'");
        return o;
    };
    if (sb::GameObject* o = find("BlackAlpha")) {
        BlackAlpha = o->GetComponent<sb::Image>();
        backdrop_ = GroupOf(o);
    }
    if (sb::GameObject* o = find("WindowPause")) {
        WindowPause = o->GetComponent<WindowPauseController>();
        pause_.window = o;
    }
    if (sb::GameObject* o = find("WindowNoMoreBallsNormal")) {
        WindowNoMoreBallsNormal = o->GetComponent<WindowNoMoreBalls>();
        normal_.window = o;
    }
    if (sb::GameObject* o = find("WindowNoMoreBallsParallel")) {
        WindowNoMoreBallsParallel = o->GetComponent<WindowNoMoreBalls>();
        parallel_.window = o;
    }
    for (Shown* w : {&pause_, &normal_, &parallel_}) w->group = GroupOf(w->window);
}

int UiGameWindowController::openCount() const {
    return int(pause_.open) + int(normal_.open) + int(parallel_.open);
}

void UiGameWindowController::KillTweens(Shown& w) {
    if (w.fade) w.fade->Kill();
    if (w.scale) w.scale->Kill();
    w.fade.reset();
    w.scale.reset();
}

void UiGameWindowController::FadeBackdrop(float to) {
    if (!backdrop_) return;
    if (backdropFade_) backdropFade_->Kill();
    backdropFade_ = sb::ui::Fade(backdrop_, to, kBackdropFade);
    backdropFade_->SetUnscaled();
}

void UiGameWindowController::Open(Shown& w) {
    Init();
    if (!w.window) return;
    const bool backdropShown = openCount() > 0;
    // Opening again while it closes takes the window back: its close ends nothing.
    KillTweens(w);
    w.open = true;
    if (BlackAlpha && !backdropShown) {
        BlackAlpha->gameObject()->SetActive(true);
        if (backdrop_) backdrop_->SetAlpha(0);
    }
    FadeBackdrop(1);
    w.window->SetActive(true);
    if (w.group) {
        w.group->SetAlpha(0);
        w.fade = sb::ui::Fade(w.group, 1, kWindowFade);
        w.fade->SetUnscaled();
    }
    w.window->transform().localScale = {kClosedScale, kClosedScale, 1};
    w.scale = sb::tween::Scale(w.window, {1, 1, 1}, kScaleSeconds);
    w.scale->SetEase(sb::Ease::OutBack).SetUnscaled();
    PlaySe(SoundData::SE_UI_COMMON_WINDOW_OPEN);
}

void UiGameWindowController::Close(Shown& w, void (UiGameWindowController::*done)()) {
    Init();
    if (!w.window || !w.open) return;
    KillTweens(w);
    w.open = false;
    // The backdrop is shared: it stays while another window remains open.
    const bool lastOne = openCount() == 0;
    if (lastOne) FadeBackdrop(0);
    if (w.group) {
        w.fade = sb::ui::Fade(w.group, 0, kBackdropFade);
        w.fade->SetUnscaled();
    }
    w.scale = sb::tween::Scale(w.window, {kClosedScale, kClosedScale, 1}, kScaleSeconds);
    w.scale->SetEase(sb::Ease::OutBack).SetUnscaled();
    sb::GameObject* win = w.window;
    w.scale->OnComplete([this, win, done] {
        if (openCount() == 0 && BlackAlpha) BlackAlpha->gameObject()->SetActive(false);
        win->SetActive(false);
        (this->*done)();
    });
    PlaySe(SoundData::SE_UI_COMMON_WINDOW_CLOSE);
}

void UiGameWindowController::OpenWindowPause() {
    Init();
    if (WindowPause) {
        WindowPause->EventOnClose.Clear();
        WindowPause->EventOnHome.Clear();
        WindowPause->EventOnClose.Add(this, [this] { CloseWindowPause(); });
        WindowPause->EventOnHome.Add(this, [this] { OnHomePause(); });
    }
    Open(pause_);
    if (WindowPause) WindowPause->SetWindowPause();
}

void UiGameWindowController::CloseWindowPause() {
    if (WindowPause) {
        WindowPause->EventOnClose.Clear();
        WindowPause->EventOnHome.Clear();
    }
    Close(pause_, &UiGameWindowController::OnCloseWindowPause);
}

void UiGameWindowController::OnCloseWindowPause() {
    EventOnClosePause.Invoke();
}

void UiGameWindowController::OnHomePause() {
    if (WindowPause) {
        WindowPause->EventOnClose.Clear();
        WindowPause->EventOnHome.Clear();
    }
    EventOnHomePause.Invoke();
}

WindowNoMoreBalls* UiGameWindowController::NoMoreBalls(bool parallel) const {
    return parallel ? WindowNoMoreBallsParallel : WindowNoMoreBallsNormal;
}

void UiGameWindowController::OpenNoMoreBalls(Shown& w, WindowNoMoreBalls* win, bool parallel) {
    if (win) {
        win->EventOnCloseNoPlusBall.Clear();
        win->EventOnAdPlusBall.Clear();
        win->EventOnPlayPlusBall.Clear();
        if (parallel) {
            win->EventOnCloseNoPlusBall.Add(this, [this] { CloseWindowNoMoreBallsParallel(); });
            win->EventOnAdPlusBall.Add(this, [this] { OnAdPlusBallParallel(); });
            win->EventOnPlayPlusBall.Add(this, [this] { OnPlayPlusBallParallel(); });
        } else {
            win->EventOnCloseNoPlusBall.Add(this, [this] { CloseWindowNoMoreBallsNormal(); });
            win->EventOnAdPlusBall.Add(this, [this] { OnAdPlusBall(); });
            win->EventOnPlayPlusBall.Add(this, [this] { OnPlayPlusBall(); });
        }
    }
    Open(w);
    if (win) win->Init(false);
}

void UiGameWindowController::OpenWindowNoMoreBallsNormal() {
    Init();
    OpenNoMoreBalls(normal_, WindowNoMoreBallsNormal, false);
}

void UiGameWindowController::OpenWindowNoMoreBallsParallel() {
    Init();
    OpenNoMoreBalls(parallel_, WindowNoMoreBallsParallel, true);
}

void UiGameWindowController::OnAdPlusBall() {
    if (WindowNoMoreBalls* w = NoMoreBalls(false)) {
        w->EventOnCloseNoPlusBall.Clear();
        w->EventOnAdPlusBall.Clear();
    }
    EventOnAdPlusBall.Invoke();
}

void UiGameWindowController::OnAdPlusBallParallel() {
    if (WindowNoMoreBalls* w = NoMoreBalls(true)) {
        w->EventOnCloseNoPlusBall.Clear();
        w->EventOnAdPlusBall.Clear();
    }
    EventOnAdPlusBall.Invoke();
}

void UiGameWindowController::OnPlayPlusBall() {
    if (WindowNoMoreBallsNormal) WindowNoMoreBallsNormal->EventOnPlayPlusBall.Clear();
    Close(normal_, &UiGameWindowController::OnCloseWindowNoMoreBallsPlayPlusBall);
}

void UiGameWindowController::OnPlayPlusBallParallel() {
    if (WindowNoMoreBallsParallel) WindowNoMoreBallsParallel->EventOnPlayPlusBall.Clear();
    Close(parallel_, &UiGameWindowController::OnCloseWindowNoMoreBallsPlayPlusBallParallel);
}

void UiGameWindowController::OnCloseWindowNoMoreBallsPlayPlusBall() {
    EventOnPlayPlusBall.Invoke();
}

void UiGameWindowController::OnCloseWindowNoMoreBallsPlayPlusBallParallel() {
    EventOnPlayPlusBall.Invoke();
}

void UiGameWindowController::CloseWindowNoMoreBallsNormal() {
    if (WindowNoMoreBallsNormal) {
        WindowNoMoreBallsNormal->EventOnCloseNoPlusBall.Clear();
        WindowNoMoreBallsNormal->EventOnAdPlusBall.Clear();
        WindowNoMoreBallsNormal->EventOnPlayPlusBall.Clear();
    }
    Close(normal_, &UiGameWindowController::OnCloseWindowNoMoreBalls);
}

void UiGameWindowController::CloseWindowNoMoreBallsParallel() {
    if (WindowNoMoreBallsParallel) {
        WindowNoMoreBallsParallel->EventOnCloseNoPlusBall.Clear();
        WindowNoMoreBallsParallel->EventOnAdPlusBall.Clear();
        WindowNoMoreBallsParallel->EventOnPlayPlusBall.Clear();
    }
    Close(parallel_, &UiGameWindowController::OnCloseWindowNoMoreBallsParallel);
}

void UiGameWindowController::OnCloseWindowNoMoreBalls() {
    EventOnCloseNoPlusBall.Invoke();
}

void UiGameWindowController::OnCloseWindowNoMoreBallsParallel() {
    EventOnCloseNoPlusBall.Invoke();
}

}  // namespace game
