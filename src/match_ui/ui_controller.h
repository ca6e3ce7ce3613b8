/*
 * Shows a match's gauges, judgements and combo, then runs what follows its end as a chain of
 * callbacks. A ShowResult call stores the match's values in members, opens the mission panel if a
 * mission was newly met, and names the next step by a member function pointer. The score panel
 * then shows the stored values, and its home event leads through the closing transition and an
 * optional interstitial to the map scene. ShowResultRevenge and ShowResultParallel break the chain
 * once: they raise an event, and a public ShowScore call resumes it. Two flags keep leaving and
 * loading from happening twice.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"
#include "state/ad_listener.h"
#include "state/parallel_score_data.h"
#include "state/revenge_score_data.h"

namespace sb {
class Button;
class Canvas;
class Image;
class Slider;
}  // namespace sb

namespace game {

class BallCountController;
class BallCountRevengeController;
class BatHpGaugeController;
class BatHpGaugeControllerParallel;
class ComboController;
class GaugeIconController;
class JudgeController;
class LoseTips;
class ResultMissionPanel;
class ResultScorePanel;
class ResultMissionController;
class ResultMissionRevengeController;
class ResultScoreController;
class ResultScoreParallel;
class ResultScoreRevenge3;
class ResultScoreRevengeController;
class SimpleAnimation;
class SpGaugeController;
class TimingController;
class TransitionBlackController;

// The match canvas: the heads-up display of a match and, once it is over, its result panels.
// The match controller calls it with the values to show; it answers through
// EndPlayBallAnimationEvent and EventPause and keeps no game rules of its own.
//
// The result flow (mission and score panels, coin bonus, lose tips, the way home and its
// interstitial) lives in ui_controller_result.cpp; it adds the advertising listener base.
class UiController : public sb::Component, public AdListener {
  public:
    static constexpr int kDrainFrames = 10;

    sb::Vec3 topLeft{};
    sb::Vec3 bottomRight{};
    sb::Canvas* uiCanvas = nullptr;
    sb::Slider* enemyHpGauge = nullptr;
    GaugeIconController* ufoIconController = nullptr;
    BatHpGaugeController* batHpGaugeController = nullptr;
    sb::Image* PlayBall = nullptr;
    SimpleAnimation* PlayBallAnimationContoroller = nullptr;
    sb::Image* BallCount = nullptr;
    BallCountController* ballCountController = nullptr;
    BallCountRevengeController* ballCountRevengeController = nullptr;
    sb::Image* judge = nullptr;
    JudgeController* judgeController = nullptr;
    TimingController* timingController = nullptr;
    sb::Image* combo = nullptr;
    ComboController* comboController = nullptr;
    SpGaugeController* spGaugeController = nullptr;
    int spX = 102;
    sb::Event EndPlayBallAnimationEvent;
    sb::Button* ButtonPause = nullptr;
    sb::Event EventPause;
    // This and the other result panel pointers may be null: ResultPanel then finds the object by
    // name and stores its component here.
    ResultMissionController* resultMissionController = nullptr;
    ResultScoreController* resultScoreController = nullptr;
    sb::Image* Win = nullptr;
    // Used at both ends of the result: hidden when it starts, closed over the screen on the way
    // home. When null, the way home goes on without a transition.
    TransitionBlackController* transitionBlackController = nullptr;
    ResultMissionRevengeController* resultMissionRevengeController = nullptr;
    ResultScoreRevengeController* resultScoreRevengeController = nullptr;
    ResultMissionRevengeController* resultMissionRevenge3 = nullptr;
    ResultScoreRevenge3* resultScoreRevenge3 = nullptr;
    std::vector<std::string> hitTimingList;
    // Coins of the single match, set by ShowResultNormal. The score panel's triple offer keeps a
    // pointer to this member, so a change made before the offer is taken also changes what it
    // pays; the other results point to Coin in their own score data.
    int coinNum = 0;
    // Set before the win badge is shown: ShowResultNormal derives it from the first mission, the
    // other results take it from their caller. It also decides whether lose tips may appear.
    bool isWin = false;
    bool isRevenge = false;
    // Shared by ShowResultRevenge and ShowResultRevenge3; each overwrites it whole. It is a copy
    // because the score panel may open long after the caller's reference has gone.
    RevengeScoreData revengeScoreData;
    // Raised once the mission panel is closed or skipped. The score panel is not opened by this
    // step; that waits for a call to ShowScoreRevenge.
    sb::Event EventShowRevengeModeScoreBG;
    sb::RoutineHandle enemyHpCouroutine;
    // R cards belong to lastPos 0 and L cards to lastPos 1; the 2 of each pair is for an open gym.
    // So lastPos 1 with the gym closed shows LoseTipsL1.
    LoseTips* LoseTipsR1 = nullptr;
    LoseTips* LoseTipsR2 = nullptr;
    LoseTips* LoseTipsL1 = nullptr;
    LoseTips* LoseTipsL2 = nullptr;
    BatHpGaugeControllerParallel* batHpGaugeParallelR = nullptr;
    BatHpGaugeControllerParallel* batHpGaugeParallelL = nullptr;
    SpGaugeController* spGaugeParallelR = nullptr;
    SpGaugeController* spGaugeParallelL = nullptr;
    JudgeController* judgeParallel = nullptr;
    TimingController* timingParallel = nullptr;
    ResultMissionController* resultMissionParallel = nullptr;
    ResultScoreParallel* resultScoreParallel = nullptr;
    ParallelScoreData parallelScoreData;
    sb::Event EventShowParallelModeScoreBG;

    void Configure(const sb::Settings&) override;
    void Start() override;

    // Heads-up display.
    void SetScreenSize(sb::Vec3 tl, sb::Vec3 br);
    void Init(int maxEnemyHp, int maxBatHp, int stageNum, int batterPos, int batNum, bool isRevenge,
              bool isPlusHp, bool isPlusAtk);
    void InitParallel(int maxEnemyHp, int maxBatHpR, int maxBatHpL, int stageNum, int batNumR,
                      int batNumL, bool isRevenge, bool isPlusHp, bool isPlusAtk);
    void ChangeBat(int maxBatHp, int batHp, int batterPos, int batNum, bool isPlusHp,
                   bool isPlusAtk);
    void ShowPlayBall();
    void ShowPauseButton();
    void HidePauseButton();
    void Resume();
    void SetBallNum(int ballNum);
    void MaxCountPlus(bool isParallel);
    void SetEnemyHpGauge(float hp, float beforeHp, float dmg, bool isAnimation);
    void SetBatHpGauge(float hp, float beforeHp, float dmg, bool isAnimation);
    void SetBatHpGaugeParallelR(float hp, float beforeHp, float dmg, bool isAnimation);
    void SetBatHpGaugeParallelL(float hp, float beforeHp, float dmg, bool isAnimation);
    void HideBatDamageNum();
    void ShowJudge(const std::string& timing, bool isFast);
    void ShowJudgeParallel(const std::string& timing, bool isFast, bool isR);
    void StopAndHideJudge();
    void StopAndHideJudgeParallel();
    void ShowCombo(int comboNum);
    void HideCombo();
    void SetSpGauge(float spNum, bool isPlus);
    void SetSpGaugeParallelR(float spNum, bool isPlus);
    void SetSpGaugeParallelL(float spNum, bool isPlus);
    void ShowSpGaugeFullAnimation();
    void ShowSpGaugeFullAnimationParallelR();
    void ShowSpGaugeFullAnimationParallelL();
    void HideHud(bool isEnemyGauge);
    void SetActiveHpSpGauge(bool active);
    void SetActiveHpSpGaugeParallel(bool active);
    void HideEnemyHpGauge();
    void HideBatHpGauge();
    void HideSpGauge();

    // Result flow (ui_controller_result.cpp).
    void ShowResultNormal(const std::vector<int>& beforeMissionList,
                          const std::vector<int>& afterMissionList,
                          const std::vector<std::string>& hitTimingListh, int coinNumh);
    void ShowResultRevenge(const std::vector<int>& beforeMissionList,
                           const std::vector<int>& afterMissionList, const RevengeScoreData& rsd,
                           bool isWin);
    // Second half of ShowResultRevenge: it shows the score data that call stored, so it has to
    // come afterwards. The argument goes straight to the panel.
    void ShowScoreRevenge(bool isUpdateScore);
    void ShowResultRevenge3(const std::vector<int>& beforeMissionList,
                            const std::vector<int>& afterMissionList, const RevengeScoreData& rsd,
                            bool isWin);
    void ShowScoreRevenge3();
    void ShowResultParallel(const std::vector<int>& beforeMissionList,
                            const std::vector<int>& afterMissionList, const ParallelScoreData& rsd,
                            bool isWin);
    void ShowScoreParallel();

    // Result flow: the interstitial on the way home (ui_controller_result.cpp).
    static constexpr float kAdTimeoutSeconds = 30;
    void OnAdReady(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdStart(const std::string& placementId) override;
    void OnAdFinish(const std::string& placementId, AdResult showResult) override;

  private:
    void OnPause();
    void OnShowPlayBall();
    void OnShowJudge();
    void OnShowJudgeParallel();
    sb::Routine EnemyHpGaugeAnimation(float enemyHp, float beforeHp, float dmg);
    // One judgement display and its sign: the single and the parallel HUD share the steps.
    void ShowJudgeOn(JudgeController* j, TimingController* t, sb::Event::Id& id,
                     void (UiController::*onEnd)(), const std::string& timing, bool isFast);
    void HideJudgeOn(JudgeController* j, sb::Event::Id& id);
    void BindPause();
    void ShowEnemyHpGauge(int maxEnemyHp);
    void ShowSpGaugeFor(int batterPos);

    // Result flow (ui_controller_result.cpp).
    void ShowScore();
    void OpenRevengeScoreBg();
    void OpenParallelScoreBg();
    void GoHome();
    void GoHomeFromRun();
    void GoHomeRevenge3();
    void ShowLoseTips();
    void OnWeaponTips();
    void OnGymTips();
    void RemoveLoseTipsEvent();
    void PlayAdInterstitial();
    // Result flow helpers and state (ui_controller_result.cpp).
    template <class T>
    T* ResultPanel(T*& field, const char* objectName);
    void ShowWinAndMission(ResultMissionPanel* panel, const std::vector<int>& before,
                           const std::vector<int>& after, int missions,
                           void (UiController::*next)());
    void ShowRunResult(bool isWinh, ResultMissionPanel* panel, const std::vector<int>& before,
                       const std::vector<int>& after, int missions, void (UiController::*next)());
    void ClearAboveChallengeBoard();
    void CloseMissionPanel(ResultMissionPanel* panel);
    // `coins` is read when the triple-coin offer pays, after the panel has counted it.
    void StartScorePanel(ResultScorePanel* panel, void (UiController::*goHome)(), const int* coins,
                         bool loseTips);
    void TripleCoins(int coins, ResultScorePanel* panel);
    sb::Routine CoinPlusAfterPause(ResultScorePanel* panel, int plusCoinNum);
    // Returns true for the first caller only; each way out asks it before changing anything.
    bool BeginLeaving();
    void CloseTransition(void (UiController::*onClosed)());
    void EndTransition();
    void LoadMap();
    // Nothing in the result flow resets it, so once the first way out is taken, the tips and Home
    // do nothing and ShowLoseTips shows no card.
    bool isLeaving_ = false;
    // A finish, an error and the timeout can each call LoadMap for the same interstitial; the
    // first one loads and the others return.
    bool isMapLoading_ = false;
    // Zero means no listener is registered. One missionId_ serves all the mission panels, which
    // works as long as a match opens one kind of result.
    sb::Event::Id missionId_ = 0, transitionId_ = 0;
    // Runs on unscaled time, so a stopped or slowed game clock does not delay it. LoadMap cancels
    // it.
    sb::InvokeHandle adTimeout_;

    sb::Event::Id playBallId_ = 0, judgeId_ = 0, judgeParallelId_ = 0, pauseId_ = 0;
};

}  // namespace game
