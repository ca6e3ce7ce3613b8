/*
 * Runs the screen where bat and batter side are chosen and play is started. An Init method draws
 * the saved choice, binds the clicks and can slide the five panels in. A click only stores its
 * number and raises an event; the marks change when SetSelectBat or SetSelectBatter is called.
 * Play drops its own listener, sends the panels out and raises playBallEvent, and the object
 * switches itself off once the Play button has left.
 */
#include "match_ui/bat_select_controller.h"

#include <string>

#include "audio/sound_manager.h"
#include "match_ui/bat_select_button_controller.h"
#include "match_ui/bat_select_panel_slide.h"
#include "match_ui/batter_select_button_controller.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/transition_black_controller.h"

namespace game {

namespace {

constexpr const char* kTag = "[BatSelectController]";
// Slide delays of the title, tiles, sides, offers and Play.
constexpr float kInDelay[5] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
// Entry i belongs to entry i of Panels(), so a change of order in one has to be made in the other.
// Play has the longest delay, and OnPlayBall relies on it being last.
constexpr float kOutDelay[5] = {0, 0.075f, 0.15f, 0.225f, 0.3f};

// Saved lists may be shorter than the bat count; a missing entry reads as not done.
int At(const std::vector<int>& list, std::size_t i) {
    return i < list.size() ? list[i] : 0;
}

}  // namespace

void BatSelectController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"TitleBatSelect", Title},
                       {"BatSelect", BatSelect},
                       {"BatterSelect", BatterSelect},
                       {"BatterSelect/RightHanded", Batter1Controller},
                       {"BatterSelect/LeftHanded", Batter2Controller},
                       {"ButtonPlayBall", ButtonPlayBall},
                       {"AdNotReadyYet", adNotReadyYet},
                       {"TransitionBatSelect", transitionBlackController}});
    // A tile that was not found keeps its slot as null, so that index i stays bat i + 1; each use
    // of the list checks for null.
    for (int i = 1; i <= kBatCount; ++i)
        BatSelectButtonControllerList.push_back(
            sb::Bind<BatSelectButtonController>(this, "BatSelect/BatButton" + std::to_string(i)));
    transition_.Init(this, transitionBlackController);
    plus.Init(this, adNotReadyYet);
}

// The panels wait off screen until the selection opens.
void BatSelectController::OnSubtreeConfigured() {
    for (sb::GameObject* p : Panels()) BatSelectPanelSlide::Park(p);
}

std::array<sb::GameObject*, 5> BatSelectController::Panels() const {
    return {Title, BatSelect, BatterSelect, plus.ButtonAdPlus,
            ButtonPlayBall ? ButtonPlayBall->gameObject() : nullptr};
}

void BatSelectController::BindTiles(const std::vector<int>& batList) {
    // A short list binds only its own tiles: with 3 entries, bats 1 to 3 get a listener. A longer
    // one is cut to kBatCount.
    const std::size_t n = std::min<std::size_t>(batList.size(), kBatCount);
    for (std::size_t i = 0; i < n; ++i) {
        BatSelectButtonController* tile = BatSelectButtonControllerList[i];
        if (!tile) continue;
        const int num = static_cast<int>(i) + 1;
        tile->Listen(this, [this, num] { OnSelectBat(num); });
    }
}

// Sides count from 0, unlike bats, which count from 1.
void BatSelectController::BindBatters(int lastPos) {
    SetSelectBatter(lastPos);
    if (Batter1Controller) Batter1Controller->Listen(this, [this] { OnSelectBatter(0); });
    if (Batter2Controller) Batter2Controller->Listen(this, [this] { OnSelectBatter(1); });
}

void BatSelectController::BindPlay() {
    if (!ButtonPlayBall) return;
    // Each Init binds again, and without the Clear one click would run OnPlayBall once for each
    // earlier opening. It also drops listeners that others added to this button.
    ButtonPlayBall->onClick.Clear();
    playId_ = ButtonPlayBall->onClick.Add(this, [this] { OnPlayBall(); });
}

// lastBat counts from 1, so 3 selects the tile at index 2. A power-up mark shows only when its
// list entry is exactly 2; 0, 1 and a missing entry leave it off.
void BatSelectController::InitNormalMode(const std::vector<int>& batList,
                                         const std::vector<int>& batEvoList,
                                         const std::vector<int>& batEvoList2, int lastBat,
                                         int lastPos) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayBGM(SoundData::BGM_BATSELECT, 2);
    BindTiles(batList);
    const std::size_t n = std::min<std::size_t>(batList.size(), kBatCount);
    for (std::size_t i = 0; i < n; ++i)
        if (BatSelectButtonController* tile = BatSelectButtonControllerList[i])
            tile->InitNormalMode(batList[i], lastBat == static_cast<int>(i) + 1,
                                 At(batEvoList, i) == 2, At(batEvoList2, i) == 2);
    BindBatters(lastPos);
    BindPlay();
    SetPlusButton(false, false);
    transition_.Out();
    for (std::size_t i = 0; i < 5; ++i) BatSelectPanelSlide::In(Panels()[i], kInDelay[i]);
}

// Opens the selection during a run, where bats carry hit points. The flags choose separately
// whether music starts, the buttons are reset, the transition opens and the panels slide, so the
// same call can also redraw an open selection in place.
void BatSelectController::InitRevengeMode(
    const std::vector<int>& batList, const std::vector<int>& batEvoList,
    const std::vector<int>& batEvoList2, const std::vector<int>& currentBatHpList,
    const std::vector<int>& maxBatHpList, int lastBat, int lastPos, bool isPlusHp, bool isPlusAtk,
    bool isSlideAnimation, bool isTransition, bool isReset, bool isBgmPlay) {
    if (isBgmPlay)
        if (SoundManager* sm = SoundManager::Instance()) sm->PlayBGM(SoundData::BGM_BATSELECT, 2);
    // OnHide switched the object off after the last Play, so it has to be on again before anything
    // is shown.
    gameObject()->SetActive(true);
    BindTiles(batList);
    const std::size_t n = std::min<std::size_t>(batList.size(), kBatCount);
    for (std::size_t i = 0; i < n; ++i) {
        BatSelectButtonController* tile = BatSelectButtonControllerList[i];
        if (!tile) continue;
        // An owned bat without a hit-point entry reads as 0 and is therefore drawn as broken.
        tile->InitRevengeMode(batList[i], At(currentBatHpList, i), At(maxBatHpList, i),
                              lastBat == static_cast<int>(i) + 1, At(batEvoList, i) == 2,
                              At(batEvoList2, i) == 2);
        if (isReset) tile->ReSetSelectButton();
    }
    BindBatters(lastPos);
    BindPlay();
    SetPlusButton(isPlusHp, isPlusAtk);
    if (isReset) {
        if (Batter1Controller) Batter1Controller->ReSetSelectButton();
        if (Batter2Controller) Batter2Controller->ReSetSelectButton();
    }
    // Without a transition the panels may still stand on screen, so they are parked before they
    // slide in. With one they are taken as parked already, as OnSubtreeConfigured and
    // ReShowRevengeTransition leave them.
    if (isTransition) {
        transition_.Out();
    } else if (isSlideAnimation) {
        for (sb::GameObject* p : Panels()) BatSelectPanelSlide::Park(p);
    }
    if (isSlideAnimation)
        for (std::size_t i = 0; i < 5; ++i) BatSelectPanelSlide::In(Panels()[i], kInDelay[i]);
}

void BatSelectController::SetSelectBat(int selectNum) {
    // Without this check a number such as 0 would match no tile and the loop would take the mark
    // off all of them.
    if (selectNum < 1 || selectNum > kBatCount) {
        sb::log::Warn(std::string(kTag) + " bat " + std::to_string(selectNum) + " marks nothing");
        return;
    }
    for (int i = 0; i < kBatCount; ++i) {
        BatSelectButtonController* tile = BatSelectButtonControllerList[i];
        if (!tile) continue;
        // Locked and broken tiles ignore both calls, so choosing one of them clears the others and
        // marks nothing.
        if (i + 1 == selectNum)
            tile->SetSelected();
        else
            tile->SetEnable();
    }
}

// 0 means the first side and any other number the second. Both buttons are set, so one call moves
// the mark across.
void BatSelectController::SetSelectBatter(int selectNum) {
    BatterSelectButtonController* on = selectNum != 0 ? Batter2Controller : Batter1Controller;
    BatterSelectButtonController* off = selectNum != 0 ? Batter1Controller : Batter2Controller;
    if (on) on->SetSelected();
    if (off) off->SetEnable();
}

void BatSelectController::SetPlusButton(bool isPlusHp, bool isPlusAtk) {
    plus.SetPlusButton(isPlusHp, isPlusAtk);
}

// The number is stored before the event, so a listener can read selectBatNum. The tile is not
// marked here; that takes a call to SetSelectBat.
void BatSelectController::OnSelectBat(int selectNum) {
    selectBatNum = selectNum;
    batSelectEvent.Invoke();
}

void BatSelectController::OnSelectBatter(int selectNum) {
    selectBatterPosNum = selectNum;
    batterSelectEvent.Invoke();
}

void BatSelectController::OnPlayBall() {
    // Removed before anything else, so that a second click while the panels leave does not raise
    // playBallEvent again. An id of 0 means that no listener is bound.
    if (ButtonPlayBall && playId_) ButtonPlayBall->onClick.Remove(playId_);
    playId_ = 0;
    plus.Disarm();
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_DECIDE, 0);
    for (BatSelectButtonController* tile : BatSelectButtonControllerList)
        if (tile) tile->OnPlayBall();
    if (Batter1Controller) Batter1Controller->OnPlayBall();
    if (Batter2Controller) Batter2Controller->OnPlayBall();
    const auto panels = Panels();
    for (std::size_t i = 0; i < 4; ++i) BatSelectPanelSlide::Out(panels[i], kOutDelay[i]);
    // Only Play, which starts to leave last, carries the callback; switching the object off
    // earlier would cut short the slides still running.
    BatSelectPanelSlide::Out(panels[4], kOutDelay[4], [this] { OnHide(); });
    // Raised as soon as the slides are started, without waiting for OnHide, so a listener must not
    // count on the selection being hidden.
    playBallEvent.Invoke();
}

void BatSelectController::OnHide() {
    gameObject()->SetActive(false);
}

// Covers the screen before the selection is shown again in a run. The object must be active for
// the transition to show, and the panels are parked at once instead of in the callback, so they
// are out of place before onReShowTransitionEvent is raised.
void BatSelectController::ReShowRevengeTransition() {
    gameObject()->SetActive(true);
    transition_.In([this] { onReShowTransitionEvent.Invoke(); });
    for (sb::GameObject* p : Panels()) BatSelectPanelSlide::Park(p);
}

void BatSelectController::BackHomeTransition() {
    gameObject()->SetActive(true);
    // A slide-out still running would hide the selection, and the transition with it.
    for (sb::GameObject* p : Panels())
        if (p) sb::tween::Kill(p);
    // The parts are switched off one by one because the object itself has to stay active for the
    // transition. InitRevengeMode activates only the object and not these parts, so use this for
    // leaving the screen, not for a pause.
    for (sb::GameObject* p : {Title, BatSelect, BatterSelect})
        if (p) p->SetActive(false);
    for (BatSelectButtonController* tile : BatSelectButtonControllerList)
        if (tile) tile->gameObject()->SetActive(false);
    for (BatterSelectButtonController* b : {Batter1Controller, Batter2Controller})
        if (b) b->gameObject()->SetActive(false);
    if (ButtonPlayBall) ButtonPlayBall->gameObject()->SetActive(false);
    plus.SetVisible(false);
    transition_.BackHome();
}

void BatSelectController::TransitionOutOnly() {
    transition_.OutOnly();
}

}  // namespace game
