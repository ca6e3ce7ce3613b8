// The first match after the first launch: a scripted demonstration (a ball past the hidden
// batter, a ball frozen at its sweet spot under the first tutorial, a perfect hit), then a real
// stage-1 match with two more tutorials.

#include <algorithm>
#include <functional>
#include <utility>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/batter_manager.h"
#include "match/enemy_ball_manager.h"
#include "match/game_controller.h"
#include "match/hit_ball_manager.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "match_ui/ui_controller.h"
#include "match_ui/ui_tutorial_controller.h"
#include "platform/core/trace.h"
#include "platform/event/once.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "state/game_manager.h"
#include "widgets/camera_controller.h"
#include "widgets/simple_animation.h"

namespace game {

// The side field is left out altogether when no side is given, so the single-bat demonstration
// traces a step name alone.
void GameController::FirstStep(const char* step, const char* side) {
    if (side)
        sb::trace::Emit("first_play", {{"step", std::string(step)}, {"side", std::string(side)}});
    else
        sb::trace::Emit("first_play", {{"step", std::string(step)}});
}

// Accepts a null hint and then does nothing. A hint without a SimpleAnimation is still shown, just
// not animated.
void GameController::ShowTapHint(sb::GameObject* hint) {
    if (!hint) return;
    hint->SetActive(true);
    if (auto* a = hint->GetComponent<SimpleAnimation>()) a->PlayAnimation("FirstBattingAnimation");
}

// The counter comes in by reference because the single and the parallel demonstration each have
// their own. Setting it makes PollTutorial take the next tap, and the step run by that tap must
// put the time scale back to 1.
void GameController::FreezeForTutorial(int& waiting, int step, const char* trace) {
    sb::Time::SetTimeScale(0);
    waiting = step;
    FirstStep(trace);
}

// The caller must have set the time scale back to 1, or the swing would start in a frozen match.
void GameController::DemoHit(BatterManager* batter, HitBallManager* hitBalls,
                             std::function<void()> onImpact, const char* side) {
    batter->ShowBatter();
    batter->Batting();
    // Older handlers go first, so that onImpact alone answers this ball, and it is registered
    // before HitBall sends the ball off.
    hitBalls->myEvent.Clear();
    sb::Once(this, hitBalls->myEvent, std::move(onImpact));
    FirstStep("demo_hit", side);
    hitBalls->HitBall("p");
}

void GameController::DemoImpact(HitBallManager* hitBalls) {
    hitBalls->myEvent.Clear();
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_P, 0);
    // A demonstration hit shows its reaction only: the UFO keeps its hit points.
    ufoManager->Damage();
}

// The match is set up first, because Sides() and the choice of routine depend on it. The batters
// are then hidden so that the opening ball passes an empty plate; DemoHit brings them back.
void GameController::FirstPlayDemo() {
    FirstStep("demo");
    SetUpMatch();
    for (BatSide& side : Sides()) side.batter->HideBatter();
    StartRoutine(Parallel() ? AppearUfoFirstParallel() : AppearUfoFirst());
}
// First link of a chain in which each step adds a handler, starts an action and lets the event of
// that action call the next step. The UFO is set for the stage before it appears.
sb::Routine GameController::AppearUfoFirst() {
    co_await sb::WaitForSeconds{1.0f};
    ufoManager->SetUfo(StageNum());
    firstUfoId_ = ufoManager->myEvent.Add(this, [this] { OnAppearUfoFirst(); });
    ufoManager->Appear();
}

// The UFO has arrived. The laugh handler is added before the laugh starts, and its end leads to
// the first pitch.
void GameController::OnAppearUfoFirst() {
    ufoManager->myEvent.Remove(firstUfoId_);
    pitcherManager->ShowPitcher();
    pitcherManager->EventOnFirstAnimationLaughEnd.Add(this, [this] { OnEndLaugh(); });
    FirstStep("laugh");
    pitcherManager->FirstAnimationLaugh();
}

// The pitcher's event marks the release of the ball, so the ball is thrown from BallThrowFirst and
// not when the pitching motion starts.
void GameController::OnEndLaugh() {
    pitcherManager->EventOnFirstAnimationLaughEnd.Clear();
    firstReleaseId_ = pitcherManager->myEvent.Add(this, [this] { BallThrowFirst(); });
    pitcherManager->Pitching("");
}

// Removes the release handler so that the second pitch, which has its own, does not throw this
// ball again.
void GameController::BallThrowFirst() {
    pitcherManager->myEvent.Remove(firstReleaseId_);
    firstBallId_ = Side().balls->myEvent.Add(this, [this] { StrikeFirst(); });
    FirstStep("pass_ball");
    Side().balls->ThrowBall(DEMO_BALL);
}

// Two routines run side by side from here: the explosions, spread over 0.2 seconds, and the next
// pitch, which waits 1.5 seconds and so starts after the last of them has been spawned.
void GameController::StrikeFirst() {
    Side().balls->myEvent.Remove(firstBallId_);
    DeleteBall();
    FirstStep("strike");
    StartRoutine(ShowStrikeExplosionFirstDemo());
    pitcherManager->Strike(false);
    StartRoutine(NextPitching());
}

// Creates one explosion and stores it in the caller's weak references, which the matching hide
// method reads later. That method must therefore name the same pair. Returns null, leaving the
// pair untouched, when nothing could be created.
sb::GameObject* GameController::SpawnExplosion(sb::Weak<sb::GameObject>& obj,
                                               sb::Weak<SimpleAnimation>& anim, float x, float y,
                                               void (GameController::*hide)()) {
    sb::GameObject* o = sb::World::Instantiate(strikeExplosionTemplate);
    if (!o) return nullptr;
    obj = o;
    anim = o->GetComponent<SimpleAnimation>();
    if (SimpleAnimation* a = anim.get()) a->myEvent.Add(this, [this, hide] { (this->*hide)(); });
    // y counts upwards from the bottom edge of the camera, while x is a world position. Without a
    // camera controller the edge is taken as -240, so a y of 70 gives -170.
    const float bottom = cameraController ? cameraController->bottomRight.y : -240.0f;
    o->SetWorldPosition({x, bottom + y, 0});
    return o;
}

// Explosions start at 0, 0.1 and 0.2 seconds, with one sound for all three. They overlap, so each
// has its own pair of references and its own hide method.
sb::Routine GameController::ShowStrikeExplosionFirstDemo() {
    SpawnExplosion(strikeExplosion, strikeExplosionController, 2, 5,
                   &GameController::HideStrikeExplosionFirstDemo);
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_GAME_UFO_DAMAGE_SP, 0);
    co_await sb::WaitForSeconds{0.1f};
    SpawnExplosion(strikeExplosionFirstDemo1, strikeExplosionControllerFirstDemo1, 60, 70,
                   &GameController::HideStrikeExplosionFirstDemo1);
    co_await sb::WaitForSeconds{0.1f};
    SpawnExplosion(strikeExplosionFirstDemo2, strikeExplosionControllerFirstDemo2, -80, 50,
                   &GameController::HideStrikeExplosionFirstDemo2);
}

// Does nothing when the object or its animation is already gone, so a repeated call does no harm.
void GameController::RemoveExplosion(sb::Weak<sb::GameObject>& obj,
                                     sb::Weak<SimpleAnimation>& anim) {
    sb::GameObject* o = obj.get();
    SimpleAnimation* a = anim.get();
    if (!o || !a) return;
    a->myEvent.Clear();
    sb::World::Destroy(o);
    // Resetting the animation reference makes the next call return early, whether or not the
    // object has already been removed from the world.
    anim = nullptr;
}

// The three hide methods take no arguments because SpawnExplosion stores them as plain member
// pointers; each one supplies its own pair of references.
void GameController::HideStrikeExplosionFirstDemo() {
    RemoveExplosion(strikeExplosion, strikeExplosionController);
}

void GameController::HideStrikeExplosionFirstDemo1() {
    RemoveExplosion(strikeExplosionFirstDemo1, strikeExplosionControllerFirstDemo1);
}

void GameController::HideStrikeExplosionFirstDemo2() {
    RemoveExplosion(strikeExplosionFirstDemo2, strikeExplosionControllerFirstDemo2);
}

// Pitches the second ball. firstReleaseId_ can be used again, since BallThrowFirst has removed the
// handler it stood for.
sb::Routine GameController::NextPitching() {
    co_await sb::WaitForSeconds{1.5f};
    firstReleaseId_ = pitcherManager->myEvent.Add(this, [this] { NextThrowFirst(); });
    pitcherManager->Pitching("");
}

// This ball goes out through ThrowBallFirst, and its event opens the tutorial instead of counting
// as a strike. The hint shows while the ball is on its way.
void GameController::NextThrowFirst() {
    pitcherManager->myEvent.Remove(firstReleaseId_);
    firstBallId_ = Side().balls->myEvent.Add(this, [this] { ShowTutorial1(); });
    FirstStep("freeze_ball");
    Side().balls->ThrowBallFirst(DEMO_BALL);
    ShowTapHint(FirstAnimation);
}

// Reached from the ball's event. The whole event is cleared, which also drops the handler that
// firstBallId_ stands for.
void GameController::ShowTutorial1() {
    FreezeForTutorial(numTutorial, 1, "tutorial1");
    Side().balls->myEvent.Clear();
    if (tutorialController) tutorialController->ShowTutorial(1);
    if (!UiCanvasMovieFrame) return;
    // The fade must run on unscaled time: the time scale is 0 here, and a scaled fade would stand
    // still and not reach HideMovieFrame. A frame without a CanvasGroup is hidden at once.
    if (auto* group = UiCanvasMovieFrame->GetComponent<sb::CanvasGroup>())
        sb::ui::Fade(group, 0, 0.2f)
            ->SetUnscaled()
            .SetTarget(UiCanvasMovieFrame)
            .OnComplete([this] { HideMovieFrame(); });
    else
        HideMovieFrame();
}

void GameController::HideMovieFrame() {
    if (UiCanvasMovieFrame) UiCanvasMovieFrame->SetActive(false);
}

// Runs on the tap that answers tutorial 1. Time is restored first, then the frozen ball is deleted
// before DemoHit sends off the hit ball in its place.
void GameController::BattingDemoFirst() {
    sb::Time::SetTimeScale(1);
    if (tutorialController) tutorialController->HideTutorial(1);
    // A replayed demonstration keeps the later tutorials a left match had already closed.
    GameManager* gm = GameManager::Instance();
    // Taking the larger value keeps the progress: a saved 0 becomes 1, while a saved 3 stays 3.
    gm->NumShowTutorial(std::max(gm->NumShowTutorial(), 1));
    if (FirstAnimation) FirstAnimation->SetActive(false);
    DeleteBall();
    DemoHit(Side().batter, Side().hitBalls, [this] { ShowUfoHitFirst(); });
    pitcherManager->Hit(false);
}

// Passed to DemoHit as its impact step, so it runs when the ball reaches the UFO.
void GameController::ShowUfoHitFirst() {
    DemoImpact(Side().hitBalls);
    pitcherManager->Damage(false);
    StartRoutine(DemoEnd());
}

// Clears the stage for real play: after 1.5 seconds for the reaction, the hit ball goes, both
// figures return to rest, the pause button appears and PlayBall takes over.
sb::Routine GameController::DemoEnd() {
    co_await sb::WaitForSeconds{1.5f};
    Side().hitBalls->DeleteBall();
    pitcherManager->Idle();
    Side().batter->Wait();
    ShowPauseButton();
    FirstStep("demo_end");
    PlayBall();
}

// The pause button is hidden while the match is frozen, so the next tap belongs to the tutorial;
// HideTutorial2 shows it again.
void GameController::ShowTutorial2() {
    FreezeForTutorial(numTutorial, 2, "tutorial2");
    HidePauseButton();
    if (tutorialController) tutorialController->ShowTutorial(2);
}

void GameController::HideTutorial2() {
    sb::Time::SetTimeScale(1);
    GameManager::Instance()->NumShowTutorial(2);
    if (tutorialController) tutorialController->HideTutorial(2);
    ShowPauseButton();
    // Tutorial 2 holds up the pitch loop, so its end has to start it. HideTutorial3 has no such
    // call and just lets time run on.
    StartStatusJudge();
}

void GameController::ShowTutorial3() {
    FreezeForTutorial(numTutorial, 3, "tutorial3");
    HidePauseButton();
    if (tutorialController) tutorialController->ShowTutorial(3);
}

void GameController::HideTutorial3() {
    sb::Time::SetTimeScale(1);
    GameManager::Instance()->NumShowTutorial(3);
    if (tutorialController) tutorialController->HideTutorial(3);
    ShowPauseButton();
}

// A true result means the tap has been used up and the caller should not treat it as a swing as
// well.
bool GameController::PollTutorial() {
    if ((numTutorial == 0 && numTutorialParallel == 0) || !sb::Input::GetMouseButtonDown(0))
        return false;
    // Indexed by step - 1, so a waiting step of 2 runs HideTutorial2. The order of the entries
    // must match the tutorial numbers.
    static constexpr void (GameController::*kNormal[3])() = {&GameController::BattingDemoFirst,
                                                             &GameController::HideTutorial2,
                                                             &GameController::HideTutorial3};
    // One step a frame, the first match's first.
    const bool isNormal = numTutorial != 0;
    int& waiting = isNormal ? numTutorial : numTutorialParallel;
    const int step = waiting;
    // Cleared before the step runs, because a step may freeze the match for another tutorial and
    // set the counter anew; clearing it afterwards would lose that one.
    waiting = 0;
    // A step outside 1 to 3 has no table entry. The tap still counts as taken and the counter
    // stays cleared.
    if (step < 1 || step > 3) return true;
    if (isNormal)
        (this->*kNormal[step - 1])();
    else if (step == 3)
        HideTutorialParallel3();
    else
        DemoSwing(step == 1);
    // In the parallel match, step 3 closes its tutorial, step 1 has swung the right bat and step 2
    // the left.
    return true;
}

}  // namespace game
