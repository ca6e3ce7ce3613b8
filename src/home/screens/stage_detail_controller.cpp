/*
 * Shows one stage in one of four kinds, each with its own public setter, and all of them end in
 * Fill. Fill picks the tab set and star panel, stores copies of its input, rebuilds the tabs and
 * works out the cost; PlayButtonSet then arms either Play or the advertisement bubble. Presses are
 * only passed on as events, so the listener has to call a setter again to show another difficulty.
 * While stamina is short, Update polls the game data and repeats the last fill from the stored
 * copies once the cost can be met.
 */
#include "home/screens/stage_detail_controller.h"

#include "audio/sound_manager.h"
#include "home/screens/button_play_ball_controller.h"
#include "home/screens/mission_revenge_controller.h"
#include "home/screens/mission_stage_revenge3.h"
#include "home/screens/mission_star_panel.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "state/game_manager.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/fukidashi_controller.h"

namespace game {

namespace {
void Show(sb::GameObject* o, bool v) {
    if (o) o->SetActive(v);
}
sb::GameObject* Of(sb::Button* b) {
    return b ? b->gameObject() : nullptr;
}
// Copies the local position only, so the two objects line up when their parents share the same
// frame.
void PlaceAt(sb::GameObject* o, const sb::GameObject* place) {
    if (o && place) o->transform().localPosition = place->transform().localPosition;
}
}  // namespace

void StageDetailController::Configure(const sb::Settings&) {
    isOpenAnimating = false;
    // The path ButtonPlayBall is bound twice because one object supplies both the button that
    // takes clicks and the controller that shows the cost.
    sb::BindAll(this, {{"ButtonEasy", ButtonEasy},
                       {"ButtonNormal", ButtonNormal},
                       {"ButtonHard", ButtonHard},
                       {"ButtonEx", ButtonEx},
                       {"ButtonNormalDisable", ButtonNormalDisable},
                       {"ButtonHardDisable", ButtonHardDisable},
                       {"ButtonExDisable", ButtonExDisable},
                       {"FrameEasy", FrameEasy},
                       {"FrameNormal", FrameNormal},
                       {"FrameHard", FrameHard},
                       {"FrameEx", FrameEx},
                       {"FrameTopEasy", FrameTopEasy},
                       {"FrameTopNormal", FrameTopNormal},
                       {"FrameTopHard", FrameTopHard},
                       {"FrameTopEx", FrameTopEx},
                       {"ButtonHell", ButtonHell},
                       {"ButtonHellDisable", ButtonHellDisable},
                       {"FrameHell", FrameHell},
                       {"ButtonHeaven", ButtonHeaven},
                       {"ButtonHeavenDisable", ButtonHeavenDisable},
                       {"FrameHeaven", FrameHeaven},
                       {"MissionStage", missionStageController},
                       {"MissionRevenge", missionRevengeController},
                       {"MissionStageParallel", missionStageParallel},
                       {"MissionStageRevenge3", missionStageRevenge3},
                       {"ButtonPlayBall", ButtonPlayBall},
                       {"ButtonPlayBall", buttonPlayBallController},
                       {"ButtonPlayBallDisable", buttonPlayBallDisController},
                       {"FukidashiAd", fukidashiController},
                       {"AdNotReadyYet", adNotReadyYet}});
}

// Returns the tabs in position order and moves the shared ones into place. Hard and Ex belong to
// both sets, at positions 3 and 4 in the first and 1 and 2 in the second. The Easy, Normal, Hell
// and Heaven objects are never moved and serve as anchors, so switching sets back and forth gives
// the same layout each time.
std::array<StageDetailController::Tab, 4> StageDetailController::Layout(bool secondSet) {
    if (!secondSet) {
        // Easy, Normal, Hard, Ex: Hard and Ex stand where Hell and Heaven do.
        PlaceAt(Of(ButtonHard), Of(ButtonHell));
        PlaceAt(ButtonHardDisable, ButtonHellDisable);
        PlaceAt(FrameHard, FrameHell);
        PlaceAt(Of(ButtonEx), Of(ButtonHeaven));
        PlaceAt(ButtonExDisable, ButtonHeavenDisable);
        PlaceAt(FrameEx, FrameHeaven);
        // Position 1 has no locked object: it opens as soon as stageClearNum is 0 or more.
        return {{{ButtonEasy, nullptr, FrameEasy},
                 {ButtonNormal, ButtonNormalDisable, FrameNormal},
                 {ButtonHard, ButtonHardDisable, FrameHard},
                 {ButtonEx, ButtonExDisable, FrameEx}}};
    }
    // Hard, Ex, Hell, Heaven: Hard and Ex stand where Easy and Normal do.
    PlaceAt(Of(ButtonHard), Of(ButtonEasy));
    PlaceAt(FrameHard, FrameEasy);
    PlaceAt(Of(ButtonEx), Of(ButtonNormal));
    PlaceAt(ButtonExDisable, ButtonNormalDisable);
    PlaceAt(FrameEx, FrameNormal);
    // Hard comes first in this set and so needs no lock, which is why ButtonHardDisable was not
    // moved above.
    return {{{ButtonHard, nullptr, FrameHard},
             {ButtonEx, ButtonExDisable, FrameEx},
             {ButtonHell, ButtonHellDisable, FrameHell},
             {ButtonHeaven, ButtonHeavenDisable, FrameHeaven}}};
}

// Covers both sets, so the tabs of the set not in use stay hidden. Removing the click handlers
// keeps a refill from stacking a second one on the same button.
void StageDetailController::ClearTabs() {
    for (sb::Button* b : {ButtonEasy, ButtonNormal, ButtonHard, ButtonEx, ButtonHell, ButtonHeaven})
        if (b) {
            b->onClick.Clear();
            b->gameObject()->SetActive(false);
        }
    for (sb::GameObject* o :
         {ButtonNormalDisable, ButtonHardDisable, ButtonExDisable, ButtonHellDisable,
          ButtonHeavenDisable, FrameEasy, FrameNormal, FrameHard, FrameEx, FrameHell, FrameHeaven,
          FrameTopEasy, FrameTopNormal, FrameTopHard, FrameTopEx})
        Show(o, false);
}

// Order matters here: the tabs are cleared before they are rebuilt, and currentStageCost is
// settled before PlayButtonSet compares it with the stamina. lastDifficulty is a position from 1
// to 4 within the chosen set, not a fixed caption.
void StageDetailController::Fill(Kind kind, int score, int stageClearN, const StarList& starLis,
                                 const std::vector<int>& staminaLis, int lastDifficulty,
                                 int currentStamina) {
    // Update reads these two flags to repeat the right kind of fill. Parallel leaves both false
    // and is recognised there from the game data instead.
    isRevenge = kind == Kind::Challenge;
    isRevenge3 = kind == Kind::Revenge3;
    const std::array<Tab, 4> tabs = Layout(kind == Kind::Challenge || kind == Kind::Parallel);
    MissionStarPanel* panels[] = {missionStageController, missionStageRevenge3,
                                  missionRevengeController, missionStageParallel};
    MissionStarPanel* shown = kind == Kind::Normal      ? panels[0]
                              : kind == Kind::Revenge3  ? panels[1]
                              : kind == Kind::Challenge ? panels[2]
                                                        : panels[3];
    for (MissionStarPanel* p : panels)
        if (p && p != shown) p->Hide();
    if (shown) shown->Show();
    // Cleared for every kind but added again below only for Challenge, so refills never leave two
    // ranking handlers.
    if (missionRevengeController) missionRevengeController->EventRanking.Clear();

    ClearTabs();
    // Copies: a refill from the poll must not read through references the caller let go.
    stageClearNum = stageClearN;
    starList = starLis;
    staminaList = staminaLis;
    if (isRevenge) revengeScore = score;
    selectedDifficulty = lastDifficulty;
    const int d = lastDifficulty;
    // Indexed by position, not by caption: in the second set, Hard at position 1 lights
    // FrameTopEasy.
    sb::GameObject* tops[] = {FrameTopEasy, FrameTopNormal, FrameTopHard, FrameTopEx};
    // For any other value the tabs all stay hidden, the stars are not touched and currentStageCost
    // keeps its previous value.
    if (d >= 1 && d <= 4) {
        Show(tabs[d - 1].frame, true);
        Show(tops[d - 1], true);
        for (int k = 1; k <= 4; ++k) {
            // The selected position shows its frame in place of its button, so it can't be pressed
            // again.
            if (k == d) continue;
            const Tab& t = tabs[k - 1];
            // Positions below the selected one are always open; those above need enough clears.
            // With d = 2 and stageClearNum = 2, position 1 is open, position 3 is open because 2
            // >= 2, and position 4 is locked because 2 < 3.
            if (k < d || stageClearNum >= k - 1) {
                if (!t.button) continue;
                t.button->gameObject()->SetActive(true);
                t.button->onClick.Add(this, [this, k] { OnClickDifficulty(k); });
            } else {
                Show(t.locked, true);
            }
        }
        const std::vector<int> none;
        // A difficulty with no entry falls back to the empty list, which SetStars shows as empty
        // stars.
        const std::vector<int>& stars =
            d - 1 < static_cast<int>(starList.size()) ? starList[d - 1] : none;
        if (isRevenge && missionRevengeController)
            missionRevengeController->SetMissionAndScore(score, stars);
        else if (shown)
            shown->SetStars(stars);
        // When the list is too short, the cost from the fill before stays in force.
        if (d - 1 < static_cast<int>(staminaList.size())) currentStageCost = staminaList[d - 1];
    }
    if (isRevenge && missionRevengeController)
        missionRevengeController->EventRanking.Add(this, [this] { OnRanking(); });
    PlayButtonSet(currentStamina);
}

void StageDetailController::SetStageDetail(int stageClearN, const StarList& starLis,
                                           const std::vector<int>& staminaLis, int lastDifficulty,
                                           int currentStamina) {
    Fill(Kind::Normal, 0, stageClearN, starLis, staminaLis, lastDifficulty, currentStamina);
}

void StageDetailController::SetStageRevenge3Detail(int stageClearN, const StarList& starLis,
                                                   const std::vector<int>& staminaLis,
                                                   int lastDifficulty, int currentStamina) {
    Fill(Kind::Revenge3, 0, stageClearN, starLis, staminaLis, lastDifficulty, currentStamina);
}

void StageDetailController::SetRevengeDetail(int score, int stageClearN, const StarList& starLis,
                                             const std::vector<int>& staminaLis, int lastDifficulty,
                                             int currentStamina) {
    Fill(Kind::Challenge, score, stageClearN, starLis, staminaLis, lastDifficulty, currentStamina);
}

void StageDetailController::SetStageDetailParallel(int stageClearN, const StarList& starLis,
                                                   const std::vector<int>& staminaLis,
                                                   int lastDifficulty, int currentStamina) {
    Fill(Kind::Parallel, 0, stageClearN, starLis, staminaLis, lastDifficulty, currentStamina);
}

// Stamina equal to the cost is enough: with a cost of 5, a stamina of 5 arms Play and 4 brings up
// the bubble. Each branch also undoes the other's look and handler, so it can be called repeatedly
// and in either direction.
void StageDetailController::PlayButtonSet(int currentStamina) {
    // Both looks get the cost, so whichever one is shown has the current number.
    for (ButtonPlayBallController* b : {buttonPlayBallController, buttonPlayBallDisController})
        if (b) b->SetStaminaCost(currentStageCost);
    if (currentStamina < currentStageCost) {
        isStaminaEnough = false;
        if (buttonPlayBallController) buttonPlayBallController->Hide();
        if (buttonPlayBallDisController) buttonPlayBallDisController->Show();
        if (ButtonPlayBall) ButtonPlayBall->onClick.Clear();
        if (fukidashiController) {
            // Disarm first: the bubble's button holds one binding whatever showed before.
            fukidashiController->HideFukidashi();
            fukidashiController->ShowFukidashi(true);
            fukidashiController->myEvent.Clear();
            // The id is kept so the other branch can remove exactly this handler once stamina
            // suffices.
            adId_ = fukidashiController->myEvent.Add(this, [this] { OnClickAd(); });
        }
    } else {
        isStaminaEnough = true;
        if (buttonPlayBallController) buttonPlayBallController->Show();
        if (buttonPlayBallDisController) buttonPlayBallDisController->Hide();
        if (ButtonPlayBall) {
            // This also re-arms Play after OnClickPlayBall has dropped its handler.
            ButtonPlayBall->onClick.Clear();
            ButtonPlayBall->onClick.Add(this, [this] { OnClickPlayBall(); });
        }
        if (fukidashiController) {
            fukidashiController->HideFukidashi();
            fukidashiController->myEvent.Remove(adId_);
        }
        adId_ = 0;
    }
}

// Compares against the cost of the last fill and leaves tabs and stars alone. After a Play press
// that leads nowhere, this or a new fill is what makes the button respond again.
void StageDetailController::ReSetStamina(int currentStamina) {
    PlayButtonSet(currentStamina);
}

// Does nothing unless the last check found stamina short. When g.stamina reaches the cost, the
// whole panel is filled again, which swaps the bubble for Play.
void StageDetailController::Update() {
    if (isStaminaEnough) return;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    const GameData& g = *gm->gameData;
    if (g.stamina < currentStageCost) return;
    isStaminaEnough = true;
    // Copies: the fills store these again.
    const StarList stars = starList;
    const std::vector<int> costs = staminaList;
    // Tested before the two flags because Fill stores no mark of its own for a parallel stage.
    if (g.isParallel == 1)
        SetStageDetailParallel(stageClearNum, stars, costs, selectedDifficulty, g.stamina);
    else if (isRevenge)
        SetRevengeDetail(revengeScore, stageClearNum, stars, costs, selectedDifficulty, g.stamina);
    else if (isRevenge3)
        SetStageRevenge3Detail(stageClearNum, stars, costs, selectedDifficulty, g.stamina);
    else
        SetStageDetail(stageClearNum, stars, costs, selectedDifficulty, g.stamina);
}

void StageDetailController::ShowAnimation() {
    if (auto* cg = gameObject()->GetComponent<sb::CanvasGroup>()) {
        cg->SetAlpha(0);
        sb::ui::Fade(cg, 1, kFadeTime);
    }
}

// None of these four methods checks the current kind or activates a panel, so the caller picks the
// one that matches its last fill.
void StageDetailController::ShowMissionAnimation() {
    if (missionStageController) missionStageController->ShowAnimation();
}
void StageDetailController::ShowMissionRevengeAnimation() {
    if (missionRevengeController) missionRevengeController->ShowAnimation();
}
void StageDetailController::ShowMissionRevenge3Animation() {
    if (missionStageRevenge3) missionStageRevenge3->ShowAnimation();
}
void StageDetailController::ShowMissionParallelAnimation() {
    if (missionStageParallel) missionStageParallel->ShowAnimation();
}

void StageDetailController::ShowAdNotReadyYet() {
    if (adNotReadyYet) adNotReadyYet->Show();
}

// isStaminaEnough is left as it is, so Update goes on polling behind the hidden bubble if stamina
// was short.
void StageDetailController::HideAdFukidashi() {
    if (adNotReadyYet) adNotReadyYet->Hide();
    if (fukidashiController) fukidashiController->HideFukidashi();
}

void StageDetailController::OnClickDifficulty(int position) {
    if (isOpenAnimating) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_MAP_TAB, 0);
    // Set before the event so that listeners read the new position. The tabs themselves change
    // only with the next fill.
    selectedDifficulty = position;
    SelectDifficultyEvent.Invoke();
}

void StageDetailController::OnClickPlayBall() {
    if (isOpenAnimating) return;
    if (adNotReadyYet) adNotReadyYet->Hide();
    // One press per Play check.
    if (ButtonPlayBall) ButtonPlayBall->onClick.Clear();
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_DECIDE, 0);
    PlayClickEvent.Invoke();
}

// Adds no stamina itself; a gain is noticed by Update through the game data.
void StageDetailController::OnClickAd() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    AdClickEvent.Invoke();
}

void StageDetailController::OnRanking() {
    EventOnRanking.Invoke();
}

}  // namespace game
