/*
 * Runs the two-bat selection: it binds the panels, opens them with staggered slides and closes
 * them on Play. Tile clicks are handled in the tab panel, whose event makes this class copy the
 * pair into its own numbers and raise its own event. The offers are left to plus and the scene
 * transition to transition_. The expected order is Configure, parking, an Init call, then Play,
 * which slides the panels out and deactivates the whole object once the last one has left.
 */
#include "match_ui/bat_select_parallel.h"

#include <string>

#include "audio/sound_manager.h"
#include "match_ui/bat_select_panel_slide.h"
#include "match_ui/bat_select_parallel_tab.h"
#include "platform/scene/bind.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/transition_black_controller.h"

namespace game {

namespace {

// Slide delays of the title, the tab panel, the offers and Play.
constexpr float kInDelay[4] = {0.4f, 0.5f, 0.6f, 0.7f};
constexpr float kOutDelay[4] = {0, 0.08f, 0.16f, 0.24f};

}  // namespace

void BatSelectParallel::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"TitleBatSelect", Title},
                       {"BatSelect", BatSelect},
                       {"ButtonPlayBall", ButtonPlayBall},
                       {"TransitionBatSelect", transitionBlackController},
                       {"AdNotReadyYet", adNotReadyYet}});
    transition_.Init(this, transitionBlackController);
    // plus keeps the notice pointer it is handed, so the binding above has to come first.
    plus.Init(this, adNotReadyYet);
}

// The panels wait off screen until the selection opens.
void BatSelectParallel::OnSubtreeConfigured() {
    for (sb::GameObject* p : Panels()) BatSelectPanelSlide::Park(p);
}

// The order matches kInDelay and kOutDelay index by index, and Play must stay last because
// OnPlayBall ties the hiding to the back element. Entries may be null; the slides cope with that.
std::array<sb::GameObject*, 4> BatSelectParallel::Panels() const {
    return {Title, BatSelect ? BatSelect->gameObject() : nullptr, plus.ButtonAdPlus,
            ButtonPlayBall ? ButtonPlayBall->gameObject() : nullptr};
}

void BatSelectParallel::InitNormalMode(const std::vector<int>& batList,
                                       const std::vector<int>& batEvoList,
                                       const std::vector<int>& batEvoList2, int lastBatR,
                                       int lastBatL, bool isTransitionShow) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayBGM(SoundData::BGM_BATSELECT, 2);
    if (BatSelect) {
        // Cleared first, so opening the selection again does not leave two listeners.
        BatSelect->batSelectEvent.Clear();
        BatSelect->batSelectEvent.Add(this, [this] { OnSelectBat(); });
        BatSelect->InitNormalMode(batList, batEvoList, batEvoList2, lastBatR, lastBatL);
        // Read back because the tab replaces numbers outside 1..13: right 0 with left 1 becomes
        // right 2 and left 1.
        selectBatNumR = BatSelect->selectBatNumR;
        selectBatNumL = BatSelect->selectBatNumL;
    }
    if (ButtonPlayBall) {
        ButtonPlayBall->onClick.Clear();
        playId_ = ButtonPlayBall->onClick.Add(this, [this] { OnPlayBall(); });
    }
    if (isTransitionShow) transition_.Out();
    // Also resets the remembered offer state, so the "get" effect plays when an offer is next
    // taken.
    SetPlusButton(false, false);
    const auto panels = Panels();
    for (std::size_t i = 0; i < panels.size(); ++i) BatSelectPanelSlide::In(panels[i], kInDelay[i]);
}

void BatSelectParallel::InitRevengeMode(const std::vector<int>&, const std::vector<int>&,
                                        const std::vector<int>&, const std::vector<int>&, int, int,
                                        bool isTransition, bool, bool isBgmPlay) {
    if (isBgmPlay)
        if (SoundManager* sm = SoundManager::Instance()) sm->PlayBGM(SoundData::BGM_BATSELECT, 2);
    gameObject()->SetActive(true);
    sb::GameObject* slid[3] = {Title, BatSelect ? BatSelect->gameObject() : nullptr,
                               ButtonPlayBall ? ButtonPlayBall->gameObject() : nullptr};
    // Without a transition the panels are parked here. With one they slide from where they stand,
    // which after ReShowRevengeTransition is already the parked position.
    if (isTransition)
        transition_.Out();
    else
        for (sb::GameObject* p : slid) BatSelectPanelSlide::Park(p);
    const float delays[3] = {0.4f, 0.5f, 0.7f};
    for (int i = 0; i < 3; ++i) BatSelectPanelSlide::In(slid[i], delays[i]);
}

void BatSelectParallel::TransitionOutOnly() {
    transition_.OutOnly();
}

void BatSelectParallel::ReShowRevengeTransition() {
    gameObject()->SetActive(true);
    transition_.In([this] { onReShowTransitionEvent.Invoke(); });
    // Parking also kills a slide-out still running, whose completion would hide the selection
    // again.
    for (sb::GameObject* p : Panels()) BatSelectPanelSlide::Park(p);
}

void BatSelectParallel::BackHomeTransition() {
    gameObject()->SetActive(true);
    // A slide-out still running would hide the selection, and the transition with it.
    for (sb::GameObject* p : Panels())
        if (p) {
            sb::tween::Kill(p);
            p->SetActive(false);
        }
    plus.SetVisible(false);
    transition_.BackHome();
}

void BatSelectParallel::SetPlusButton(bool isPlusHp, bool isPlusAtk) {
    plus.SetPlusButton(isPlusHp, isPlusAtk);
}

void BatSelectParallel::OnSelectBat() {
    if (!BatSelect) return;
    // Copied before the event is raised, so listeners read the new pair.
    selectBatNumR = BatSelect->selectBatNumR;
    selectBatNumL = BatSelect->selectBatNumL;
    batSelectEvent.Invoke();
}

void BatSelectParallel::OnPlayBall() {
    // With the listener gone, a second press during the slide-out does nothing.
    if (ButtonPlayBall && playId_) ButtonPlayBall->onClick.Remove(playId_);
    playId_ = 0;
    plus.Disarm();
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_DECIDE, 0);
    if (BatSelect) {
        BatSelect->batSelectEvent.Clear();
        BatSelect->OnPlayBall();
    }
    const auto panels = Panels();
    for (std::size_t i = 0; i + 1 < panels.size(); ++i)
        BatSelectPanelSlide::Out(panels[i], kOutDelay[i]);
    BatSelectPanelSlide::Out(panels.back(), kOutDelay[3], [this] { OnHide(); });
    // Raised right after the slides are started, without waiting for them to end.
    playBallEvent.Invoke();
}

void BatSelectParallel::OnHide() {
    gameObject()->SetActive(false);
}

}  // namespace game
