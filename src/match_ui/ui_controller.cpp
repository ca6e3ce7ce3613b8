/*
 * Acts as the match HUD's front: it binds the canvas's widgets by path, hides those that a mode
 * has to switch on, and forwards calls to them. Configure must run first, since the other methods
 * use the pointers it fills and skip widgets that are null. Init or InitParallel then prepares the
 * mode and stores isRevenge, which later steers SetBallNum. Animations report back through event
 * bindings whose ids are kept here, so a repeated call replaces its binding instead of adding a
 * second one.
 */
#include "match_ui/ui_controller.h"

#include <initializer_list>

#include "match_ui/ball_count_controller.h"
#include "match_ui/ball_count_revenge_controller.h"
#include "match_ui/bat_hp_gauge_controller.h"
#include "match_ui/bat_hp_gauge_controller_parallel.h"
#include "match_ui/combo_controller.h"
#include "match_ui/display_helpers.h"
#include "match_ui/gauge_drain.h"
#include "match_ui/gauge_icon_controller.h"
#include "match_ui/judge_controller.h"
#include "match_ui/result_mission_controller.h"
#include "match_ui/result_mission_revenge_controller.h"
#include "match_ui/sp_gauge_controller.h"
#include "match_ui/timing_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/bind.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "state/game_manager.h"
#include "widgets/simple_animation.h"
#include "widgets/transition_black_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[UiController]";

// Hidden when the match scene is created; the match controller shows what its mode uses.
constexpr const char* kHiddenAtStart[] = {"EnemyHpGauge",
                                          "BatHpGauge",
                                          "PlayBall",
                                          "BallCount",
                                          "BallCountRevenge",
                                          "Judge",
                                          "Timing",
                                          "Combo",
                                          "SpGauge",
                                          "ResultMissionNormal",
                                          "ResultScore",
                                          "Win",
                                          "ResultMissionRevenge",
                                          "ResultScoreRevenge",
                                          "ResultMissionRevenge3",
                                          "ResultScoreRevenge3",
                                          "SafeArea/ButtonPause",
                                          "LoseTipsR1",
                                          "LoseTipsR2",
                                          "LoseTipsL1",
                                          "LoseTipsL2",
                                          "BatHpGaugeParallelR",
                                          "BatHpGaugeParallelL",
                                          "SpGaugeParallelR",
                                          "SpGaugeParallelL",
                                          "JudgeParallel",
                                          "TimingParallel",
                                          "ResultMissionParallel",
                                          "ResultScoreParallel"};

// Looks at the object's own active flag; a null component counts as not shown.
bool Shown(const sb::Component* c) {
    return c && c->gameObject()->activeSelf();
}
}  // namespace

void UiController::Configure(const sb::Settings&) {
    uiCanvas = sb::Bind<sb::Canvas>(this, "");
    // A path listed twice fills two fields from the same object, as with PlayBall and its
    // animation.
    sb::BindAll(this, {{"EnemyHpGauge", enemyHpGauge},
                       {"EnemyHpGauge/IconUfo", ufoIconController},
                       {"BatHpGauge", batHpGaugeController},
                       {"PlayBall", PlayBall},
                       {"PlayBall", PlayBallAnimationContoroller},
                       {"BallCount", BallCount},
                       {"BallCount", ballCountController},
                       {"BallCountRevenge", ballCountRevengeController},
                       {"Judge", judge},
                       {"Judge", judgeController},
                       {"Timing", timingController},
                       {"Combo", combo},
                       {"Combo", comboController},
                       {"SpGauge", spGaugeController},
                       {"SafeArea/ButtonPause", ButtonPause},
                       {"ResultMissionNormal", resultMissionController},
                       {"Win", Win},
                       {"TransitionUi", transitionBlackController},
                       {"ResultMissionRevenge", resultMissionRevengeController},
                       {"ResultMissionRevenge3", resultMissionRevenge3},
                       {"BatHpGaugeParallelR", batHpGaugeParallelR},
                       {"BatHpGaugeParallelL", batHpGaugeParallelL},
                       {"SpGaugeParallelR", spGaugeParallelR},
                       {"SpGaugeParallelL", spGaugeParallelL},
                       {"JudgeParallel", judgeParallel},
                       {"TimingParallel", timingParallel},
                       {"ResultMissionParallel", resultMissionParallel}});
    // The score panels and the lose-tip cards are taken by the result flow.
    for (const char* path : kHiddenAtStart)
        if (auto* o = sb::Bind<sb::GameObject>(this, path)) o->SetActive(false);
}

void UiController::Start() {
    if (!transitionBlackController) return;
    // The manager outlives every scene from the title on; without it (the canvas on its own)
    // this is not the first match.
    auto* gm = sb::World::FindObjectOfType<GameManager>();
    // The first match after installation comes out of the opening's black screen.
    if (gm && gm->FirstPlay() == 0)
        transitionBlackController->OutTransition();
    else
        transitionBlackController->Hide();
}

// Converts two world corners of the play field into screen positions and keeps them. Without a
// main camera the earlier corners stay as they were.
void UiController::SetScreenSize(sb::Vec3 tl, sb::Vec3 br) {
    sb::Camera* cam = sb::Camera::Main();
    if (!cam) {
        sb::log::Error(std::string(kTag) + " no main camera for the play field's corners");
        return;
    }
    topLeft = cam->WorldToScreen(tl);
    // Depth is dropped, leaving a flat screen point.
    topLeft.z = 0;
    bottomRight = cam->WorldToScreen(br);
    bottomRight.z = 0;
}

void UiController::Init(int maxEnemyHp, int maxBatHp, int stageNum, int batterPos, int batNum,
                        bool isRevenge, bool isPlusHp, bool isPlusAtk) {
    // The parameter hides the field of the same name; without this-> the assignment would only
    // copy the parameter to itself and SetBallNum would go on using the old mode.
    this->isRevenge = isRevenge;
    ShowEnemyHpGauge(maxEnemyHp);
    if (batHpGaugeController) {
        batHpGaugeController->gameObject()->SetActive(true);
        batHpGaugeController->Init(maxBatHp, batterPos, batNum, isPlusHp, isPlusAtk);
    }
    // Prepared but not activated here: SetBallNum shows this counter, or the revenge counter in
    // its place when isRevenge is set.
    if (ballCountController) ballCountController->Init(false);
    if (ufoIconController) ufoIconController->SetIcon(stageNum, GaugeIconController::kPlainList);
    ShowSpGaugeFor(batterPos);
}

// Two-bat counterpart of Init. The single gauges are left alone, and the special gauges are not
// moved to a batter's side, because both sides are in use.
void UiController::InitParallel(int maxEnemyHp, int maxBatHpR, int maxBatHpL, int stageNum,
                                int batNumR, int batNumL, bool isRevenge, bool isPlusHp,
                                bool isPlusAtk) {
    this->isRevenge = isRevenge;
    ShowEnemyHpGauge(maxEnemyHp);
    // Both bat icons use the right-handed picture.
    if (batHpGaugeParallelR)
        batHpGaugeParallelR->Init(maxBatHpR, 0, batNumR, isPlusHp, isPlusAtk, true);
    // The last argument tells the two gauges apart: true for the right one, false for the left.
    if (batHpGaugeParallelL)
        batHpGaugeParallelL->Init(maxBatHpL, 0, batNumL, isPlusHp, isPlusAtk, false);
    if (ballCountController) ballCountController->Init(true);
    if (ufoIconController) ufoIconController->SetIcon(stageNum, GaugeIconController::kPlainList);
    for (SpGaugeController* g : {spGaugeParallelR, spGaugeParallelL}) {
        if (!g) continue;
        // Has to be set before the first value arrives, because it makes the gauge's Length() 0.66
        // instead of 1.
        g->isParallel = true;
        g->gameObject()->SetActive(true);
    }
}

// Starts the gauge full by using the maximum both as the upper end and as the value: 250 gives a
// range of 0 to 250 with the bar at 250.
void UiController::ShowEnemyHpGauge(int maxEnemyHp) {
    if (!enemyHpGauge) return;
    enemyHpGauge->gameObject()->SetActive(true);
    enemyHpGauge->SetRange(0, static_cast<float>(maxEnemyHp));
    enemyHpGauge->SetValue(static_cast<float>(maxEnemyHp));
}

// The special gauge stands on the batter's side of the field.
void UiController::ShowSpGaugeFor(int batterPos) {
    if (!spGaugeController) return;
    spGaugeController->gameObject()->SetActive(true);
    // A batterPos of 1 puts the gauge at -spX and any other value at spX; y and z keep their
    // place.
    spGaugeController->transform().localPosition.x =
        static_cast<float>(batterPos == 1 ? -spX : spX);
}

// Changes the bat during a match. Unlike Init it passes the present hit points beside the maximum,
// so a worn bat need not start full. The special gauge is placed again because the new batter may
// stand on the other side.
void UiController::ChangeBat(int maxBatHp, int batHp, int batterPos, int batNum, bool isPlusHp,
                             bool isPlusAtk) {
    if (batHpGaugeController)
        batHpGaugeController->ChangeBat(maxBatHp, batHp, batterPos, batNum, isPlusHp, isPlusAtk);
    ShowSpGaugeFor(batterPos);
}

// Plays the opening call and raises EndPlayBallAnimationEvent when it ends. Both pointers are
// tested here because OnShowPlayBall uses them without a test.
void UiController::ShowPlayBall() {
    if (!PlayBall || !PlayBallAnimationContoroller) return;
    PlayBall->gameObject()->SetActive(true);
    // Dropping the binding of an earlier call makes one finished animation lead to one
    // OnShowPlayBall. The new one is added before playback starts, so an end reported during that
    // call is heard too.
    PlayBallAnimationContoroller->myEvent.Remove(playBallId_);
    playBallId_ = PlayBallAnimationContoroller->myEvent.Add(this, [this] { OnShowPlayBall(); });
    PlayBallAnimationContoroller->PlayAnimation("PlayBall");
}

void UiController::OnShowPlayBall() {
    // The binding serves one playback; 0 stands for no binding in the ids kept here. Listeners of
    // the end event run while the object is still active, as it is hidden after them.
    PlayBallAnimationContoroller->myEvent.Remove(playBallId_);
    playBallId_ = 0;
    EndPlayBallAnimationEvent.Invoke();
    PlayBall->gameObject()->SetActive(false);
}

// The button holds at most one binding, so a press raises EventPause once however often it
// is pressed before the pause window closes.
void UiController::BindPause() {
    if (!ButtonPause) return;
    // Clear empties the whole click event, not just the binding made here, so another listener
    // added to this button would be lost. It also lets Resume follow ShowPauseButton without a
    // press counting twice.
    ButtonPause->onClick.Clear();
    pauseId_ = ButtonPause->onClick.Add(this, [this] { OnPause(); });
}

void UiController::ShowPauseButton() {
    if (!ButtonPause) return;
    ButtonPause->gameObject()->SetActive(true);
    BindPause();
}

void UiController::HidePauseButton() {
    if (!ButtonPause) return;
    ButtonPause->gameObject()->SetActive(false);
    // Removes by id, so unlike BindPause it leaves other click listeners in place. After a press
    // the id is already 0.
    ButtonPause->onClick.Remove(pauseId_);
    pauseId_ = 0;
}

// Arms the button again once the pause is over. Without this call it would stay visible but do
// nothing, because OnPause has emptied its click event.
void UiController::Resume() {
    BindPause();
}

void UiController::OnPause() {
    // Disarmed before the event goes out: a handler that calls Resume straight away keeps its new
    // binding, which clearing afterwards would remove.
    ButtonPause->onClick.Clear();
    pauseId_ = 0;
    EventPause.Invoke();
}

void UiController::SetBallNum(int ballNum) {
    // The mode stored by Init or InitParallel picks the counter. Activating it on each call brings
    // it back after HideHud has hidden it.
    if (isRevenge) {
        if (!ballCountRevengeController) return;
        ballCountRevengeController->gameObject()->SetActive(true);
        ballCountRevengeController->SetNum(ballNum);
    } else {
        if (!ballCountController) return;
        ballCountController->gameObject()->SetActive(true);
        ballCountController->SetNum(ballNum);
    }
}

void UiController::MaxCountPlus(bool isParallel) {
    if (ballCountController) ballCountController->MaxCountPlus(isParallel);
}

void UiController::SetEnemyHpGauge(float hp, float beforeHp, float dmg, bool isAnimation) {
    if (!enemyHpGauge) return;
    if (!isAnimation) {
        enemyHpGauge->SetValue(hp);
        return;
    }
    // The bar is first put back to the old value and then drained. For a hit from 80 to 50 it is
    // set to 80, and GaugeDrain gets 50 as the new value, 80 as the old and 30 as the damage.
    enemyHpGauge->SetValue(beforeHp);
    // Stops a drain still running from an earlier hit; otherwise two routines would write to the
    // same slider.
    enemyHpCouroutine.Stop();
    enemyHpCouroutine = StartRoutine(EnemyHpGaugeAnimation(hp, beforeHp, dmg));
}

sb::Routine UiController::EnemyHpGaugeAnimation(float enemyHp, float beforeHp, float dmg) {
    co_await GaugeDrain(enemyHpGauge, enemyHp, beforeHp, dmg, nullptr);
    // Empties the handle when the drain is over, so the next hit does not stop a routine that has
    // already ended.
    enemyHpCouroutine = {};
}

// The values go to the gauge unchanged, animation flag included. The two parallel variants differ
// only in the gauge they address.
void UiController::SetBatHpGauge(float hp, float beforeHp, float dmg, bool isAnimation) {
    if (batHpGaugeController) batHpGaugeController->SetBatHpGauge(hp, beforeHp, dmg, isAnimation);
}

void UiController::SetBatHpGaugeParallelR(float hp, float beforeHp, float dmg, bool isAnimation) {
    if (batHpGaugeParallelR) batHpGaugeParallelR->SetBatHpGauge(hp, beforeHp, dmg, isAnimation);
}

void UiController::SetBatHpGaugeParallelL(float hp, float beforeHp, float dmg, bool isAnimation) {
    if (batHpGaugeParallelL) batHpGaugeParallelL->SetBatHpGauge(hp, beforeHp, dmg, isAnimation);
}

// Inactive and missing gauges are skipped, so the caller need not know whether one bat or two are
// in play.
void UiController::HideBatDamageNum() {
    if (Shown(batHpGaugeController)) batHpGaugeController->HideBatDamageNum();
    if (Shown(batHpGaugeParallelR)) batHpGaugeParallelR->HideBatDamageNum();
    if (Shown(batHpGaugeParallelL)) batHpGaugeParallelL->HideBatDamageNum();
}

// Common path of the single and the parallel judge. The id comes by reference so that each judge
// keeps its own binding, and onEnd names the method that will hide that same judge.
void UiController::ShowJudgeOn(JudgeController* j, TimingController* t, sb::Event::Id& id,
                               void (UiController::*onEnd)(), const std::string& timing,
                               bool isFast) {
    if (!j) return;
    j->gameObject()->SetActive(true);
    // A new judgement may come before the last animation has ended; without this removal onEnd
    // would be bound twice.
    j->myEvent.Remove(id);
    id = j->myEvent.Add(this, [this, onEnd] { (this->*onEnd)(); });
    j->SetJudge(timing);
    // This is a list of exceptions: "s", "p" and "t" show no sign, so "g" and "o" do, and so would
    // a code not named here. isFast matters only in that case.
    if (t && timing != "s" && timing != "p" && timing != "t") t->Show(isFast);
}

// Used both when the animation ends by itself and when it is cut short, so it has to cope with an
// id that is already 0.
void UiController::HideJudgeOn(JudgeController* j, sb::Event::Id& id) {
    if (!j) return;
    j->myEvent.Remove(id);
    id = 0;
    j->gameObject()->SetActive(false);
}

void UiController::ShowJudge(const std::string& timing, bool isFast) {
    ShowJudgeOn(judgeController, timingController, judgeId_, &UiController::OnShowJudge, timing,
                isFast);
}

// One judge widget serves both bats, so the side is accepted but not used.
void UiController::ShowJudgeParallel(const std::string& timing, bool isFast, bool /*isR*/) {
    ShowJudgeOn(judgeParallel, timingParallel, judgeParallelId_, &UiController::OnShowJudgeParallel,
                timing, isFast);
}

void UiController::OnShowJudge() {
    HideJudgeOn(judgeController, judgeId_);
}

void UiController::OnShowJudgeParallel() {
    HideJudgeOn(judgeParallel, judgeParallelId_);
}

// Cuts a judgement short. The animation is stopped first, then the normal end handler unbinds and
// hides the judge. The sign has its own tween and needs its own stop, or it would go on fading
// after the judge has gone.
void UiController::StopAndHideJudge() {
    if (judgeController) judgeController->StopAnime();
    OnShowJudge();
    if (timingController) timingController->StopAnime();
}

void UiController::StopAndHideJudgeParallel() {
    if (judgeParallel) judgeParallel->StopAnime();
    OnShowJudgeParallel();
    if (timingParallel) timingParallel->StopAnime();
}

// No threshold is applied here: a call activates the display whatever the number, and HideCombo is
// the way to remove it.
void UiController::ShowCombo(int comboNum) {
    if (!comboController) return;
    comboController->gameObject()->SetActive(true);
    comboController->SetNum(comboNum);
}

void UiController::HideCombo() {
    SetShown(comboController, false);
}

// spNum is not scaled here. Fitting it to the shorter parallel bar is left to the gauge, which
// learned its mode in InitParallel.
void UiController::SetSpGauge(float spNum, bool isPlus) {
    if (spGaugeController) spGaugeController->SetSp(spNum, isPlus);
}

void UiController::SetSpGaugeParallelR(float spNum, bool isPlus) {
    if (spGaugeParallelR) spGaugeParallelR->SetSp(spNum, isPlus);
}

void UiController::SetSpGaugeParallelL(float spNum, bool isPlus) {
    if (spGaugeParallelL) spGaugeParallelL->SetSp(spNum, isPlus);
}

void UiController::ShowSpGaugeFullAnimation() {
    if (spGaugeController) spGaugeController->ShowFullAnimation();
}

void UiController::ShowSpGaugeFullAnimationParallelR() {
    if (spGaugeParallelR) spGaugeParallelR->ShowFullAnimation();
}

void UiController::ShowSpGaugeFullAnimationParallelL() {
    if (spGaugeParallelL) spGaugeParallelL->ShowFullAnimation();
}

void UiController::HideHud(bool isEnemyGauge) {
    SetShown(comboController, false);
    SetShown(ballCountController, false);
    SetShown(ballCountRevengeController, false);
    // The flag says whether to hide the enemy gauge as well. False does not leave the gauge as it
    // is but shows it, even after HideEnemyHpGauge.
    SetShown(enemyHpGauge, !isEnemyGauge);
}

// Switches the single bat's two gauges together; the parallel variant does the same for the four
// gauges of the pair.
void UiController::SetActiveHpSpGauge(bool active) {
    SetShown(batHpGaugeController, active);
    SetShown(spGaugeController, active);
}

void UiController::SetActiveHpSpGaugeParallel(bool active) {
    SetShown(batHpGaugeParallelR, active);
    SetShown(batHpGaugeParallelL, active);
    SetShown(spGaugeParallelR, active);
    SetShown(spGaugeParallelL, active);
}

void UiController::HideEnemyHpGauge() {
    SetShown(enemyHpGauge, false);
}

void UiController::HideBatHpGauge() {
    // Spelling out the base class as element type lets gauges of different classes share one loop.
    // Shown filters out null and inactive ones, so this works in either mode.
    for (const sb::Component* g : std::initializer_list<const sb::Component*>{
             batHpGaugeController, batHpGaugeParallelR, batHpGaugeParallelL})
        if (Shown(g)) SetShown(g, false);
}

void UiController::HideSpGauge() {
    // These three pointers have one type, so the list needs no element type.
    for (SpGaugeController* g : {spGaugeController, spGaugeParallelR, spGaugeParallelL})
        if (Shown(g)) SetShown(g, false);
}

}  // namespace game
