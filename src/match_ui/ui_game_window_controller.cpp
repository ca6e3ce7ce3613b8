/*
 * Runs the show and hide cycle of three windows over one backdrop and relays their events.
 * Configure and OnSubtreeConfigured must fill the Shown records first, since Open ignores a record
 * without a window. An open call subscribes to the window's events and starts its tweens; a button
 * event leads to Close, whose scale tween calls a member function on completion, and that function
 * raises the public event. Home and the advertisement relay raise theirs at once, with no tween.
 * The `open` flags decide when the backdrop comes and goes.
 */
#include "match_ui/ui_game_window_controller.h"

#include "audio/sound_manager.h"
#include "match_ui/window_no_more_balls.h"
#include "match_ui/window_pause_controller.h"
#include "platform/scene/bind.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {

void PlaySe(const SoundData& sd) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, 0);
}

// Null in gives null out, so an unbound window simply ends up without a group and the fades are
// skipped.
sb::CanvasGroup* GroupOf(sb::GameObject* o) {
    if (!o) return nullptr;
    sb::CanvasGroup* g = o->GetComponent<sb::CanvasGroup>();
    if (!g) g = o->AddComponent<sb::CanvasGroup>();
    return g;
}

}  // namespace

void UiGameWindowController::Start() {
    // A window opened before the first frame keeps its backdrop.
    if (BlackAlpha && openCount() == 0) BlackAlpha->gameObject()->SetActive(false);
    // Open may have run already and set `open`; hiding such a window here would undo it.
    for (Shown* w : {&pause_, &normal_, &parallel_})
        if (w->window && !w->open) w->window->SetActive(false);
}

void UiGameWindowController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"BlackAlpha", BlackAlpha},
                       {"WindowPause", WindowPause},
                       {"WindowNoMoreBallsNormal", WindowNoMoreBallsNormal},
                       {"WindowNoMoreBallsParallel", WindowNoMoreBallsParallel}});
}

// A window without a canvas group of its own is given one to fade.
void UiGameWindowController::OnSubtreeConfigured() {
    if (BlackAlpha) backdrop_ = GroupOf(BlackAlpha->gameObject());
    pause_.window = WindowPause ? WindowPause->gameObject() : nullptr;
    normal_.window = WindowNoMoreBallsNormal ? WindowNoMoreBallsNormal->gameObject() : nullptr;
    parallel_.window =
        WindowNoMoreBallsParallel ? WindowNoMoreBallsParallel->gameObject() : nullptr;
    // Has to follow the three assignments above, because GroupOf reads each record's window.
    for (Shown* w : {&pause_, &normal_, &parallel_}) w->group = GroupOf(w->window);
}

// Counts the flags, not the active objects: a window still playing its closing tween is already
// left out.
int UiGameWindowController::openCount() const {
    return int(pause_.open) + int(normal_.open) + int(parallel_.open);
}

// Killing the scale tween also drops the completion handler that Close attached to it.
void UiGameWindowController::KillTweens(Shown& w) {
    if (w.fade) w.fade->Kill();
    if (w.scale) w.scale->Kill();
    w.fade.reset();
    w.scale.reset();
}

// The running fade is killed first so that two tweens never drive the same alpha. Unscaled time
// keeps it moving while the game's time scale is 0.
void UiGameWindowController::FadeBackdrop(float to) {
    if (!backdrop_) return;
    if (backdropFade_) backdropFade_->Kill();
    backdropFade_ = sb::ui::Fade(backdrop_, to, kBackdropFade);
    backdropFade_->SetUnscaled();
}

void UiGameWindowController::Open(Shown& w) {
    if (!w.window) return;
    // Taken before `open` is set below; afterwards the count would be at least 1 and the backdrop
    // would never be switched on.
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
    // Grows from 0.5 to 1 in 0.5 s, and OutBack overshoots 1 briefly before settling. The 0.3 s
    // fade ends sooner, so the window is opaque for the last 0.2 s.
    w.window->transform().localScale = {kClosedScale, kClosedScale, 1};
    w.scale = sb::tween::Scale(w.window, {1, 1, 1}, kScaleSeconds);
    w.scale->SetEase(sb::Ease::OutBack).SetUnscaled();
    PlaySe(SoundData::SE_UI_COMMON_WINDOW_OPEN);
}

// `done` runs only when the scale tween completes, 0.5 s later. Closing a window that is not open
// returns early and never calls it.
void UiGameWindowController::Close(Shown& w, void (UiGameWindowController::*done)()) {
    if (!w.window || !w.open) return;
    KillTweens(w);
    // Cleared before counting, so this window is left out: with pause and normal both open,
    // closing one gives 1 and the backdrop stays, closing the other gives 0 and it fades.
    w.open = false;
    // The backdrop is shared: it stays while another window remains open.
    const bool lastOne = openCount() == 0;
    if (lastOne) FadeBackdrop(0);
    if (w.group) {
        // Uses the backdrop's 0.5 s, equal to the scale time, so the fade lasts until the object
        // is switched off.
        w.fade = sb::ui::Fade(w.group, 0, kBackdropFade);
        w.fade->SetUnscaled();
    }
    w.scale = sb::tween::Scale(w.window, {kClosedScale, kClosedScale, 1}, kScaleSeconds);
    w.scale->SetEase(sb::Ease::OutBack).SetUnscaled();
    sb::GameObject* win = w.window;
    w.scale->OnComplete([this, win, done] {
        // Counted again because another window may have opened during the tween and needs the
        // backdrop. The window is switched off before `done` runs, so a handler that reopens it is
        // not undone.
        if (openCount() == 0 && BlackAlpha) BlackAlpha->gameObject()->SetActive(false);
        win->SetActive(false);
        (this->*done)();
    });
    PlaySe(SoundData::SE_UI_COMMON_WINDOW_CLOSE);
}

void UiGameWindowController::OpenWindowPause() {
    if (WindowPause) {
        // Old listeners go first, so opening twice does not make one press arrive twice.
        WindowPause->EventOnClose.Clear();
        WindowPause->EventOnHome.Clear();
        WindowPause->EventOnClose.Add(this, [this] { CloseWindowPause(); });
        WindowPause->EventOnHome.Add(this, [this] { OnHomePause(); });
    }
    Open(pause_);
    if (WindowPause) WindowPause->SetWindowPause();
}

void UiGameWindowController::CloseWindowPause() {
    // Unsubscribing before the tween starts keeps a further press during the closing from being
    // relayed.
    if (WindowPause) {
        WindowPause->EventOnClose.Clear();
        WindowPause->EventOnHome.Clear();
    }
    Close(pause_, &UiGameWindowController::OnCloseWindowPause);
}

void UiGameWindowController::OnCloseWindowPause() {
    EventOnClosePause.Invoke();
}

// Does not call Close: the window and backdrop stay up and openCount() still includes the window
// while the listener acts.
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

void UiGameWindowController::OpenNoMoreBalls(bool parallel) {
    WindowNoMoreBalls* win = NoMoreBalls(parallel);
    if (win) {
        win->EventOnCloseNoPlusBall.Clear();
        win->EventOnAdPlusBall.Clear();
        win->EventOnPlayPlusBall.Clear();
        // `parallel` is captured by value, so each answer is routed back to the copy of the window
        // that was opened.
        win->EventOnCloseNoPlusBall.Add(this,
                                        [this, parallel] { CloseNoMoreBalls(parallel, false); });
        win->EventOnAdPlusBall.Add(this, [this, parallel] { AdPlusBall(parallel); });
        win->EventOnPlayPlusBall.Add(this, [this, parallel] { CloseNoMoreBalls(parallel, true); });
    }
    Open(parallel ? parallel_ : normal_);
    if (win) win->Init(false);
}

void UiGameWindowController::OpenWindowNoMoreBallsNormal() {
    OpenNoMoreBalls(false);
}

void UiGameWindowController::OpenWindowNoMoreBallsParallel() {
    OpenNoMoreBalls(true);
}

// EventOnPlayPlusBall keeps its listener, so the later press on Play still reaches
// CloseNoMoreBalls with `extended` true.
void UiGameWindowController::AdPlusBall(bool parallel) {
    // The window stays open; only its decline and its advertisement relay are done.
    if (WindowNoMoreBalls* w = NoMoreBalls(parallel)) {
        w->EventOnCloseNoPlusBall.Clear();
        w->EventOnAdPlusBall.Clear();
    }
    EventOnAdPlusBall.Invoke();
}

// `extended` only selects what is raised after the close: (false, true) ends in
// EventOnPlayPlusBall, (false, false) in EventOnCloseNoPlusBall.
void UiGameWindowController::CloseNoMoreBalls(bool parallel, bool extended) {
    if (WindowNoMoreBalls* w = NoMoreBalls(parallel)) {
        w->EventOnCloseNoPlusBall.Clear();
        w->EventOnAdPlusBall.Clear();
        w->EventOnPlayPlusBall.Clear();
    }
    Shown& shown = parallel ? parallel_ : normal_;
    if (extended)
        Close(shown, parallel
                         ? &UiGameWindowController::OnCloseWindowNoMoreBallsPlayPlusBallParallel
                         : &UiGameWindowController::OnCloseWindowNoMoreBallsPlayPlusBall);
    else
        Close(shown, parallel ? &UiGameWindowController::OnCloseWindowNoMoreBallsParallel
                              : &UiGameWindowController::OnCloseWindowNoMoreBalls);
}

void UiGameWindowController::OnAdPlusBall() {
    AdPlusBall(false);
}

void UiGameWindowController::OnAdPlusBallParallel() {
    AdPlusBall(true);
}

// Takes the same route as the window's own play event, so EventOnPlayPlusBall follows only after
// the closing tween.
void UiGameWindowController::OnPlayPlusBall() {
    CloseNoMoreBalls(false, true);
}

void UiGameWindowController::OnPlayPlusBallParallel() {
    CloseNoMoreBalls(true, true);
}

void UiGameWindowController::CloseWindowNoMoreBallsNormal() {
    CloseNoMoreBalls(false, false);
}

void UiGameWindowController::CloseWindowNoMoreBallsParallel() {
    CloseNoMoreBalls(true, false);
}

void UiGameWindowController::OnCloseWindowNoMoreBallsPlayPlusBall() {
    EventOnPlayPlusBall.Invoke();
}

// Both windows raise the same event, so a listener cannot tell from it which one was closed.
void UiGameWindowController::OnCloseWindowNoMoreBallsPlayPlusBallParallel() {
    EventOnPlayPlusBall.Invoke();
}

void UiGameWindowController::OnCloseWindowNoMoreBalls() {
    EventOnCloseNoPlusBall.Invoke();
}

void UiGameWindowController::OnCloseWindowNoMoreBallsParallel() {
    EventOnCloseNoPlusBall.Invoke();
}

}  // namespace game
