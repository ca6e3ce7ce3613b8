/*
 * Opens, closes and stacks the home scene's windows over shared black backdrops. Each opening goes
 * through Open, which shows the backdrop, arms the close event, sets the window up and animates
 * it. Closing takes two steps: Close disarms the event and starts the animation, and when that
 * completes an OnClose method hides the objects and raises an event for the owner. BlackAlpha
 * serves the main windows and BlackAlphaSecond those opened over another window. Player choices
 * such as claims leave through events of this class.
 */
#include "home/shell/window_ui_controller.h"

#include "audio/sound_manager.h"
#include "home/screens/window_daily_reward.h"
#include "home/screens/window_daily_reward_present.h"
#include "home/screens/window_mission_controller.h"
#include "home/shell/window_close_only.h"
#include "home/shell/window_error.h"
#include "home/shell/window_notice_controller.h"
#include "home/shell/window_powerup.h"
#include "home/shell/window_ranking.h"
#include "home/shell/window_ranking_set_name.h"
#include "home/shell/window_rategame_controller.h"
#include "home/shell/window_setting_controller.h"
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
// Null in, null out. Windows and backdrops without a CanvasGroup are opened and closed without a
// fade.
sb::CanvasGroup* GroupOf(sb::Component* c) {
    return c ? c->gameObject()->GetComponent<sb::CanvasGroup>() : nullptr;
}
void PlaySe(const SoundData& sd) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, 0);
}
// The window must not be null, since its name is read; callers check first.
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
                       {"WindowGym", WindowGym},
                       {"WindowSetting", WindowSetting},
                       {"WindowMission", WindowMission},
                       {"WindowMissionParallel", WindowMissionParallel},
                       {"WindowPowerup", windowPowerup},
                       {"WindowPowerup2", windowPowerup2},
                       {"WindowDailyReward", windowDailyReward},
                       {"WindowDailyRewardPresent", windowDailyRewardPresent},
                       {"WindowRanking", windowRanking},
                       {"WindowRankingSetName", windowRankingSetName}});
}

void WindowUiController::Hide(sb::Component* c) {
    if (c) c->gameObject()->SetActive(false);
}

// Hides everything at once, with no animation, sound or event, so the scene begins without a
// window.
void WindowUiController::Start() {
    Hide(BlackAlpha);
    Hide(BlackAlphaSecond);
    Hide(BlackAlphaBeforeAd);
    Hide(loadingAnimation);
    for (sb::Component* w : std::initializer_list<sb::Component*>{
             WindowRategame, WindowCongratulations, WindowQuit, WindowErrorNotice, WindowGym,
             WindowSetting, WindowMission, WindowMissionParallel, windowPowerup, windowPowerup2,
             windowDailyReward, windowDailyRewardPresent, windowRanking, windowRankingSetName})
        Hide(w);
}

void WindowUiController::Update() {
    // Nothing else gates the back key: it acts over any window and during any transition.
    if (!sb::Input::GetBackKeyDown()) return;
    // The first back key press opens the quit question; a second one while it is open quits
    // directly.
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
        // The fade begins from transparent even if the backdrop was already shown, so a caller
        // that wants to keep a visible backdrop passes null instead.
        g->SetAlpha(0);
        sb::ui::Fade(g, 1, kBackdropFade);
    }
}

// Supplies the window's own EventClose. Windows whose EventClose is passed explicitly use the
// overload below.
void WindowUiController::Open(HomeWindow* window, sb::Image* backdrop, std::function<void()> close,
                              const std::function<void()>& setUp) {
    if (window) Open(window, window->EventClose, backdrop, std::move(close), setUp);
}

void WindowUiController::Open(sb::Component* window, sb::Event& closeEvent, sb::Image* backdrop,
                              std::function<void()> close, const std::function<void()>& setUp) {
    // A missing window ends the call before setUp runs, so the setUp functions may use the window
    // without checking it.
    if (!window) return;
    ShowBackdrop(backdrop);
    sb::GameObject* o = window->gameObject();
    o->SetActive(true);
    // Without this, opening a window twice would leave two close handlers, and one press would
    // start two closings.
    closeEvent.Clear();
    closeEvent.Add(this, std::move(close));
    // Runs after the close handler is in place, so setUp may replace it, as BindMission and
    // BindDaily do. It is called before Open returns and is not kept.
    if (setUp) setUp();
    if (sb::CanvasGroup* g = GroupOf(window)) {
        g->SetAlpha(0);
        sb::ui::Fade(g, 1, kWindowFadeIn);
    }
    // The window grows from kClosedScale to full size; Close plays the same scale the other way.
    o->transform().localScale = {kClosedScale, kClosedScale, 1};
    sb::tween::Scale(o, sb::Vec3{1, 1, 1}, kScaleSeconds)->SetEase(sb::Ease::OutBack);
    PlaySe(SoundData::SE_UI_COMMON_WINDOW_OPEN);
    Tell(window, "open");
}

void WindowUiController::Close(HomeWindow* window, sb::Image* backdrop, std::function<void()> end) {
    if (window) Close(window, window->EventClose, backdrop, std::move(end));
}

void WindowUiController::Close(sb::Component* window, sb::Event& closeEvent, sb::Image* backdrop,
                               std::function<void()> end) {
    if (!window) return;
    // Disarmed before the animation starts, so a second press cannot begin another closing.
    closeEvent.Clear();
    // The backdrop only fades here. It stays active until the end function hides it, and a null
    // backdrop is skipped.
    if (sb::CanvasGroup* g = GroupOf(backdrop)) sb::ui::Fade(g, 0, kBackdropFade);
    if (sb::CanvasGroup* g = GroupOf(window)) sb::ui::Fade(g, 0, kBackdropFade);
    // Nothing stops a closing: it ends with its hiding and its event whatever opens meanwhile.
    sb::tween::Scale(window->gameObject(), sb::Vec3{kClosedScale, kClosedScale, 1}, kScaleSeconds)
        ->SetEase(sb::Ease::OutBack)
        .OnComplete(std::move(end));
    PlaySe(SoundData::SE_UI_COMMON_WINDOW_CLOSE);
}

// The common end for windows that stand on BlackAlpha. EventOnClose comes last, so its listeners
// find the window already hidden.
void WindowUiController::EndClose(sb::Component* window) {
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
    // Recorded on opening, whether or not the player then presses the review button.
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

// Uses the same window as OpenWindowError, but with its own backdrop and texts. Both are closed by
// CloseWindowError, which fades and finally hides BlackAlpha in either case.
void WindowUiController::OpenWindowNotice(const std::string& titleKey, const std::string& bodyKey) {
    Open(
        WindowErrorNotice, BlackAlpha, [this] { CloseWindowError(); },
        [this, titleKey, bodyKey] { WindowErrorNotice->Show(titleKey, bodyKey); });
}

void WindowUiController::OpenWindowQuit() {
    // Set even if WindowQuit is missing: nothing opens then, but the next back key press quits.
    isQuitShow = true;
    Open(
        WindowQuit, BlackAlpha, [this] { CloseWindowQuit(); },
        [this] {
            // Open only resets EventClose, so the yes event needs its own clearing to avoid a
            // second handler after reopening.
            WindowQuit->EventYes.Clear();
            WindowQuit->EventYes.Add(this, [this] { QuitGame(); });
            WindowQuit->Show();
        });
}

void WindowUiController::OpenWindowSetting() {
    Open(
        WindowSetting, BlackAlpha, [this] { CloseWindowSetting(); },
        [this] { WindowSetting->SetSettingWindow(); });
}
// The pattern of the simple windows: the Close method starts the animation, and the matching
// OnClose method runs when it completes.
void WindowUiController::CloseWindowSetting() {
    Close(WindowSetting, BlackAlpha, [this] { OnCloseWindowSetting(); });
}
void WindowUiController::OnCloseWindowSetting() {
    EndClose(WindowSetting);
}

void WindowUiController::CloseWindowCongratulations() {
    Close(WindowCongratulations, BlackAlpha, [this] { OnCloseWindowCongratulations(); });
}
void WindowUiController::CloseWindowRategame() {
    Close(WindowRategame, BlackAlpha, [this] { OnCloseWindowRategame(); });
}
void WindowUiController::CloseWindowQuit() {
    // Reset as the closing begins, not when it ends, so a back key press during the animation no
    // longer quits.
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

// ----- mission windows and the power-up notice

WindowMissionController* WindowUiController::Mission(bool parallel) const {
    return parallel ? WindowMissionParallel : WindowMission;
}

game::WindowPowerup* WindowUiController::Powerup(bool parallel) const {
    return parallel ? windowPowerup2 : windowPowerup;
}

// Connects the close and get buttons of one mission window. It runs on opening and again in
// EndPowerup, because OpenPowerup takes both connections away.
void WindowUiController::BindMission(bool parallel) {
    WindowMissionController* w = Mission(parallel);
    if (!w) return;
    w->EventClose.Clear();
    w->EventClose.Add(this, [this, parallel] {
        if (parallel)
            CloseWindowMissionParallel();
        else
            CloseWindowMission();
    });
    w->EventOnGetClick.Clear();
    w->EventOnGetClick.Add(this, [this, parallel] {
        if (parallel)
            OnGetClickWindowMissionParallel();
        else
            OnGetClickWindowMission();
    });
}

void WindowUiController::OpenMission(bool parallel, int starAllNum,
                                     const std::vector<int>& StateList,
                                     const std::vector<MissionMasterData>& DataList) {
    WindowMissionController* w = Mission(parallel);
    if (!w) return;
    // The empty close function is only a placeholder: BindMission replaces it during setUp. The
    // lists are captured by reference, which holds because setUp finishes before Open returns;
    // they must not be kept for later.
    Open(
        w, w->EventClose, BlackAlpha, [] {},
        [this, w, parallel, starAllNum, &StateList, &DataList] {
            BindMission(parallel);
            w->SetMissionWindow(starAllNum, StateList, DataList);
        });
}

void WindowUiController::OpenWindowMission(int starAllNum, const std::vector<int>& StateList,
                                           const std::vector<MissionMasterData>& DataList) {
    OpenMission(false, starAllNum, StateList, DataList);
}
void WindowUiController::OpenWindowMissionParallel(int starAllNum,
                                                   const std::vector<int>& StateList,
                                                   const std::vector<MissionMasterData>& DataList) {
    OpenMission(true, starAllNum, StateList, DataList);
}

void WindowUiController::OnGetClickWindowMission() {
    // Copied before the event goes out, so a listener can read which mission was pressed. Both
    // mission windows raise the same EventOnGetClick but store the number in separate fields.
    if (WindowMission) currentMissionNum = WindowMission->currentMissionNum;
    EventOnGetClick.Invoke();
}
void WindowUiController::OnGetClickWindowMissionParallel() {
    if (WindowMissionParallel) currentMissionNumParallel = WindowMissionParallel->currentMissionNum;
    EventOnGetClick.Invoke();
}

void WindowUiController::GetDoneMission() {
    if (WindowMission) WindowMission->GetDone();
}
void WindowUiController::GetDoneMissionParallel() {
    if (WindowMissionParallel) WindowMissionParallel->GetDone();
}

void WindowUiController::CloseWindowMission() {
    if (!WindowMission) return;
    // Close only clears EventClose, so the get button is disconnected here to stop claims during
    // the closing animation.
    WindowMission->EventOnGetClick.Clear();
    Close(WindowMission, WindowMission->EventClose, BlackAlpha, [this] { OnCloseWindowMission(); });
}
void WindowUiController::CloseWindowMissionParallel() {
    if (!WindowMissionParallel) return;
    WindowMissionParallel->EventOnGetClick.Clear();
    Close(WindowMissionParallel, WindowMissionParallel->EventClose, BlackAlpha,
          [this] { OnCloseWindowMissionParallel(); });
}

void WindowUiController::OnCloseWindowMission() {
    // Called while the window is still active, before EndClose hides it and tells the listeners.
    if (WindowMission) WindowMission->OnHide();
    EndClose(WindowMission);
}
void WindowUiController::OnCloseWindowMissionParallel() {
    if (WindowMissionParallel) WindowMissionParallel->OnHide();
    EndClose(WindowMissionParallel);
}

// Puts the power-up notice over a mission window that stays open. The mission window loses its two
// handlers and is disabled, so it cannot be closed or claimed from underneath; EndPowerup restores
// it.
void WindowUiController::OpenPowerup(bool parallel, int numPowerup) {
    WindowMissionController* m = Mission(parallel);
    game::WindowPowerup* p = Powerup(parallel);
    if (m) {
        m->EventClose.Clear();
        m->EventOnGetClick.Clear();
        m->SetIsDisable(true);
    }
    Open(
        p, BlackAlphaSecond,
        [this, parallel] {
            if (parallel)
                CloseWindowPowerup2();
            else
                CloseWindowPowerup();
        },
        [p, numPowerup] { p->Show(numPowerup); });
}

void WindowUiController::OpenWindowPowerup(int numPowerup) {
    OpenPowerup(false, numPowerup);
}
void WindowUiController::OpenWindowPowerup2(int numPowerup) {
    OpenPowerup(true, numPowerup);
}

void WindowUiController::CloseWindowPowerup() {
    Close(windowPowerup, BlackAlphaSecond, [this] { OnCloseWindowPowerup(); });
}
void WindowUiController::CloseWindowPowerup2() {
    Close(windowPowerup2, BlackAlphaSecond, [this] { OnCloseWindowPowerup2(); });
}

// Does not use EndClose, because that would hide BlackAlpha, which the mission window still stands
// on, and would raise EventOnClose although that window is still open.
void WindowUiController::EndPowerup(bool parallel) {
    BindMission(parallel);
    if (WindowMissionController* m = Mission(parallel)) m->SetIsDisable(false);
    Hide(BlackAlphaSecond);
    Hide(Powerup(parallel));
    if (Powerup(parallel)) Tell(Powerup(parallel), "closed");
    EventOnClosePowerup.Invoke();
}

void WindowUiController::OnCloseWindowPowerup() {
    EndPowerup(false);
}
void WindowUiController::OnCloseWindowPowerup2() {
    EndPowerup(true);
}

// ----- the seven-day calendar and its present

void WindowUiController::BindDaily() {
    game::WindowDailyReward* w = windowDailyReward;
    if (!w) return;
    // Each event is cleared before it is connected, so both opening and resetting the calendar
    // leave exactly one handler on each.
    w->EventClose.Clear();
    w->EventClose.Add(this, [this] { CloseWindowDailyReward(); });
    w->EventClaim.Clear();
    w->EventClaim.Add(this, [this] { OnClaimDailyReward(); });
    w->EventOnAdx2.Clear();
    w->EventOnAdx2.Add(this, [this] { OnClaimDailyRewardx2(); });
}

// Turns off close, claim and the double claim together, so one choice shuts out the other two.
void WindowUiController::UnbindDaily() {
    if (!windowDailyReward) return;
    windowDailyReward->EventClose.Clear();
    windowDailyReward->EventClaim.Clear();
    windowDailyReward->EventOnAdx2.Clear();
}

void WindowUiController::OpenWindowDailyReward(int numToday, bool isGotToday) {
    game::WindowDailyReward* w = windowDailyReward;
    if (!w) return;
    // As with the missions, the empty close function is replaced during setUp, here by BindDaily.
    Open(
        w, w->EventClose, BlackAlpha, [] {},
        [this, w, numToday, isGotToday] {
            BindDaily();
            w->Show(numToday, isGotToday);
        });
}

void WindowUiController::OnClaimDailyReward() {
    // Disconnected before the event is raised, so a claim cannot be sent twice. The calendar stays
    // open but deaf until ResetWindowDailyReward or a new opening connects it again.
    UnbindDaily();
    EventOnClaimDailyReward.Invoke();
}
void WindowUiController::OnClaimDailyRewardx2() {
    UnbindDaily();
    EventOnClaimDailyRewardx2.Invoke();
}

// Refreshes the calendar in place, without the opening animation or sound, and accepts presses
// again.
void WindowUiController::ResetWindowDailyReward(int numToday, bool isGotToday) {
    if (!windowDailyReward) return;
    BindDaily();
    windowDailyReward->Show(numToday, isGotToday);
}

void WindowUiController::CloseWindowDailyReward() {
    if (!windowDailyReward) return;
    // Close clears EventClose by itself; this also stops both claims while the window shrinks.
    UnbindDaily();
    Close(windowDailyReward, windowDailyReward->EventClose, BlackAlpha,
          [this] { OnCloseWindowPresent(); });
}

// Ends the closing of the calendar, not of the present, which has OnCloseWindowDailyRewardPresent.
void WindowUiController::OnCloseWindowPresent() {
    EndClose(windowDailyReward);
}

void WindowUiController::OpenWindowDailyRewardPresent(int numToday, bool isX2) {
    game::WindowDailyRewardPresent* w = windowDailyRewardPresent;
    // Done before the null check, so the loading display goes away even if there is no present
    // window to show.
    HideLoadingBeforeAd();
    if (!w) return;
    // If the second backdrop is already up, null is passed so that it does not restart its fade
    // from transparent.
    const bool shown = BlackAlphaSecond && BlackAlphaSecond->gameObject()->activeSelf();
    Open(
        w, w->EventClose, shown ? nullptr : BlackAlphaSecond,
        [this] { CloseWindowDailyRewardPresent(); },
        [w, numToday, isX2] { w->Show(numToday, isX2); });
}

void WindowUiController::CloseWindowDailyRewardPresent() {
    if (!windowDailyRewardPresent) return;
    Close(windowDailyRewardPresent, windowDailyRewardPresent->EventClose, BlackAlphaSecond,
          [this] { OnCloseWindowDailyRewardPresent(); });
}

void WindowUiController::OnCloseWindowDailyRewardPresent() {
    // Only the second backdrop is hidden, so a calendar still open underneath keeps BlackAlpha.
    Hide(BlackAlphaSecond);
    Hide(windowDailyRewardPresent);
    if (windowDailyRewardPresent) Tell(windowDailyRewardPresent, "closed");
    EventOnCloseDailyRewardPresent.Invoke();
}

void WindowUiController::QuitGame() {
    if (WindowQuit) {
        // Both answers are disconnected before quitting, so a further press raises nothing while
        // the application shuts down.
        WindowQuit->EventClose.Clear();
        WindowQuit->EventYes.Clear();
        Tell(WindowQuit, "quit");
    }
    sb::SystemInfo::Quit();
}

void WindowUiController::ShowLoading(bool isStillBlack) {
    // With isStillBlack true, the backdrop is left as it is rather than faded in from transparent
    // again.
    if (!isStillBlack) ShowBackdrop(BlackAlpha);
    if (!loadingAnimation) return;
    loadingAnimation->gameObject()->SetActive(true);
    if (sb::CanvasGroup* g = GroupOf(loadingAnimation)) {
        g->SetAlpha(0);
        sb::ui::Fade(g, 1, kBackdropFade);
    }
}

// Leaves BlackAlpha as it is, so OpenWindowError can follow on the same backdrop without a new
// fade.
void WindowUiController::HideLoading() {
    Hide(loadingAnimation);
}

void WindowUiController::HideLoadingBeforeAd() {
    Hide(loadingAnimation);
    Hide(BlackAlphaBeforeAd);
}

}  // namespace game
