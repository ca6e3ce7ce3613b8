// The result operations of UiController: mission panel, score panel, tripled coins, lose tips
// and the way home with its interstitial.
#include <algorithm>

#include "match_ui/ball_count_revenge_controller.h"
#include "match_ui/bat_hp_gauge_controller.h"
#include "match_ui/display_helpers.h"
#include "match_ui/lose_tips.h"
#include "match_ui/result_mission_controller.h"
#include "match_ui/result_mission_revenge_controller.h"
#include "match_ui/result_score_controller.h"
#include "match_ui/result_score_parallel.h"
#include "match_ui/result_score_revenge3.h"
#include "match_ui/result_score_revenge_controller.h"
#include "match_ui/sp_gauge_controller.h"
#include "match_ui/ui_controller.h"
#include "platform/ads/ads.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "state/game_manager.h"
#include "widgets/transition_black_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[UiController]";
constexpr float kCoinPlusPause = 0.3f;

// True if a mission went from exactly 0 to exactly 1 in the match. Entries past the end of a list
// read as 0: before {1, 0}, after {1, 0, 1} and missions 4 compare 1-1, 0-0 and 0-1, and the third
// returns true. A mission already met before does not count.
bool HasNewMission(const std::vector<int>& before, const std::vector<int>& after, int missions) {
    for (int i = 0; i < missions; ++i) {
        const int b = i < static_cast<int>(before.size()) ? before[i] : 0;
        const int a = i < static_cast<int>(after.size()) ? after[i] : 0;
        if (b == 0 && a == 1) return true;
    }
    return false;
}
}  // namespace

// Panels the scene did not hand over are looked up by name when first needed.
template <class T>
T* UiController::ResultPanel(T*& field, const char* objectName) {
    // The field is a reference to the caller's member, so a component found here is kept and the
    // next call skips the search. A failed search is not remembered: it runs again, and logs
    // again, on the next call.
    if (!field)
        if (sb::GameObject* o = gameObject()->FindDeep(objectName)) field = o->GetComponent<T>();
    if (!field) sb::log::Error(std::string(kTag) + " no result panel '" + objectName + "'");
    return field;
}

// ----- start of each result

void UiController::ShowWinAndMission(ResultMissionPanel* panel, const std::vector<int>& before,
                                     const std::vector<int>& after, int missions,
                                     void (UiController::*next)()) {
    SetShown(Win, isWin);
    // The match's opening transition has cleared by now but may still lie over the canvas,
    // where it would take the result's taps.
    if (transitionBlackController && transitionBlackController->gameObject()->activeSelf())
        transitionBlackController->Hide();
    // With no panel or nothing newly met, the next step runs at once, inside this call; whatever
    // it reads must already have been stored by the ShowResult method.
    if (!panel || !HasNewMission(before, after, missions)) {
        (this->*next)();
        return;
    }
    panel->gameObject()->SetActive(true);
    panel->myEvent.Remove(missionId_);
    // Registered before SetMissionAndShow, so an event raised during that call is not missed.
    missionId_ = panel->myEvent.Add(this, [this, next] { (this->*next)(); });
    panel->SetMissionAndShow(before, after);
}

// Also reached when the missions were skipped, with a panel that never opened or was not found;
// hence the null check, and an id that may still be 0.
void UiController::CloseMissionPanel(ResultMissionPanel* panel) {
    if (!panel) return;
    panel->myEvent.Remove(missionId_);
    missionId_ = 0;
    panel->gameObject()->SetActive(false);
}

void UiController::ShowResultNormal(const std::vector<int>& beforeMissionList,
                                    const std::vector<int>& afterMissionList,
                                    const std::vector<std::string>& hitTimingListh, int coinNumh) {
    hitTimingList = hitTimingListh;
    coinNum = coinNumh;
    // The first mission stands for winning: {1, 0, 0, 1} is a win, {0, 1, 1, 1} and an empty list
    // are losses.
    isWin = !afterMissionList.empty() && afterMissionList[0] == 1;
    ShowWinAndMission(ResultPanel(resultMissionController, "ResultMissionNormal"),
                      beforeMissionList, afterMissionList, 4, &UiController::ShowScore);
}

// The runs and the parallel match show no single-bat gauges on their result.
void UiController::ShowRunResult(bool isWinh, ResultMissionPanel* panel,
                                 const std::vector<int>& before, const std::vector<int>& after,
                                 int missions, void (UiController::*next)()) {
    isWin = isWinh;
    SetShown(batHpGaugeController, false);
    SetShown(spGaugeController, false);
    SetShown(ballCountRevengeController, false);
    ShowWinAndMission(panel, before, after, missions, next);
}

void UiController::ShowResultRevenge(const std::vector<int>& beforeMissionList,
                                     const std::vector<int>& afterMissionList,
                                     const RevengeScoreData& rsd, bool isWinh) {
    revengeScoreData = rsd;
    ShowRunResult(isWinh, ResultPanel(resultMissionRevengeController, "ResultMissionRevenge"),
                  beforeMissionList, afterMissionList, 2, &UiController::OpenRevengeScoreBg);
}

// Unlike ShowResultRevenge, this result goes from missions to score without leaving the class: the
// next step is ShowScoreRevenge3 itself, not an event.
void UiController::ShowResultRevenge3(const std::vector<int>& beforeMissionList,
                                      const std::vector<int>& afterMissionList,
                                      const RevengeScoreData& rsd, bool isWinh) {
    revengeScoreData = rsd;
    ShowRunResult(isWinh, ResultPanel(resultMissionRevenge3, "ResultMissionRevenge3"),
                  beforeMissionList, afterMissionList, 2, &UiController::ShowScoreRevenge3);
}

void UiController::ShowResultParallel(const std::vector<int>& beforeMissionList,
                                      const std::vector<int>& afterMissionList,
                                      const ParallelScoreData& rsd, bool isWinh) {
    parallelScoreData = rsd;
    ShowRunResult(isWinh, ResultPanel(resultMissionParallel, "ResultMissionParallel"),
                  beforeMissionList, afterMissionList, 4, &UiController::OpenParallelScoreBg);
}

// ----- from the mission panel to the score panel

void UiController::StartScorePanel(ResultScorePanel* panel, void (UiController::*goHome)(),
                                   const int* coins, bool loseTips) {
    panel->gameObject()->SetActive(true);
    panel->goHomeEvent.Clear();
    // Home is pressed once: its listener goes before anything else happens.
    panel->goHomeEvent.Add(this, [this, panel, goHome] {
        panel->goHomeEvent.Clear();
        (this->*goHome)();
    });
    // Cleared because a panel opened a second time would still hold the earlier listener, and one
    // press on the offer would then pay twice.
    panel->x3CoinEvent.Clear();
    // The pointer must outlive this call, as it is followed when the offer is taken. The callers
    // pass members of this object, not locals.
    panel->x3CoinEvent.Add(this, [this, panel, coins] { TripleCoins(*coins, panel); });
    panel->EventOnShowButtonHome.Clear();
    GameManager* gm = GameManager::Instance();
    // Tips wait until the home button shows, and need a lost match that is not the first one:
    // GoHome raises FirstPlay from 0 to 1 on leaving that match.
    if (loseTips && !isWin && gm && gm->FirstPlay() > 0)
        panel->EventOnShowButtonHome.Add(this, [this] { ShowLoseTips(); });
}

void UiController::ShowScore() {
    CloseMissionPanel(resultMissionController);
    ResultScoreController* panel = ResultPanel(resultScoreController, "ResultScore");
    if (!panel) return;
    // Listeners go in before SetAndShowScore starts the panel, so none of its events can come too
    // early. The other score methods keep this order too.
    StartScorePanel(panel, &UiController::GoHome, &coinNum, true);
    panel->SetAndShowScore(hitTimingList, coinNum, isWin);
}

// The mission panel must be closed before the event is raised, because a listener may call
// ShowScoreRevenge at once.
void UiController::OpenRevengeScoreBg() {
    CloseMissionPanel(resultMissionRevengeController);
    EventShowRevengeModeScoreBG.Invoke();
}

// The challenge board reaches nearly to the top of the screen: the UFO gauge a lost run leaves
// up and the win badge would peek out above it.
void UiController::ClearAboveChallengeBoard() {
    SetShown(enemyHpGauge, false);
    SetShown(Win, false);
}

void UiController::ShowScoreRevenge(bool isUpdateScore) {
    ResultScoreRevengeController* panel =
        ResultPanel(resultScoreRevengeController, "ResultScoreRevenge");
    if (!panel) return;
    ClearAboveChallengeBoard();
    StartScorePanel(panel, &UiController::GoHomeFromRun, &revengeScoreData.Coin, false);
    panel->SetAndShowScore(revengeScoreData, isUpdateScore);
}

void UiController::ShowScoreRevenge3() {
    CloseMissionPanel(resultMissionRevenge3);
    ResultScoreRevenge3* panel = ResultPanel(resultScoreRevenge3, "ResultScoreRevenge3");
    if (!panel) return;
    // This result can show lose tips, so it leaves through GoHomeRevenge3, which puts them away;
    // GoHomeFromRun does not.
    StartScorePanel(panel, &UiController::GoHomeRevenge3, &revengeScoreData.Coin, true);
    panel->SetAndShowScore(revengeScoreData);
}

void UiController::OpenParallelScoreBg() {
    CloseMissionPanel(resultMissionParallel);
    EventShowParallelModeScoreBG.Invoke();
}

void UiController::ShowScoreParallel() {
    ResultScoreParallel* panel = ResultPanel(resultScoreParallel, "ResultScoreParallel");
    if (!panel) return;
    StartScorePanel(panel, &UiController::GoHomeFromRun, &parallelScoreData.Coin, false);
    panel->SetAndShowScore(parallelScoreData);
}

// ----- tripled coins

// The match has already saved its coins once; the bonus adds the other two.
void UiController::TripleCoins(int coins, ResultScorePanel* panel) {
    // With 50 coins this adds 150 - 50 = 100 to the 50 already saved, while the panel below is
    // given the full 150.
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataCoinNum(true, 3 * coins - coins);
    StartRoutine(CoinPlusAfterPause(panel, 3 * coins));
}

// A coroutine, so TripleCoins does not wait for the pause. The coins are already paid by then; if
// the routine is cut short, only the panel's count is lost.
sb::Routine UiController::CoinPlusAfterPause(ResultScorePanel* panel, int plusCoinNum) {
    co_await sb::WaitForSeconds{kCoinPlusPause};
    if (panel) panel->PlayAdCoinPlus(plusCoinNum);
}

// ----- lose tips

void UiController::ShowLoseTips() {
    // Home may already have been pressed while its button was fading in.
    if (isLeaving_) return;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    const bool gym = gm->GetIsOpenGym();
    LoseTips* card = nullptr;
    switch (gm->gameData->lastPos) {
        case 0:
            card = ResultPanel(gym ? LoseTipsR2 : LoseTipsR1, gym ? "LoseTipsR2" : "LoseTipsR1");
            break;
        case 1:
            card = ResultPanel(gym ? LoseTipsL2 : LoseTipsL1, gym ? "LoseTipsL2" : "LoseTipsL1");
            break;
        default:
            return;
    }
    if (!card) return;
    card->EventOnWeaponTips.Clear();
    card->EventOnWeaponTips.Add(this, [this] { OnWeaponTips(); });
    card->EventOnGymTips.Clear();
    if (gym) card->EventOnGymTips.Add(this, [this] { OnGymTips(); });
    card->ShowTips();
}

void UiController::RemoveLoseTipsEvent() {
    // Reads the fields directly instead of through ResultPanel: a card that is still null was
    // never shown, so there is nothing to search for or to close.
    for (LoseTips* card : {LoseTipsR1, LoseTipsR2, LoseTipsL1, LoseTipsL2}) {
        if (!card) continue;
        card->EventOnWeaponTips.Clear();
        card->EventOnGymTips.Clear();
        card->FinalizeTips();
    }
}

void UiController::OnWeaponTips() {
    // The check comes before any change, so a tap that comes second leaves numBackHomeMode as the
    // first way out set it.
    if (!BeginLeaving()) return;
    RemoveLoseTipsEvent();
    // The value tells the ways out apart: 1 here, 3 from the gym tip, 0 from Home.
    if (GameManager* gm = GameManager::Instance()) gm->numBackHomeMode = 1;
    CloseTransition(&UiController::EndTransition);
}

void UiController::OnGymTips() {
    if (!BeginLeaving()) return;
    RemoveLoseTipsEvent();
    if (GameManager* gm = GameManager::Instance()) gm->numBackHomeMode = 3;
    CloseTransition(&UiController::EndTransition);
}

// ----- the way home

// Leaving happens once: a tip and Home, or two presses, start one transition and one load.
bool UiController::BeginLeaving() {
    if (isLeaving_) return false;
    isLeaving_ = true;
    return true;
}

void UiController::GoHome() {
    if (!BeginLeaving()) return;
    RemoveLoseTipsEvent();
    if (GameManager* gm = GameManager::Instance()) {
        gm->numBackHomeMode = 0;
        // The first match after installation: the home screen's tutorials start from the top.
        if (gm->FirstPlay() == 0) {
            gm->FirstPlay(1);
            gm->NumShowTutorial(3);
            gm->NumShowTutorialMap(0);
        }
    }
    CloseTransition(&UiController::EndTransition);
}

// The runs and the parallel match have no lose tips to put away.
void UiController::GoHomeFromRun() {
    if (!BeginLeaving()) return;
    CloseTransition(&UiController::EndTransition);
}

void UiController::GoHomeRevenge3() {
    if (!BeginLeaving()) return;
    RemoveLoseTipsEvent();
    CloseTransition(&UiController::EndTransition);
}

void UiController::CloseTransition(void (UiController::*onClosed)()) {
    if (!transitionBlackController) {
        (this->*onClosed)();
        return;
    }
    transitionBlackController->gameObject()->SetActive(true);
    transitionBlackController->myEvent.Remove(transitionId_);
    transitionId_ =
        transitionBlackController->myEvent.Add(this, [this, onClosed] { (this->*onClosed)(); });
    // Called last, so the listener is in place however soon the transition ends.
    transitionBlackController->InTransition();
}

void UiController::EndTransition() {
    // The listener is removed before going on, so another event from the controller cannot start
    // this step again.
    if (transitionBlackController) transitionBlackController->myEvent.Remove(transitionId_);
    transitionId_ = 0;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SetLastPlayMode(0);
    if (gm->GetIsShowAdInterstitial())
        PlayAdInterstitial();
    else
        LoadMap();
}

void UiController::PlayAdInterstitial() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Reset when the ad is requested, not when it is finished, so it also happens for an ad that
    // fails or times out.
    gm->ResetNumBallForInterstitial();
    sb::Ads::RemoveListener(this);
    sb::Ads::AddListener(this);
    // A service that never answers must not keep the player on a black screen.
    adTimeout_ = Invoke([this] { LoadMap(); }, kAdTimeoutSeconds, sb::TimeKind::Unscaled);
    // Comes after the listener and the timer are set: an answer given inside Show then reaches
    // LoadMap, which can cancel the timer.
    sb::Ads::Show(gm->PlacementId_Interstitial());
}

// Last step of the result: reached directly when no ad is due, or from the ad's finish, its error
// or the timeout.
void UiController::LoadMap() {
    if (isMapLoading_) return;
    isMapLoading_ = true;
    // On the path without an ad, neither the timer nor the listener was set; both calls then have
    // nothing to undo.
    adTimeout_.Cancel();
    sb::Ads::RemoveListener(this);
    if (GameManager* gm = GameManager::Instance()) gm->LoadSceneMap();
}

void UiController::OnAdReady(const std::string&) {}
void UiController::OnAdStart(const std::string&) {}

// A failed ad does not hold the player up: it is logged as information and the way home goes on as
// after a finished one.
void UiController::OnAdError(const std::string& message) {
    sb::log::Info(std::string(kTag) + " interstitial: " + message);
    LoadMap();
}

// The result is ignored: no reward depends on it here, so a skipped and a completed ad lead home
// alike.
void UiController::OnAdFinish(const std::string&, AdResult) {
    LoadMap();
}

}  // namespace game
