/*
 * Draws the map screen for the normal or the parallel world from the game record and turns taps
 * into events for the screen's owner. init or initParallel comes first and hooks up one of the two
 * scrolls. A tap on a stage or difficulty stores the chosen number and fires an event; the
 * matching SetSelect method then redraws from the record. Redraws that bind clear the old panel
 * handlers first, so one tap runs one handler. playId_, adId_ and openId_ remember the handlers
 * that have to be removed singly.
 */
#include "home/screens/map_ui_controller.h"

#include "audio/sound_manager.h"
#include "home/screens/map_scroll_controller.h"
#include "home/screens/map_scroll_parallel.h"
#include "home/screens/stage_detail_controller.h"
#include "home/screens/stage_detail_parallel.h"
#include "home/screens/stage_title_controller.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/system/clock.h"
#include "platform/ui/button.h"
#include "state/game_data.h"
#include "state/game_manager.h"
#include "widgets/simple_animation.h"

namespace game {

namespace {
// Reads an element by index and falls back to a value-initialised one outside the range, so a
// short list or a stage number of 0 yields 0 or an empty list instead of an invalid read.
template <class T>
const T& At(const std::vector<T>& l, int i) {
    // Static because the function returns a reference, which would dangle if it named a local.
    static const T none{};
    return i >= 0 && i < static_cast<int>(l.size()) ? l[i] : none;
}
// Both numbers count from 1: stage 3 at difficulty 2 reads table[2][1]. A missing row comes back
// as an empty list, so the second lookup then gives a cost of 0.
int Cost(const std::vector<std::vector<int>>& table, int stage, int difficulty) {
    return At(At(table, stage - 1), difficulty - 1);
}
}  // namespace

void MapUiController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"MapScroll", mapScrollController},
                       {"MapScrollParallel", mapScrollParallel},
                       {"StageTitle", stageTitleController},
                       {"StageDetail", stageDetailController},
                       {"StageDetailParallel", stageDetailParallel},
                       {"ButtonDailyReward", ButtonDailyReward},
                       {"ButtonDailyReward/PresentAnime", PresentAnimation},
                       {"ButtonDailyRewardWait", ButtonDailyRewardWait}});
    // Both buttons stay hidden until ShowButtonDailyReward has a record to choose by.
    for (sb::Button* b : {ButtonDailyReward, ButtonDailyRewardWait})
        if (b) b->gameObject()->SetActive(false);
}

// ----- drawing

void MapUiController::ClearPanels() {
    // Has to run before a fill that binds, because BindDetail and ShowGate add handlers without
    // removing the old ones; otherwise one tap would run the handlers of earlier selections too.
    // Visibility and contents are left alone.
    if (StageDetailController* d = stageDetailController) {
        d->SelectDifficultyEvent.Clear();
        d->PlayClickEvent.Clear();
        d->AdClickEvent.Clear();
        d->EventOnRanking.Clear();
    }
    if (stageDetailParallel) stageDetailParallel->EventOnClick.Clear();
    // The handlers these ids named are gone.
    playId_ = adId_ = 0;
}

// Swaps the gate panel for the detail and connects the detail's buttons. Call it after
// ClearPanels.
void MapUiController::BindDetail(PlayKind play, bool ranking) {
    StageDetailController* d = stageDetailController;
    if (!d) return;
    if (stageDetailParallel) stageDetailParallel->gameObject()->SetActive(false);
    d->gameObject()->SetActive(true);
    d->SelectDifficultyEvent.Add(this, [this] { OnSelectDifficulty(); });
    // The kind of play is captured by value, so the tap still knows its world later. The id is
    // kept because Pay removes this one handler on its own.
    playId_ = d->PlayClickEvent.Add(
        this, [this, play] { play == PlayKind::Parallel ? OnPlayBallParallel() : OnPlayBall(); });
    adId_ = d->AdClickEvent.Add(this, [this] { OnAdClick(); });
    if (ranking) d->EventOnRanking.Add(this, [this] { OnRanking(); });
}

// The stage number s counts from 1 while the lists count from 0, so stage 4 reads index 3. Without
// a manager the panel may be shown and bound but keeps its former contents.
void MapUiController::FillNormal(const GameData& g, int s, bool bind) {
    if (bind) BindDetail(PlayKind::Normal, true);
    GameManager* gm = GameManager::Instance();
    if (!gm || !stageDetailController) return;
    stageDetailController->SetStageDetail(At(g.stageList, s - 1), At(g.starList, s - 1),
                                          At(gm->GetStageStaminaDatas(), s - 1),
                                          At(g.lastDifficultyList, s - 1), g.stamina);
}

// The challenge is stage 11, hence the fixed index 10 in the per-stage lists. The high score is
// looked up by difficulty instead: a last difficulty of 2 reads highScoreList[1], and 0 falls
// outside the list and gives the fallback.
void MapUiController::FillChallenge(const GameData& g, bool bind) {
    if (bind) BindDetail(PlayKind::Normal, true);
    GameManager* gm = GameManager::Instance();
    if (!gm || !stageDetailController) return;
    const int d = At(g.lastDifficultyList, 10);
    stageDetailController->SetRevengeDetail(At(g.highScoreList, d - 1), At(g.stageList, 10),
                                            At(g.starList, 10), At(gm->GetStageStaminaDatas(), 10),
                                            d, g.stamina);
}

// Same shape as FillNormal, but stages, stars, stamina costs and last difficulty all come from the
// revenge lists, which have their own numbering from 1.
void MapUiController::FillRevenge3(const GameData& g, int r, bool bind) {
    if (bind) BindDetail(PlayKind::Normal, true);
    GameManager* gm = GameManager::Instance();
    if (!gm || !stageDetailController) return;
    stageDetailController->SetStageRevenge3Detail(
        At(g.stageRevenge3List, r - 1), At(g.starRevenge3List, r - 1),
        At(gm->GetStageStaminaDatasRevenge3(), r - 1), At(g.lastDifficultyRevenge3List, r - 1),
        g.stamina);
}

// Uses the parallel lists, binds Play to the parallel payment and leaves the ranking button
// without a handler.
void MapUiController::FillParallel(const GameData& g, int p, bool bind) {
    if (bind) BindDetail(PlayKind::Parallel, false);
    GameManager* gm = GameManager::Instance();
    if (!gm || !stageDetailController) return;
    stageDetailController->SetStageDetailParallel(
        At(g.parallelStageList, p - 1), At(g.parallelStarList, p - 1),
        At(gm->GetStageStaminaDatasParallel(), p - 1), At(g.parallelLastDifficultyList, p - 1),
        g.stamina);
}

// The counterpart of BindDetail: hides the detail and offers the passage between worlds.
// isGoParallel is true when shown from the normal map and false from the parallel one; either way
// a tap ends in OnParallelGo.
void MapUiController::ShowGate(bool isGoParallel) {
    if (stageDetailController) stageDetailController->gameObject()->SetActive(false);
    if (!stageDetailParallel) return;
    stageDetailParallel->EventOnClick.Add(this, [this] { OnParallelGo(); });
    stageDetailParallel->Show(isGoParallel);
}

// Values outside 1 to 12, such as 0, fill and bind nothing.
void MapUiController::FillByLastStage(const GameData& g) {
    const int s = g.lastStage;
    if (s >= 1 && s <= 10)
        FillNormal(g, s, true);
    else if (s == 11)
        FillChallenge(g, true);
    else if (s == 12)
        ShowGate(true);
}

// Opens the normal world. The parallel scroll is unhooked as well as hidden, so a late tap or the
// end of an unlock there cannot reach this screen.
void MapUiController::init(const GameData& g) {
    if (MapScrollParallel* p = mapScrollParallel) {
        p->myEvent.Clear();
        p->openAnimationEvent.Clear();
        p->gameObject()->SetActive(false);
    }
    // With the flag at 1, title and detail follow lastStageRevenge3; otherwise they follow
    // lastStage. The scroll receives both stage lists in either case.
    const bool revenge = g.isRevenge3 == 1;
    if (MapScrollController* m = mapScrollController) {
        m->gameObject()->SetActive(true);
        m->myEvent.Clear();
        m->myEventRevenge3.Clear();
        m->myEvent.Add(this, [this] { OnSelectStage(); });
        m->myEventRevenge3.Add(this, [this] { OnSelectStageRevenge3(); });
        m->SetStageState(g.stageList, g.lastStage, revenge);
        m->SetStageRevenge3State(g.stageRevenge3List, g.lastStageRevenge3, revenge);
    }
    if (stageTitleController) {
        if (revenge)
            stageTitleController->SetTitleRevenge3(g.lastStageRevenge3, false);
        else
            stageTitleController->SetTitle(g.lastStage, false);
    }
    // Comes before the fills below, which bind the panel anew.
    ClearPanels();
    ShowButtonDailyReward(g);
    if (revenge)
        FillRevenge3(g, g.lastStageRevenge3, true);
    else
        FillByLastStage(g);
}

// Mirrors init for the parallel world: the normal scroll loses its handlers and is hidden before
// the parallel one is hooked up.
void MapUiController::initParallel(const GameData& g) {
    if (MapScrollController* m = mapScrollController) {
        m->myEvent.Clear();
        m->myEventRevenge3.Clear();
        m->openAnimationEvent.Clear();
        m->gameObject()->SetActive(false);
    }
    if (MapScrollParallel* p = mapScrollParallel) {
        p->gameObject()->SetActive(true);
        p->myEvent.Clear();
        p->myEvent.Add(this, [this] { OnSelectStageParallel(); });
        p->SetStageState(g.parallelStageList, g.parallelLastStage);
    }
    if (stageTitleController) stageTitleController->SetTitleParallel(g.parallelLastStage, false);
    ClearPanels();
    ShowButtonDailyReward(g);
    // No parallel stage selected means the gate back is the current entry, so there is no detail
    // to fill.
    if (g.parallelLastStage <= 0)
        ShowGate(false);
    else
        FillParallel(g, g.parallelLastStage, true);
}

// Expects lastStage to hold the new choice already. The panel is bound again because a change of
// stage can swap the detail for the gate or back, as in going from stage 10 to 12.
void MapUiController::SetSelectStage(const GameData& g) {
    if (stageTitleController) stageTitleController->SetTitle(g.lastStage, true);
    ClearPanels();
    FillByLastStage(g);
    if (stageDetailController) stageDetailController->ShowAnimation();
}

void MapUiController::SetSelectStageRevenge3(const GameData& g) {
    if (stageTitleController) stageTitleController->SetTitleRevenge3(g.lastStageRevenge3, true);
    ClearPanels();
    FillRevenge3(g, g.lastStageRevenge3, true);
    if (stageDetailController) stageDetailController->ShowAnimation();
}

// As in initParallel, a stage of 0 or less selects the gate.
void MapUiController::SetSelectStageParallel(const GameData& g) {
    if (stageTitleController) stageTitleController->SetTitleParallel(g.parallelLastStage, true);
    ClearPanels();
    if (g.parallelLastStage <= 0)
        ShowGate(false);
    else
        FillParallel(g, g.parallelLastStage, true);
    if (stageDetailController) stageDetailController->ShowAnimation();
}

// The difficulty refills go through the fills without touching the bindings.
void MapUiController::SetSelectDifficulty(const GameData& g) {
    if (!stageDetailController) return;
    // The challenge keeps its score per difficulty and has its own mission animation, so it cannot
    // go through FillNormal.
    if (g.lastStage == 11) {
        FillChallenge(g, false);
        stageDetailController->ShowMissionRevengeAnimation();
    } else {
        FillNormal(g, g.lastStage, false);
        stageDetailController->ShowMissionAnimation();
    }
}

void MapUiController::SetSelectDifficultyRevenge3(const GameData& g) {
    if (!stageDetailController) return;
    FillRevenge3(g, g.lastStageRevenge3, false);
    stageDetailController->ShowMissionRevenge3Animation();
}

void MapUiController::SetSelectDifficultyParallel(const GameData& g) {
    if (!stageDetailController) return;
    FillParallel(g, g.parallelLastStage, false);
    stageDetailController->ShowMissionParallelAnimation();
}

// ----- unlocks

void MapUiController::PlayUnlock(MapScrollBase* scroll, int openStageNum) {
    // Marks the detail as busy until OnUnlockEnd takes the mark back.
    if (stageDetailController) stageDetailController->isOpenAnimating = true;
    if (!scroll) return;
    scroll->openAnimationEvent.Clear();
    // Connected before the animation starts, so that an end reported at once is still heard. The
    // scroll is captured because both worlds share this method.
    openId_ = scroll->openAnimationEvent.Add(this, [this, scroll] { OnUnlockEnd(scroll); });
    // The present rests while the unlock plays; OnUnlockEnd starts it again.
    PlayPresent(false);
    scroll->ShowOpenAnimation(openStageNum);
}

// Undoes what PlayUnlock set up. The event goes out last, so a listener finds the busy mark
// cleared and can start another unlock.
void MapUiController::OnUnlockEnd(MapScrollBase* scroll) {
    if (scroll) scroll->openAnimationEvent.Remove(openId_);
    if (stageDetailController) stageDetailController->isOpenAnimating = false;
    PlayPresent(true);
    EventOnShowAnimation.Invoke();
}

void MapUiController::ShowOpenAnimation(const GameData& g) {
    // The stage to open is the one after the stored stage: with lastStage at 4, stage 5 opens. The
    // record must therefore still name the earlier stage at this point.
    PlayUnlock(mapScrollController, g.lastStage + 1);
}

void MapUiController::ShowOpenAnimationParallel(const GameData& g) {
    PlayUnlock(mapScrollParallel, g.parallelLastStage + 1);
}

void MapUiController::OnShowOpenAnimation() {
    OnUnlockEnd(mapScrollController);
}

void MapUiController::OnShowOpenAnimationParallel() {
    OnUnlockEnd(mapScrollParallel);
}

// ----- the player's input

void MapUiController::OnSelectStage() {
    // While input is disabled the tap is dropped, not kept for later.
    if (isDisable || !mapScrollController) return;
    selectedStageNum = mapScrollController->selectedStageNum;
    // Stored before the event fires, because the normal and revenge stages share stageSellectEvent
    // and selectedStageNum; the flag tells a listener which list the number belongs to.
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataIsRevenge3(0);
    stageSellectEvent.Invoke();
}

void MapUiController::OnSelectStageRevenge3() {
    if (isDisable || !mapScrollController) return;
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataIsRevenge3(1);
    selectedStageNum = mapScrollController->selectedStageRevenge3Num;
    stageSellectEvent.Invoke();
}

void MapUiController::OnSelectStageParallel() {
    if (isDisable || !mapScrollParallel) return;
    // isRevenge3 stays as it was, so the flag says nothing about the parallel world.
    selectedStageNum = mapScrollParallel->selectedStageNum;
    stageSellectEvent.Invoke();
}

void MapUiController::OnSelectDifficulty() {
    if (isDisable || !stageDetailController) return;
    // Also serves the revenge and parallel variants, since the three share one detail panel.
    selectedDifficultyNum = stageDetailController->selectedDifficulty;
    difficultySellectEvent.Invoke();
}

void MapUiController::OnRanking() {
    if (isDisable) return;
    EventOnRanking.Invoke();
}

void MapUiController::OnAdClick() {
    if (isDisable) return;
    // One relay until the shell answers.
    if (stageDetailController) stageDetailController->AdClickEvent.Remove(adId_);
    // ShowAdNotReadyYet and OnStaminaPlus connect the click again.
    adId_ = 0;
    playAdEvent.Invoke();
}

void MapUiController::OnParallelGo() {
    // Cleared before the event goes out: a listener that redraws the map at once may bind the gate
    // anew, and clearing afterwards would remove that fresh handler.
    if (stageDetailParallel) stageDetailParallel->EventOnClick.Clear();
    EventOnParallel.Invoke();
}

void MapUiController::OnDailyReward() {
    // Neither button reacts again until ShowButtonDailyReward or ResetButtonDailyReward binds one.
    for (sb::Button* b : {ButtonDailyReward, ButtonDailyRewardWait})
        if (b) b->onClick.Clear();
    if (rewardShown() && PresentAnimation) PresentAnimation->StopAnimation();
    EventOnDailyReward.Invoke();
}

// Charges the selected stage and announces the match. The cost comes from the record, not from
// selectedStageNum or selectedDifficultyNum, so the player's choices must have been stored before
// Play.
void MapUiController::Pay(PlayKind kind) {
    if (isDisable) return;
    // Removed before the payment, so a second tap cannot charge twice.
    if (stageDetailController) stageDetailController->PlayClickEvent.Remove(playId_);
    playId_ = 0;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    const GameData& g = *gm->gameData;
    int cost = 0;
    // Tested before the revenge flag, which may still be 1 from the normal world. For example,
    // with parallelLastStage 3 and a last difficulty of 2 the cost is row 2, column 1 of the
    // parallel table.
    if (kind == PlayKind::Parallel) {
        const int s = g.parallelLastStage;
        cost = Cost(gm->GetStageStaminaDatasParallel(), s, At(g.parallelLastDifficultyList, s - 1));
    } else if (g.isRevenge3 == 1) {
        const int s = g.lastStageRevenge3;
        cost = Cost(gm->GetStageStaminaDatasRevenge3(), s, At(g.lastDifficultyRevenge3List, s - 1));
    } else {
        const int s = g.lastStage;
        cost = Cost(gm->GetStageStaminaDatas(), s, At(g.lastDifficultyList, s - 1));
    }
    gm->SetGameDataStamina(cost, false);
    // Set before playBallEvent, so a listener can already read the amount it may have to give
    // back.
    paidStamina = cost;
    if (SoundManager* sm = SoundManager::Instance()) sm->FadeOutBGM(2);
    playBallEvent.Invoke();
}

void MapUiController::OnPlayBall() {
    Pay(PlayKind::Normal);
}

void MapUiController::OnPlayBallParallel() {
    Pay(PlayKind::Parallel);
}

// ----- the stamina advertisement

void MapUiController::ShowAdNotReadyYet() {
    if (StageDetailController* d = stageDetailController) {
        // Removing first keeps a single handler even if the click was still connected.
        d->AdClickEvent.Remove(adId_);
        adId_ = d->AdClickEvent.Add(this, [this] { OnAdClick(); });
        d->ShowAdNotReadyYet();
    }
}

void MapUiController::HideAdFukidashi() {
    if (stageDetailController) stageDetailController->HideAdFukidashi();
}

// The new stamina must be in the record before this call, since the display is refilled from
// there.
void MapUiController::OnStaminaPlus() {
    if (isDisable) return;
    StageDetailController* d = stageDetailController;
    GameManager* gm = GameManager::Instance();
    if (!d || !gm || !gm->gameData) return;
    d->AdClickEvent.Remove(adId_);
    adId_ = d->AdClickEvent.Add(this, [this] { OnAdClick(); });
    d->ReSetStamina(gm->gameData->stamina);
}

// ----- the daily reward

bool MapUiController::IsClaimedToday(const GameData& g, double nowEpoch) {
    // No reward taken yet, so the date is not looked at.
    if (g.dayGotDailyReward < 1) return false;
    double got = 0;
    if (!sb::Clock::ParseIso(g.dateGotDailyReward, got)) {
        // Read as now it would hold the claim back on every later day.
        sb::log::Warn("[MapUiController] dateGotDailyReward \"" + g.dateGotDailyReward +
                      "\" does not parse; read as long past");
        return false;
    }
    // Calendar days are compared, not elapsed time: a claim at 23:50 no longer counts at 00:10,
    // twenty minutes later, while one at 00:10 still counts at 23:50 the same day.
    const sb::LocalDateTime a = sb::Clock::Local(got), b = sb::Clock::Local(nowEpoch);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool MapUiController::rewardShown() const {
    // Reads the button's own active flag, so a hidden parent does not matter.
    return ButtonDailyReward && ButtonDailyReward->gameObject()->activeSelf();
}

void MapUiController::PlayPresent(bool play) {
    // The present belongs to the claim button, so there is nothing to animate while the waiting
    // button or neither is shown.
    if (!rewardShown() || !PresentAnimation) return;
    if (play)
        PresentAnimation->PlayAnimation("Present");
    else
        PresentAnimation->StopAnimation();
}

void MapUiController::ShowButtonDailyReward(const GameData& g) {
    // Both are cleared, not just the one shown next, so repeated calls do not stack handlers and
    // the hidden button keeps none.
    for (sb::Button* b : {ButtonDailyReward, ButtonDailyRewardWait})
        if (b) b->onClick.Clear();
    // From the seventh reward on the series is complete and both buttons disappear.
    if (g.dayGotDailyReward >= 7) {
        for (sb::Button* b : {ButtonDailyReward, ButtonDailyRewardWait})
            if (b) b->gameObject()->SetActive(false);
        return;
    }
    const bool claimed = IsClaimedToday(g, sb::Clock::Now());
    sb::Button* shown = claimed ? ButtonDailyRewardWait : ButtonDailyReward;
    sb::Button* hidden = claimed ? ButtonDailyReward : ButtonDailyRewardWait;
    if (hidden) hidden->gameObject()->SetActive(false);
    if (shown) {
        shown->gameObject()->SetActive(true);
        // The waiting button is bound too and leads to the same event; telling the two cases apart
        // is left to the listener.
        shown->onClick.Add(this, [this] { OnDailyReward(); });
    }
}

void MapUiController::ResetButtonDailyReward(const GameData& g) {
    ShowButtonDailyReward(g);
    // Has to follow the choice of button, because PlayPresent acts only if the claim button is
    // active.
    PlayPresent(true);
}

void MapUiController::SetIsDisable(bool isD) {
    isDisable = isD;
    // Both scrolls get the flag, including the hidden one, so the lock holds across a change of
    // world.
    if (mapScrollController) mapScrollController->isDisable = isD;
    if (mapScrollParallel) mapScrollParallel->isDisable = isD;
    PlayPresent(!isD);
}

}  // namespace game
