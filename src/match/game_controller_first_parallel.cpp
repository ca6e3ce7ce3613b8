// The first parallel match: a scripted demonstration (two balls past the hidden batters, two
// balls frozen one after the other at their sweet spots under the right and left tutorials, two
// perfect hits), then the parallel bat selection and a real parallel match with a third tutorial.

#include "audio/sound_manager.h"
#include "match/batter_manager.h"
#include "match/enemy_ball_manager.h"
#include "match/game_controller.h"
#include "match/hit_ball_manager.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "match_ui/bat_select_parallel.h"
#include "match_ui/ui_controller.h"
#include "match_ui/ui_tutorial_parallel.h"
#include "platform/event/once.h"
#include "platform/scene/game_object.h"
#include "platform/time/routine.h"
#include "platform/time/time.h"
#include "state/game_manager.h"
#include "widgets/camera_controller.h"

namespace game {

sb::Routine GameController::AppearUfoFirstParallel() {
    co_await sb::WaitForSeconds{1.0f};
    ufoManager->SetUfoParallel(StageNum());
    sb::Once(this, ufoManager->myEvent, [this] { OnAppearUfoFirstParallel(); });
    ufoManager->Appear();
}

void GameController::OnAppearUfoFirstParallel() {
    pitcherManager->ShowPitcher();
    PitchDemoParallel(false);
}

// Both demonstration balls of a pitch: first past the hidden batters, then frozen at their
// sweet spots.
void GameController::PitchDemoParallel(bool isFrozen) {
    for (bool isR : {true, false}) {
        sb::Event& release = isR ? pitcherManager->myEvent : pitcherManager->EventThrow2ndBall;
        sb::Once(this, release, [this, isR, isFrozen] {
            if (isFrozen)
                DemoFreeze(isR);
            else
                DemoPass(isR);
        });
    }
    pitcherManager->Pitching("");
}

void GameController::DemoPass(bool isR) {
    BatSide& side = Side(isR);
    sb::Once(this, side.balls->myEvent, [this, isR] { DemoStrike(isR); });
    FirstStep("pass_ball", isR ? "R" : "L");
    side.balls->ThrowBall(DEMO_BALL);
}

void GameController::DemoStrike(bool isR) {
    DeleteBallParallel(isR);
    FirstStep("strike", isR ? "R" : "L");
    ShowStrikeExplosion();
    if (isR) return;
    pitcherManager->Strike(false);
    StartRoutine(NextPitchingParallel());
}

sb::Routine GameController::NextPitchingParallel() {
    co_await sb::WaitForSeconds{1.5f};
    PitchDemoParallel(true);
}

void GameController::DemoFreeze(bool isR) {
    BatSide& side = Side(isR);
    side.balls->myEvent.Clear();
    sb::Once(this, side.balls->myEvent, [this, isR] { DemoTutorial(isR); });
    FirstStep("freeze_ball", isR ? "R" : "L");
    side.balls->ThrowBallFirst(DEMO_BALL);
    if (isR) ShowTapHint(FirstAnimation);
}

// The right tutorial is step 1, the left step 2. The left ball, released after the right with
// the same clip, freezes behind it.
void GameController::DemoTutorial(bool isR) {
    const int step = isR ? 1 : 2;
    FreezeForTutorial(numTutorialParallel, step, isR ? "tutorial1" : "tutorial2");
    Side(isR).balls->myEvent.Clear();
    if (tutorialParallel) tutorialParallel->ShowTutorial(step);
}

void GameController::DemoSwing(bool isR) {
    const int step = isR ? 1 : 2;
    sb::Time::SetTimeScale(1);
    if (tutorialParallel) tutorialParallel->HideTutorial(step);
    GameManager::Instance()->NumShowTutorialParallel(step);
    if (sb::GameObject* hint = isR ? FirstAnimation : FirstAnimation2) hint->SetActive(false);
    DeleteBallParallel(isR);
    BatSide& side = Side(isR);
    DemoHit(
        side.batter, side.hitBalls, [this, isR] { DemoImpactParallel(isR); }, isR ? "R" : "L");
    if (isR)
        ShowTapHint(FirstAnimation2);
    else
        pitcherManager->Hit(false);
}

void GameController::DemoImpactParallel(bool isR) {
    DemoImpact(Side(isR).hitBalls);
    if (isR) return;
    pitcherManager->Damage(false);
    StartRoutine(DemoEndParallel());
}

sb::Routine GameController::DemoEndParallel() {
    co_await sb::WaitForSeconds{1.5f};
    Side(true).hitBalls->DeleteBall();
    pitcherManager->Idle();
    Side(true).batter->Wait();
    Side(false).batter->Wait();
    batSelectParallel->playBallEvent.Clear();
    batSelectParallel->playBallEvent.Add(this, [this] { OnPlayBallClickParallel(true); });
    FirstStep("bat_select");
    const GameData& d = *GameManager::Instance()->gameData;
    // The black transition opened at the scene start: the selection slides in without it.
    batSelectParallel->InitNormalMode(d.batList, d.batEvolutionList, d.batEvolutionList2,
                                      d.parallelLastBatR, d.parallelLastBatL, false);
    selecting_ = true;
}

void GameController::GameStartParallelFirst() {
    // The bats chosen in the selection; pitcher and UFO stay where the demonstration left them.
    SetUpSides();
    Side(true).batter->Wait();
    Side(false).batter->Wait();
    GameManager::Instance()->FirstPlayParallel(1);
    ShowPauseButton();
    FirstStep("match");
    PlayBall();
}

void GameController::ShowTutorialParallel3() {
    FreezeForTutorial(numTutorialParallel, 3, "tutorial3");
    HidePauseButton();
    if (tutorialParallel) tutorialParallel->ShowTutorial(3);
}

void GameController::HideTutorialParallel3() {
    sb::Time::SetTimeScale(1);
    GameManager::Instance()->NumShowTutorialParallel(3);
    if (tutorialParallel) tutorialParallel->HideTutorial(3);
    ShowPauseButton();
    StartStatusJudge();
}

}  // namespace game
