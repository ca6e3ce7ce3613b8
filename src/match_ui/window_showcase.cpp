/*
 * Drives the window canvas without a real match, by playing the listener for its events. Start
 * launches the Open routine, which waits for the game's data, sets `ready_` and opens the
 * configured window; from then on Update lets the back key toggle Pause and Resume. `paused_` and
 * the global time scale change together in Pause, Resume and BackHome.
 */
#include "match_ui/window_showcase.h"

#include "audio/sound_manager.h"
#include "match_ui/bat_select_controller.h"
#include "match_ui/bat_select_parallel.h"
#include "match_ui/ui_game_window_controller.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "state/game_manager.h"

namespace game {

namespace {
void Trace(const char* action) {
    sb::trace::Emit("window", {{"action", action}});
}
}  // namespace

void WindowShowcase::Configure(const sb::Settings& s) {
    window_ = s.Object("window");
    // Optional paths; without them Home has no selection to return to and only restores time. The
    // values below keep their defaults when unset.
    if (s.Has("selection")) selection_ = s.Object("selection");
    if (s.Has("parallel")) parallel_ = s.Object("parallel");
    open_ = s.String("open", open_);
    firstPlay_ = s.Int("firstPlay", firstPlay_);
}

// Looked up at each call through the weak reference, so a canvas that has been destroyed gives
// null and callers return early.
UiGameWindowController* WindowShowcase::Windows() const {
    sb::GameObject* o = window_.get();
    return o ? o->GetComponent<UiGameWindowController>() : nullptr;
}

void WindowShowcase::Start() {
    StartRoutine(Open());
}

// Polled by the Open routine. With no SoundManager the sounds count as ready, and the save is read
// only after the master data, and only if `gameData` is still null.
bool WindowShowcase::GameRecordReady(GameManager* gm) {
    SoundManager* sm = sb::World::FindObjectOfType<SoundManager>();
    if (!gm->IsAllMasterDataLoaded() || (sm && !sm->isLoadedSe)) return false;
    if (!gm->gameData) gm->SaveDataLoad();
    return true;
}

sb::Routine WindowShowcase::Open() {
    GameManager* gm = GameManager::Instance();
    if (!gm) co_return;
    co_await sb::WaitUntil{[gm] { return GameRecordReady(gm); }};
    // The default -1 leaves the saved flag alone. Setting 0 makes the pause window hide Home. It
    // comes before Pause below, which reads the flag.
    if (firstPlay_ >= 0) gm->FirstPlay(firstPlay_);
    ready_ = true;
    if (open_ == "pause") Pause();
    if (open_ == "normal" || open_ == "parallel") OpenNoMoreBalls(open_ == "parallel");
}

// The listeners are attached before the window opens, and any from an earlier opening are cleared
// first.
void WindowShowcase::OpenNoMoreBalls(bool parallel) {
    UiGameWindowController* w = Windows();
    if (!w) return;
    w->EventOnCloseNoPlusBall.Clear();
    w->EventOnAdPlusBall.Clear();
    w->EventOnPlayPlusBall.Clear();
    w->EventOnCloseNoPlusBall.Add(this, [w] {
        w->EventOnCloseNoPlusBall.Clear();
        w->EventOnAdPlusBall.Clear();
        w->EventOnPlayPlusBall.Clear();
        Trace("lost");
    });
    // The play listener stays, since pressing Play is the next step after the advertisement.
    w->EventOnAdPlusBall.Add(this, [w] {
        w->EventOnAdPlusBall.Clear();
        w->EventOnCloseNoPlusBall.Clear();
        Trace("extra_balls");
    });
    w->EventOnPlayPlusBall.Add(this, [w] {
        w->EventOnPlayPlusBall.Clear();
        Trace("pitch_again");
    });
    if (parallel)
        w->OpenWindowNoMoreBallsParallel();
    else
        w->OpenWindowNoMoreBallsNormal();
    Trace("no_more_balls");
}

void WindowShowcase::Update() {
    if (!ready_ || !sb::Input::GetBackKeyDown()) return;
    if (paused_)
        Resume();
    else
        Pause();
}

void WindowShowcase::Pause() {
    UiGameWindowController* w = Windows();
    if (!w) return;
    paused_ = true;
    // Stops scaled time; the windows still animate because their tweens are unscaled.
    sb::Time::SetTimeScale(0);
    w->EventOnClosePause.Clear();
    w->EventOnHomePause.Clear();
    w->EventOnClosePause.Add(this, [this] { Resume(); });
    w->EventOnHomePause.Add(this, [this] { BackHome(); });
    w->OpenWindowPause();
    Trace("pause");
}

// Reached in two ways. The back key starts the closing here, while Play or Close gets here through
// EventOnClosePause after the closing tween, when CloseWindowPause finds the window no longer open
// and starts nothing. The `paused_` test makes a repeated call harmless.
void WindowShowcase::Resume() {
    UiGameWindowController* w = Windows();
    if (!w || !paused_) return;
    // The back key resumes at once; the window's own close then finds no listener.
    w->CloseWindowPause();
    w->EventOnClosePause.Clear();
    w->EventOnHomePause.Clear();
    paused_ = false;
    sb::Time::SetTimeScale(1);
    Trace("resume");
}

// The pause window is not closed; time must run again before the transition is started.
void WindowShowcase::BackHome() {
    UiGameWindowController* w = Windows();
    if (w) {
        w->EventOnClosePause.Clear();
        w->EventOnHomePause.Clear();
    }
    paused_ = false;
    sb::Time::SetTimeScale(1);
    Trace("home");
    sb::GameObject* par = parallel_.get();
    // An active parallel selection takes precedence; otherwise the ordinary selection is used if
    // it still exists.
    if (par && par->activeSelf()) {
        if (auto* p = par->GetComponent<BatSelectParallel>()) p->BackHomeTransition();
    } else if (sb::GameObject* sel = selection_.get()) {
        if (auto* s = sel->GetComponent<BatSelectController>()) s->BackHomeTransition();
    }
}

}  // namespace game
