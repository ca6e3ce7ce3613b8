// The home controller's world switch, the first entry into the parallel world and the stamina
// advertisement.
#include "audio/sound_manager.h"
#include "home/screens/gym_ui_controller.h"
#include "home/screens/map_ui_controller.h"
#include "home/shell/first_parallel_animation.h"
#include "home/shell/home_controller.h"
#include "home/shell/ui_hud_controller.h"
#include "home/shell/window_ui_controller.h"
#include "platform/core/trace.h"
#include "state/game_manager.h"

namespace game {

// ----- the world switch

void HomeController::DarkenThen(void (HomeController::*step)()) {
    // The interface stays disabled through the whole switch, until Lightened. The step is bound
    // before the transition starts, so its end cannot be missed.
    uiSetIsDisable(true);
    Rebind(uiHudController->TransitionEndEvent, this, step);
    uiHudController->ShowTransitionOnly();
}

// Darkening and lightening report through the same event, so the step run in the dark clears it
// before this binds the next one.
void HomeController::LightenThen(void (HomeController::*step)()) {
    Rebind(uiHudController->TransitionEndEvent, this, step);
    uiHudController->HideTransitionOnly();
}

void HomeController::Lightened() {
    uiHudController->TransitionEndEvent.Clear();
    uiSetIsDisable(false);
}

// The switch runs in three steps: darken, GoParallel behind the dark screen, then lighten and
// OnGoParallel.
void HomeController::OnParallel() {
    DarkenThen(&HomeController::GoParallel);
}

void HomeController::GoParallel() {
    uiHudController->TransitionEndEvent.Clear();
    GameManager* gm = Manager();
    if (!gm) return;
    // Saved before the roads part, so both the map and the first match start with the parallel
    // world selected.
    gm->SetGameDataIsParallel(1);
    // Any value but 0 opens the map; 0 leads through the animation into a match without showing
    // the map.
    if (gm->FirstPlayParallel() != 0) {
        Music(SoundData::BGM_MAP_PARALLEL);
        OpenMap();
        LightenThen(&HomeController::OnGoParallel);
        return;
    }
    if (SoundManager* sm = SoundManager::Instance()) sm->FadeOutBGM(2);
    for (sb::GameObject* o : {UiMap, MapFixedView, MapFixedViewParallel, Bg, WeaponFixedView,
                              UiWeapon, GymFixedView, UiGym})
        if (o) o->SetActive(false);
    uiGymController->OnHide();
    // This road does not lighten step by step, so the dark cover is removed at once to uncover the
    // animation.
    uiHudController->HideTransitionDirect();
    if (!firstParallelAnimation) {
        // Nothing to show: straight on to the match.
        EndFirstParallelAnimation();
        return;
    }
    FirstParallelAnimationObj->SetActive(true);
    // Bound before playing starts, so that the end of the animation finds its handler.
    Rebind(firstParallelAnimation->myEvent, this, &HomeController::EndFirstParallelAnimation);
    sb::trace::Emit("first_parallel", {{"state", "play"}});
    firstParallelAnimation->PlayAnimation(FirstParallelAnimation::kState);
}

void HomeController::OnGoParallel() {
    Lightened();
}

void HomeController::EndFirstParallelAnimation() {
    // Also called directly when there is no animation, hence the test.
    if (firstParallelAnimation) firstParallelAnimation->myEvent.Clear();
    sb::trace::Emit("first_parallel", {{"state", "end"}});
    // The match plays the saved parallel selection; its stamina is never asked for.
    uiHudController->OnPlayBall();
}

void HomeController::OnNormal() {
    DarkenThen(&HomeController::BackNormal);
}

// Mirrors GoParallel behind the dark screen. The parallel stage goes back to 1, so the stage
// reached there is not kept on leaving.
void HomeController::BackNormal() {
    uiHudController->TransitionEndEvent.Clear();
    GameManager* gm = Manager();
    if (!gm) return;
    gm->SetGameDataLastStageParallel(1);
    gm->SetGameDataIsParallel(0);
    Music(SoundData::BGM_MAP);
    OpenMap();
    LightenThen(&HomeController::OnBackNormal);
}

void HomeController::OnBackNormal() {
    Lightened();
}

// ----- the stamina advertisement

void HomeController::OnClickPlayAd() {
    GameManager* gm = Manager();
    // A click during a transition does nothing, not even the analytics call.
    if (isTransition || !gm) return;
    gm->AnalyticsAdStamina();
    // Registered once, and only until this advertisement ends.
    sb::Ads::RemoveListener(this);
    sb::Ads::AddListener(this);
    if (!sb::Ads::IsReady(gm->PlacementId())) {
        sb::Ads::RemoveListener(this);
        uiMapController->ShowAdNotReadyYet();
        return;
    }
    // Set before Show, because OnAdFinish and OnAdError drop a result that arrives while this is
    // false.
    adPending_ = true;
    sb::Ads::Show(gm->PlacementId());
}

void HomeController::OnAdFinish(const std::string&, sb::AdResult result) {
    sb::Ads::RemoveListener(this);
    // Finish and error both lower the flag, so one advertisement is handled once even if both are
    // reported.
    if (!adPending_) return;
    adPending_ = false;
    switch (result) {
        case sb::AdResult::Finished:
            // After a full view OnStaminaPlus waits for the end of the stamina animation.
            Rebind(uiHudController->StaminaGetAnimationEvent, this, &HomeController::OnStaminaPlus);
            uiHudController->ShowStaminaGetAnimation();
            uiMapController->HideAdFukidashi();
            break;
        case sb::AdResult::Skipped:
        case sb::AdResult::Failed:
            // There is no animation to wait for here, so the step runs at once.
            OnStaminaPlus();
            uiWindowController->HideLoadingBeforeAd();
            break;
    }
}

// A show that ends in an error was never watched: nothing is granted and the bubble works again.
void HomeController::OnAdError(const std::string&) {
    sb::Ads::RemoveListener(this);
    if (!adPending_) return;
    adPending_ = false;
    OnStaminaPlus();
    uiWindowController->HideLoadingBeforeAd();
}

// The common end of the advertisement roads, reached through the animation's event or by a direct
// call; clearing the event does no harm when nothing is bound.
void HomeController::OnStaminaPlus() {
    uiHudController->StaminaGetAnimationEvent.Clear();
    uiMapController->OnStaminaPlus();
}

}  // namespace game
