/*
 * Relays between the home scene and its header, footer and black transition. Start uncovers the
 * scene, InitFooter wires the footer's events to this class's own, and Update copies stamina from
 * the game data to the header. OnPlayBall covers the screen and then loads the match through
 * LoadMatch. The transition reports its end through one event, myEvent, shared by the opening, the
 * match start and the transition-only calls, so each of them removes earlier listeners before
 * adding its own. Children that were not found are skipped.
 */
#include "home/shell/ui_hud_controller.h"

#include <memory>

#include "home/shell/footer_controller.h"
#include "home/shell/header_controller.h"
#include "platform/scene/bind.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "state/game_manager.h"
#include "widgets/transition_black_controller.h"

namespace game {

void UiHudController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"SafeArea/Header", headerController},
                       {"SafeArea/Fotter", footerController},
                       {"Transition", transitionBlackController},
                       {"runAnimation", runAnimation}});
    if (runAnimation) runAnimation->SetActive(false);
}

void UiHudController::Start() {
    if (!transitionBlackController) return;
    // Subscribed before the transition starts, so its end cannot be missed. blackId_ lets the
    // listener be removed later without touching others.
    blackId_ = transitionBlackController->myEvent.Add(this, [this] { OnHideTransition(); });
    transitionBlackController->OutTransition();
}

void UiHudController::OnHideTransition() {
    // Removed first, so the end of a later transition does not run this again.
    transitionBlackController->myEvent.Remove(blackId_);
    transitionBlackController->Hide();
    EventOnEndOutTransition.Invoke();
}

void UiHudController::Update() {
    GameManager* gm = GameManager::Instance();
    if (!headerController || !gm || !gm->gameData) return;
    const GameData& g = *gm->gameData;
    headerController->SetStamina(g.stamina, g.staminaMax);
    // The second argument is true once stamina has reached its maximum, for example 5 of 5.
    headerController->SetStaminaRecoveryTime(g.staminaRestTime, g.stamina >= g.staminaMax);
}

void UiHudController::InitHeader(const GameData& g) {
    if (headerController) headerController->SetCoin(g.coin);
}

// Connects the footer and then initialises it. Every event is cleared before its listener is
// added, so calling this again does not make one press fire twice; it also drops listeners added
// to those events elsewhere.
void UiHudController::InitFooter(const GameData& g) {
    FooterController* f = footerController;
    if (!f) return;
    // For the presses that also change the footer's mode: fn is a member function, called on this
    // object.
    auto relay = [this](sb::Event& from, auto fn) {
        from.Clear();
        from.Add(this, [this, fn] { (this->*fn)(); });
    };
    relay(f->EventOnBattle, &UiHudController::FooterOnBattle);
    relay(f->EventOnWeapon, &UiHudController::FooterOnWeapon);
    relay(f->EventOnGym, &UiHudController::FooterOnGym);
    f->EventOnMission.Clear();
    f->EventOnMission.Add(this, [this] { EventOnMission.Invoke(); });
    f->EventOnMissionParallel.Clear();
    f->EventOnMissionParallel.Add(this, [this] { EventOnMissionParallel.Invoke(); });
    f->EventOnSetting.Clear();
    f->EventOnSetting.Add(this, [this] { EventOnSetting.Invoke(); });
    f->EventInTransition.Clear();
    f->EventInTransition.Add(this, [this] { EventInTransition.Invoke(); });
    f->EventEndTransition.Clear();
    f->EventEndTransition.Add(this, [this] { EventEndTransition.Invoke(); });
    GameManager* gm = GameManager::Instance();
    if (gm && FooterController::TutorialDue(gm->NumShowTutorialMap(), g, gm->GetIsOpenGym())) {
        f->EventEndTutorial.Clear();
        f->EventEndTutorial.Add(this, [this] { OnEndTutorial(); });
    }
    // Comes last, so an event raised while the footer initialises already finds its listener.
    f->Init(g);
}

// The footer's mode is switched before the event goes out, so listeners run with the new mode set.
// The weapon and gym presses work the same way with modes 2 and 3.
void UiHudController::FooterOnBattle() {
    footerController->SetMode(1);
    EventOnBattle.Invoke();
}

void UiHudController::FooterOnWeapon() {
    footerController->SetMode(2);
    EventOnWeapon.Invoke();
}

void UiHudController::FooterOnGym() {
    footerController->SetMode(3);
    EventOnGym.Invoke();
}

void UiHudController::OnEndTutorial() {
    // Makes the tutorial's end a one-time event until InitFooter arms it again.
    if (footerController) footerController->EventEndTutorial.Clear();
    EventEndTutorial.Invoke();
}

void UiHudController::OnPlayBall() {
    if (transitionBlackController) {
        // Drops the listener from Start if the opening transition has not ended yet; otherwise
        // OnHideTransition would also run when this one ends.
        transitionBlackController->myEvent.Remove(blackId_);
        blackId_ = transitionBlackController->myEvent.Add(this, [this] { OnShowTranstion(); });
        transitionBlackController->InTransition();
    }
    if (runAnimation) {
        runAnimation->SetActive(true);
        // The runner moves from x 240 to -240 at constant speed: it waits 0.2 seconds, runs for 2
        // and arrives 2.2 seconds after the press.
        runAnimation->transform().localPosition = {kRunFrom, 0, 0};
        sb::tween::LocalMove(runAnimation, {-kRunFrom, 0, 0}, kRunSeconds)
            ->SetEase(sb::Ease::Linear)
            .SetDelay(kRunDelay);
    }
    // With no transition there is no end event to wait for, so loading starts at once.
    if (!transitionBlackController) StartRoutine(LoadMatch());
}

void UiHudController::OnShowTranstion() {
    transitionBlackController->myEvent.Remove(blackId_);
    StartRoutine(LoadMatch());
}

// Loads the scene in the background but holds its activation for kMatchHold seconds, so even a
// fast load does not cut in earlier. Afterwards it checks once a frame until the load is done or
// has failed.
sb::Routine UiHudController::LoadMatch() {
    std::shared_ptr<sb::SceneLoad> load = sb::World::LoadSceneAsync("GameScene");
    if (load) load->allowSceneActivation = false;
    co_await sb::WaitForSeconds{kMatchHold};
    if (load) {
        load->allowSceneActivation = true;
        while (!load->isDone && !load->failed) co_await sb::NextFrame{};
    }
    // A load that never started is reported here too, after the same hold.
    if (!load || load->failed) EventMatchFailed.Invoke();
}

void UiHudController::SetCoin(int coinNum) {
    if (headerController) headerController->SetCoin(coinNum);
}

void UiHudController::SetIsDisable(bool isDisable) {
    if (footerController) footerController->isDisable = isDisable;
}

void UiHudController::SetMissionAlert(const std::vector<int>& missionList) {
    if (footerController) footerController->SetMissionAlert(missionList);
}

void UiHudController::SetMissionAlertParallel(const std::vector<int>& missionList) {
    if (footerController) footerController->SetMissionAlertParallel(missionList);
}

void UiHudController::ShowStaminaGetAnimation() {
    if (!headerController) return;
    // Replaces a listener still waiting from an earlier call, so StaminaGetAnimationEvent is
    // raised once for the latest animation.
    headerController->myEvent.Remove(gainId_);
    gainId_ = headerController->myEvent.Add(this, [this] {
        headerController->myEvent.Remove(gainId_);
        StaminaGetAnimationEvent.Invoke();
    });
    headerController->ShowStaminaGetAnimation();
}

void UiHudController::ShowTransitionOnly() {
    if (!transitionBlackController) return;
    // Clear drops all listeners, including one held under blackId_, so only TransitionEndEvent
    // follows this transition.
    transitionBlackController->myEvent.Clear();
    transitionBlackController->myEvent.Add(this, [this] {
        transitionBlackController->myEvent.Clear();
        TransitionEndEvent.Invoke();
    });
    transitionBlackController->InTransition();
}

void UiHudController::HideTransitionOnly() {
    if (!transitionBlackController) return;
    transitionBlackController->myEvent.Clear();
    transitionBlackController->myEvent.Add(this, [this] {
        transitionBlackController->myEvent.Clear();
        // Listeners run before the transition object is hidden, the reverse of the order in
        // OnHideTransition.
        TransitionEndEvent.Invoke();
        transitionBlackController->Hide();
    });
    transitionBlackController->OutTransition();
}

// Hides at once, without an animation or an event, and takes the header and footer away too.
void UiHudController::HideTransitionDirect() {
    if (transitionBlackController) transitionBlackController->Hide();
    if (headerController) headerController->gameObject()->SetActive(false);
    if (footerController) footerController->gameObject()->SetActive(false);
}

}  // namespace game
