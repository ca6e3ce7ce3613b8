/*
 * Runs the home scene as one of three screens, map, bats or gym, under a shared HUD and window
 * layer. Configure resolves the objects and their controllers; Start checks them, binds the HUD's
 * events and opens the screen chosen by numBackHomeMode. Each opener drops the other screens'
 * listeners, switches the scene objects and binds its own events. A player's choice goes to
 * GameManager first, and the map controller is then called with the updated record. Windows and
 * tutorials close the input gates through uiSetIsDisable, and their end handlers open them again.
 */
#include "home/shell/home_controller.h"

#include "audio/sound_manager.h"
#include "home/screens/gym_ui_controller.h"
#include "home/screens/map_bg_controller.h"
#include "home/screens/map_ui_controller.h"
#include "home/screens/weapon_ui_controller.h"
#include "home/shell/daily_reward_counter.h"
#include "home/shell/first_parallel_animation.h"
#include "home/shell/footer_controller.h"
#include "home/shell/ui_hud_controller.h"
#include "home/shell/window_ui_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/scene/settings.h"
#include "state/game_manager.h"

namespace game {

namespace {
void SetShown(sb::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
// A missing object and an object without the component both give null and one error line, so
// Configure goes on and Start decides whether the scene can run.
template <class T>
T* On(sb::GameObject* o, const char* what) {
    T* t = o ? o->GetComponent<T>() : nullptr;
    if (!t) sb::log::Error(std::string("[HomeController] no ") + what);
    return t;
}
}  // namespace

void HomeController::Music(const SoundData& sd) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayBGM(sd, 2);
}

// A non-null result also promises a loaded record, so callers that test it can use gameData
// without a second test.
GameManager* HomeController::Manager() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->gameData ? gm : nullptr;
}

void HomeController::Configure(const sb::Settings& s) {
    Bg = s.Object("Bg");
    UiMap = s.Object("UiMap");
    UiHud = s.Object("UiHud");
    UiWeapon = s.Object("UiWeapon");
    UiWindow = s.Object("UiWindow");
    UiGym = s.Object("UiGym");
    MapFixedView = s.Object("MapFixedView");
    MapFixedViewParallel = s.Object("MapFixedViewParallel");
    WeaponFixedView = s.Object("WeaponFixedView");
    GymFixedView = s.Object("GymFixedView");
    FirstParallelAnimationObj = s.Object("FirstParallelAnimationObj");
    firstParallelAnimation =
        On<FirstParallelAnimation>(FirstParallelAnimationObj, "introduction of the parallel world");
    SetShown(FirstParallelAnimationObj, false);
    bgController = On<MapBgController>(Bg, "map background");
    uiMapController = On<MapUiController>(UiMap, "map hub");
    uiHudController = On<UiHudController>(UiHud, "HUD");
    uiWeaponController = On<WeaponUiController>(UiWeapon, "bat screen");
    uiWindowController = On<WindowUiController>(UiWindow, "window manager");
    uiGymController = On<GymUiController>(UiGym, "gym");
    isTransition = false;
}

void HomeController::Start() {
    GameManager* gm = Manager();
    // The background and the daily counter are not required here, as their uses test for null. If
    // one of the controllers listed is missing, started_ stays false and the screen openers return
    // at once.
    if (!gm || !uiMapController || !uiHudController || !uiWeaponController || !uiGymController ||
        !uiWindowController) {
        sb::log::Warn("[HomeController] no game record or screens: the home scene stays idle");
        return;
    }
    // Must be set before the switch below, because OpenMap, OpenWeapon and OpenGym do nothing
    // without it.
    started_ = true;
    dailyRewardCounter = gameObject()->GetComponent<DailyRewardCounter>();
    // Each starts a load only when its table is missing.
    gm->SetBatMasterDatas();
    gm->SetEnemyMasterDatas();
    gm->SetMissionMasterDatas();
    UiHudController* hud = uiHudController;
    Rebind(hud->EventOnBattle, this, &HomeController::HudOnBattle);
    Rebind(hud->EventOnWeapon, this, &HomeController::HudOnWeapon);
    Rebind(hud->EventOnGym, this, &HomeController::HudOnGym);
    Rebind(hud->EventOnMission, this, &HomeController::HudOnMission);
    Rebind(hud->EventOnMissionParallel, this, &HomeController::HudOnMissionParallel);
    Rebind(hud->EventOnSetting, this, &HomeController::HudOnSetting);
    Rebind(hud->EventInTransition, this, &HomeController::InTransition);
    Rebind(hud->EventEndTransition, this, &HomeController::EndTransition);
    GameData& g = *gm->gameData;
    hud->InitHeader(g);
    // What could not be kept is told over the home, once.
    if (std::string notice = gm->TakeHomeNotice(); !notice.empty()) {
        sb::trace::Emit("home_notice", {{"text", notice}});
        // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
        // test: a text key beginning with "home_shell.save_" gets the save title, while
        // "home_shell.match_error" from OnMatchFailed gets the error title.
        uiWindowController->OpenWindowNotice(notice.rfind("home_shell.save_", 0) == 0
                                                 ? "home_shell.save_title"
                                                 : "home_shell.error_title",
                                             notice);
    }
    Rebind(hud->EventMatchFailed, this, &HomeController::OnMatchFailed);
    // The bat and gym openers leave the footer alone, so it is set up here for them. OpenMap takes
    // care of it itself, at once or when an unlock animation or the congratulations window has
    // ended.
    switch (gm->numBackHomeMode) {
        case 1:
            OpenWeapon();
            Music(SoundData::BGM_WEAPON);
            hud->InitFooter(g);
            break;
        case 3:
            OpenGym();
            Music(SoundData::BGM_GYM);
            hud->InitFooter(g);
            break;
        default:
            OpenMap();
            Music(g.isParallel == 1 ? SoundData::BGM_MAP_PARALLEL : SoundData::BGM_MAP);
            break;
    }
}

// EventOnShowAnimation is not in this list: ShowUnlock binds it and OnShowStageOpenAnimation
// clears it.
void HomeController::DropMapListeners() {
    MapUiController* m = uiMapController;
    for (sb::Event* e :
         {&m->stageSellectEvent, &m->difficultySellectEvent, &m->playBallEvent, &m->playAdEvent,
          &m->EventOnRanking, &m->EventOnParallel, &m->EventOnDailyReward})
        e->Clear();
}

void HomeController::DropWeaponListeners() {
    WeaponUiController* w = uiWeaponController;
    for (sb::Event* e : {&w->EventBatSelect, &w->EventBatBuy, &w->EventBatLevelUp,
                         &w->EventBatEvolution, &w->EventBatEvolution2})
        e->Clear();
}

void HomeController::DropGymListeners() {
    uiGymController->EventOnLevelUp.Clear();
    uiGymController->EventOpenWindow.Clear();
}

void HomeController::OpenMap() {
    GameManager* gm = Manager();
    if (!started_ || !gm) return;
    DropGymListeners();
    DropWeaponListeners();
    // The map has to be active before ArmTutorial runs below, since uiSetIsDisable passes over a
    // screen that is not active.
    SetShown(UiMap, true);
    SetShown(Bg, true);
    SetShown(WeaponFixedView, false);
    SetShown(UiWeapon, false);
    SetShown(GymFixedView, false);
    SetShown(UiGym, false);
    uiGymController->OnHide();
    DropMapListeners();
    sb::trace::Emit("home_screen",
                    {{"screen", "map"}, {"parallel", gm->gameData->isParallel == 1}});
    ArmTutorial(*gm);
    if (gm->gameData->isParallel == 1)
        OpenMapParallel(*gm);
    else
        OpenMapNormal(*gm);
}

// Closes the gates ahead of a tutorial that the footer is expected to show. Step 0 arms the first
// one; step 1 arms the gym one, provided the second stage entry is 1 and the gym is not open yet.
// It has to run before the footer is set up, because InitFooter ends with the check that releases
// a tutorial armed for nothing.
void HomeController::ArmTutorial(GameManager& gm) {
    const int step = gm.NumShowTutorialMap();
    const auto& l = gm.gameData->stageList;
    UiHudController* hud = uiHudController;
    // Forgets an arming left from an earlier opening of the map, so the release check judges this
    // one alone.
    tutorialArmed_ = false;
    if (step == 0) {
        uiSetIsDisable(true);
        Rebind(hud->EventEndTutorial, this, &HomeController::OnEndTutorial);
        tutorialArmed_ = true;
    } else if (step == 1 && l.size() > 1 && l[1] == 1 && !gm.GetIsOpenGym()) {
        uiSetIsDisable(true);
        Rebind(hud->EventEndTutorial, this, &HomeController::OnEndTutorialGym);
        tutorialArmed_ = true;
    }
}

// After the binding there are four outcomes, tried in order: the gate's unlock, the next stage's
// unlock, the congratulations, or just the footer and countdown. The first three return early and
// leave the footer to the handler that ends them.
void HomeController::OpenMapNormal(GameManager& gm) {
    GameData& g = *gm.gameData;
    MapUiController* m = uiMapController;
    SetShown(MapFixedView, true);
    SetShown(MapFixedViewParallel, false);
    Rebind(m->stageSellectEvent, this, &HomeController::OnStageSelect);
    Rebind(m->difficultySellectEvent, this, &HomeController::OnDifficultySelect);
    Rebind(m->playBallEvent, this, &HomeController::OnPlayBall);
    Rebind(m->playAdEvent, this, &HomeController::OnClickPlayAd);
    Rebind(m->EventOnParallel, this, &HomeController::OnParallel);
    Rebind(m->EventOnDailyReward, this, &HomeController::OpenWindowDailyReward);
    Rebind(m->EventOnRanking, this, &HomeController::OnRanking);
    const auto& l = g.stageList;
    // Stage numbers count from 1 and the list from 0, and 9 marks an entry still closed: l[10]
    // belongs to stage 11 and l[11] to the one after it. The size test covers both reads.
    if (l.size() >= 12 && l[10] != 9 && l[11] == 9) {
        // The gate opened after the challenge stage: show its unlock now.
        gm.SetGameDataLastStage(11);
        m->init(g);
        if (bgController) bgController->SetBg(g.lastStage, false);
        // Opening the stage comes after init: the map is set up from the record as it was, and
        // ShowUnlock then passes on the changed one.
        gm.SetGameDataStageOpen();
        ShowUnlock(false);
        return;
    }
    m->init(g);
    if (bgController) bgController->SetBg(g.lastStage, false);
    const int s = g.lastStage;
    const int size = static_cast<int>(l.size());
    // With lastStage 3, l[2] must be 1 and l[3], the entry of stage 4, must still be 9. The upper
    // bound is s < size because l[s] is read as well; at s = 10 that is l[10].
    if (s >= 1 && s <= 10 && s < size && l[s - 1] == 1 && l[s] == 9) {
        gm.SetGameDataStageOpen();
        gm.SetGameDataStageRevenge3Open();
        ShowUnlock(false);
        return;
    }
    // Just l[s - 1] is read here, so s may equal the size: with 12 entries, stage 12 reads l[11].
    if (s > 10 && s <= size && gm.AllClear() == 0 && l[s - 1] == 4) {
        // Closed already during the delay before the window; OnCloseWindowCongratulations opens
        // the gates again.
        uiSetIsDisable(true);
        StartRoutine(ShowWindowCongratulations());
        if (dailyRewardCounter) dailyRewardCounter->CountStart();
        return;
    }
    FooterAndCountdown();
}

// The same flow on the parallel world's own fields, with a single unlock case and no
// congratulations. No ranking handler is bound, and OpenMap has already cleared the one of the
// normal map.
void HomeController::OpenMapParallel(GameManager& gm) {
    GameData& g = *gm.gameData;
    MapUiController* m = uiMapController;
    SetShown(MapFixedView, false);
    SetShown(MapFixedViewParallel, true);
    Rebind(m->stageSellectEvent, this, &HomeController::OnStageSelectParallel);
    Rebind(m->difficultySellectEvent, this, &HomeController::OnDifficultySelectParallel);
    Rebind(m->playBallEvent, this, &HomeController::OnPlayBallParallel);
    Rebind(m->playAdEvent, this, &HomeController::OnClickPlayAd);
    Rebind(m->EventOnParallel, this, &HomeController::OnNormal);
    Rebind(m->EventOnDailyReward, this, &HomeController::OpenWindowDailyReward);
    m->initParallel(g);
    if (bgController) bgController->SetBg(g.parallelLastStage, true);
    const int p = g.parallelLastStage;
    const auto& l = g.parallelStageList;
    // p stops at 9, where l[8] and l[9] are read; the size test guards the second read.
    if (p >= 1 && p <= 9 && p < static_cast<int>(l.size()) && l[p - 1] == 1 && l[p] == 9) {
        gm.SetGameDataStageOpenParallel();
        ShowUnlock(true);
        return;
    }
    FooterAndCountdown();
}

void HomeController::ShowUnlock(bool parallel) {
    MapUiController* m = uiMapController;
    // Bound before the animation starts, so its end finds the handler that sets up the footer.
    Rebind(m->EventOnShowAnimation, this, &HomeController::OnShowStageOpenAnimation);
    // Manager() is not tested because both map openers come here already holding a record.
    const GameData& g = *Manager()->gameData;
    if (parallel)
        m->ShowOpenAnimationParallel(g);
    else
        m->ShowOpenAnimation(g);
    if (dailyRewardCounter) dailyRewardCounter->CountStart();
}

void HomeController::FooterAndCountdown() {
    InitFooter();
    if (dailyRewardCounter) dailyRewardCounter->CountStart();
}

void HomeController::InitFooter() {
    uiHudController->InitFooter(*Manager()->gameData);
    // Has to follow the footer's set-up on every path that opens the map, or an armed tutorial
    // that never appears would keep the gates closed.
    ReleaseUnshownTutorial();
}

void HomeController::ReleaseUnshownTutorial() {
    GameManager* gm = Manager();
    if (!tutorialArmed_ || !gm) return;
    // Cleared whichever way the test below goes, so the check is made once for each arming.
    tutorialArmed_ = false;
    // Asks the footer's own rule. When the tutorial is due, the gates stay closed and its end
    // handler opens them; otherwise the listener is dropped and they open now.
    if (FooterController::TutorialDue(gm->NumShowTutorialMap(), *gm->gameData, gm->GetIsOpenGym()))
        return;
    uiHudController->EventEndTutorial.Clear();
    uiSetIsDisable(false);
}

void HomeController::OpenWeapon() {
    GameManager* gm = Manager();
    if (!started_ || !gm) return;
    DropGymListeners();
    DropMapListeners();
    SetShown(UiMap, false);
    SetShown(MapFixedView, false);
    SetShown(MapFixedViewParallel, false);
    SetShown(Bg, false);
    SetShown(WeaponFixedView, true);
    SetShown(UiWeapon, true);
    SetShown(GymFixedView, false);
    SetShown(UiGym, false);
    uiGymController->OnHide();
    WeaponUiController* w = uiWeaponController;
    Rebind(w->EventBatSelect, this, &HomeController::OnBatSelect);
    Rebind(w->EventBatBuy, this, &HomeController::OnBatBuy);
    Rebind(w->EventBatLevelUp, this, &HomeController::OnBatLevelUp);
    Rebind(w->EventBatEvolution, this, &HomeController::OnBatEvolution);
    Rebind(w->EventBatEvolution2, this, &HomeController::OnBatEvolution2);
    sb::trace::Emit("home_screen", {{"screen", "weapon"}});
    // Comes last, when the screen is active and its events are bound, so an event raised during
    // Init would already find its handler. OpenGym keeps the same order.
    w->Init(*gm->gameData);
}

void HomeController::OpenGym() {
    GameManager* gm = Manager();
    if (!started_ || !gm) return;
    DropMapListeners();
    DropWeaponListeners();
    SetShown(UiMap, false);
    SetShown(MapFixedView, false);
    SetShown(MapFixedViewParallel, false);
    SetShown(Bg, false);
    SetShown(WeaponFixedView, false);
    SetShown(UiWeapon, false);
    SetShown(GymFixedView, true);
    SetShown(UiGym, true);
    // Rebind clears the event before adding, so opening the gym again does not stack a second
    // handler.
    Rebind(uiGymController->EventOnLevelUp, this, &HomeController::GymOnLevelUp);
    Rebind(uiGymController->EventOpenWindow, this, &HomeController::GymOpenWindow);
    sb::trace::Emit("home_screen", {{"screen", "gym"}});
    uiGymController->Init(*gm->gameData);
}

void HomeController::uiSetIsDisable(bool isDisable) {
    if (uiHudController) uiHudController->SetIsDisable(isDisable);
    // A hidden screen's gate is left as it is.
    if (UiMap && UiMap->activeInHierarchy() && uiMapController)
        uiMapController->SetIsDisable(isDisable);
    if (UiWeapon && UiWeapon->activeInHierarchy() && uiWeaponController)
        uiWeaponController->isDisable = isDisable;
    if (UiGym && UiGym->activeInHierarchy() && uiGymController)
        uiGymController->isDisable = isDisable;
}

void HomeController::OnShowStageOpenAnimation() {
    GameManager* gm = Manager();
    if (!gm) return;
    // The handler serves one animation; ShowUnlock binds it anew for the next.
    uiMapController->EventOnShowAnimation.Clear();
    GameData& g = *gm->gameData;
    // The footer was held back when the map opened with an unlock, so it is set up now that the
    // animation has ended.
    InitFooter();
    // ArmTutorial closed the map's gate at step 0; it is set closed once more after the animation,
    // and OnEndTutorial opens it.
    if (gm->NumShowTutorialMap() == 0) uiMapController->SetIsDisable(true);
    int owned = 0;
    // The comparison adds 1 for a level above zero and 0 otherwise, so levels 3, 0, 1 count as two
    // bats owned.
    for (int lv : g.batList) owned += lv > 0;
    const bool stage4Open = g.stageList.size() > 3 && g.stageList[3] != 9;
    if (g.isReview == 0 && stage4Open && owned >= 2) {
        // Recorded before the window opens, so the request counts as made however the player
        // leaves the window.
        gm->SetGameDataIsReview();
        uiSetIsDisable(true);
        Rebind(uiWindowController->EventOnClose, this, &HomeController::OnCloseWindowRategame);
        uiWindowController->OpenWindowRategame();
    }
}

void HomeController::OnCloseWindowRategame() {
    // EventOnClose is shared by several windows, so each close handler removes itself and the next
    // window binds its own.
    uiWindowController->EventOnClose.Clear();
    uiSetIsDisable(false);
}

void HomeController::HudOnSetting() {
    uiSetIsDisable(true);
    Rebind(uiWindowController->EventOnClose, this, &HomeController::OnCloseWindowSetting);
    uiWindowController->OpenWindowSetting();
}

void HomeController::OnCloseWindowSetting() {
    uiWindowController->EventOnClose.Clear();
    uiSetIsDisable(false);
}

void HomeController::OnEndTutorial() {
    tutorialArmed_ = false;
    uiHudController->EventEndTutorial.Clear();
    // Moves past step 0, so the next opening of the map considers the gym tutorial instead;
    // OnEndTutorialGym stores 2, which arms neither.
    if (GameManager* gm = Manager()) gm->NumShowTutorialMap(1);
    uiSetIsDisable(false);
}

void HomeController::OnEndTutorialGym() {
    tutorialArmed_ = false;
    uiHudController->EventEndTutorial.Clear();
    if (GameManager* gm = Manager()) gm->NumShowTutorialMap(2);
    uiSetIsDisable(false);
}

sb::Routine HomeController::ShowWindowCongratulations() {
    // The gates were closed before this routine started, so they stay closed through the 0.75
    // seconds.
    co_await sb::WaitForSeconds{kCongratulationsDelay};
    Rebind(uiWindowController->EventOnClose, this, &HomeController::OnCloseWindowCongratulations);
    uiWindowController->OpenWindowCongratulations();
}

void HomeController::OnCloseWindowCongratulations() {
    uiWindowController->EventOnClose.Clear();
    // OpenMapNormal returned without a footer in this case, so it is set up here. InitFooter uses
    // the record untested, hence the check.
    if (Manager()) InitFooter();
    uiSetIsDisable(false);
}

void HomeController::OnStageSelect() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    GameData& g = *gm->gameData;
    if (g.isRevenge3 == 1) {
        // The choice is stored first because the background and the map controller then take it
        // from the record, not from selectedStageNum. The same order holds in the other selection
        // handlers.
        gm->SetGameDataLastStageRevenge3(uiMapController->selectedStageNum);
        if (bgController) bgController->SetBg(g.lastStage, false);
        uiMapController->SetSelectStageRevenge3(g);
    } else {
        gm->SetGameDataLastStage(uiMapController->selectedStageNum);
        if (bgController) bgController->SetBg(g.lastStage, false);
        uiMapController->SetSelectStage(g);
    }
}

void HomeController::OnDifficultySelect() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    GameData& g = *gm->gameData;
    if (g.isRevenge3 == 1) {
        gm->SetGameDataLastDifficultyRevenge3(uiMapController->selectedDifficultyNum);
        uiMapController->SetSelectDifficultyRevenge3(g);
    } else {
        gm->SetGameDataLastDifficulty(uiMapController->selectedDifficultyNum);
        uiMapController->SetSelectDifficulty(g);
    }
}

void HomeController::OnStageSelectParallel() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    GameData& g = *gm->gameData;
    gm->SetGameDataLastStageParallel(uiMapController->selectedStageNum);
    if (bgController) bgController->SetBg(g.parallelLastStage, true);
    uiMapController->SetSelectStageParallel(g);
}

void HomeController::OnDifficultySelectParallel() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    gm->SetGameDataLastDifficultyParallel(uiMapController->selectedDifficultyNum);
    uiMapController->SetSelectDifficultyParallel(*gm->gameData);
}

// The match's scene could not load: the stamina Play paid comes back, and the home, loaded
// anew, says so.
void HomeController::OnMatchFailed() {
    GameManager* gm = Manager();
    if (!gm || !gm->gameData) return;
    sb::log::Error("[HomeController] the match could not be loaded; its stamina is given back");
    gm->SetGameDataStamina(uiMapController->paidStamina, true);
    // Zeroed once given back, so a repeated failure event does not return the same stamina twice.
    uiMapController->paidStamina = 0;
    // Left on the manager before the scene loads; Start of the new home takes it and opens the
    // notice window.
    gm->homeNotice = "home_shell.match_error";
    gm->LoadSceneMap();
}

void HomeController::OnPlayBall() {
    if (isTransition) return;
    uiHudController->OnPlayBall();
}

void HomeController::OnPlayBallParallel() {
    if (isTransition) return;
    uiHudController->OnPlayBall();
}

}  // namespace game
