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
    PitchDemoParallel(&GameController::BallThrowFirstParallel,
                      &GameController::BallThrowFirstParallel2);
}

void GameController::PitchDemoParallel(void (GameController::*first)(),
                                       void (GameController::*second)()) {
    sb::Once(this, pitcherManager->myEvent, [this, first] { (this->*first)(); });
    sb::Once(this, pitcherManager->EventThrow2ndBall, [this, second] { (this->*second)(); });
    pitcherManager->Pitching("");
}

void GameController::BallThrowFirstParallel() {
    sb::Once(this, Side(true).balls->myEvent, [this] { StrikeFirstParallel(); });
    FirstStep("pass_ball", "R");
    Side(true).balls->ThrowBall(DEMO_BALL);
}

void GameController::BallThrowFirstParallel2() {
    sb::Once(this, Side(false).balls->myEvent, [this] { StrikeFirstParallel2(); });
    FirstStep("pass_ball", "L");
    Side(false).balls->ThrowBall(DEMO_BALL);
}

void GameController::StrikeFirstParallel() {
    DeleteBallParallel(true);
    FirstStep("strike", "R");
    ShowStrikeExplosion();
}

void GameController::StrikeFirstParallel2() {
    DeleteBallParallel(false);
    FirstStep("strike", "L");
    ShowStrikeExplosion();
    pitcherManager->Strike(false);
    StartRoutine(NextPitchingParallel());
}

sb::Routine GameController::NextPitchingParallel() {
    co_await sb::WaitForSeconds{1.5f};
    PitchDemoParallel(&GameController::NextThrowFirstParallel,
                      &GameController::NextThrowFirstParallel2);
}

void GameController::NextThrowFirstParallel() {
    Side(true).balls->myEvent.Clear();
    sb::Once(this, Side(true).balls->myEvent, [this] { ShowTutorial1Parallel(); });
    FirstStep("freeze_ball", "R");
    Side(true).balls->ThrowBallFirst(DEMO_BALL);
    ShowTapHint(FirstAnimation);
}

void GameController::NextThrowFirstParallel2() {
    Side(false).balls->myEvent.Clear();
    sb::Once(this, Side(false).balls->myEvent, [this] { ShowTutorial1Parallel2(); });
    FirstStep("freeze_ball", "L");
    Side(false).balls->ThrowBallFirst(DEMO_BALL);
}

void GameController::ShowTutorial1Parallel() {
    // The left ball, released after the right with the same clip, freezes behind it.
    FreezeForTutorial(numTutorialParallel, 1, "tutorial1");
    Side(true).balls->myEvent.Clear();
    if (tutorialParallel) tutorialParallel->ShowTutorial(1);
}

void GameController::BattingDemoFirstParallel() {
    sb::Time::SetTimeScale(1);
    if (tutorialParallel) tutorialParallel->HideTutorial(1);
    GameManager::Instance()->NumShowTutorialParallel(1);
    if (FirstAnimation) FirstAnimation->SetActive(false);
    DeleteBallParallel(true);
    DemoHit(Side(true).batter, Side(true).hitBalls, &GameController::ShowUfoHitFirstParallel, "R");
    ShowTapHint(FirstAnimation2);
}

void GameController::ShowTutorial1Parallel2() {
    FreezeForTutorial(numTutorialParallel, 2, "tutorial2");
    Side(false).balls->myEvent.Clear();
    if (tutorialParallel) tutorialParallel->ShowTutorial(2);
}

void GameController::BattingDemoFirstParallel2() {
    sb::Time::SetTimeScale(1);
    if (tutorialParallel) tutorialParallel->HideTutorial(2);
    GameManager::Instance()->NumShowTutorialParallel(2);
    if (FirstAnimation2) FirstAnimation2->SetActive(false);
    DeleteBallParallel(false);
    DemoHit(Side(false).batter, Side(false).hitBalls, &GameController::ShowUfoHitFirstParallel2,
            "L");
    pitcherManager->Hit(false);
}

void GameController::ShowUfoHitFirstParallel() {
    DemoImpact(Side(true).hitBalls);
}

void GameController::ShowUfoHitFirstParallel2() {
    DemoImpact(Side(false).hitBalls);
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
    batSelectParallel->playBallEvent.Add(this, [this] { OnPlayBallClickParallelFirst(); });
    FirstStep("bat_select");
    const GameData& d = *GameManager::Instance()->gameData;
    // The black transition opened at the scene start: the selection slides in without it.
    batSelectParallel->InitNormalMode(d.batList, d.batEvolutionList, d.batEvolutionList2,
                                      d.parallelLastBatR, d.parallelLastBatL, false);
    selecting_ = true;
}

void GameController::OnPlayBallClickParallelFirst() {
    selecting_ = false;
    batSelectParallel->batSelectEvent.Clear();
    batSelectParallel->playBallEvent.Clear();
    if (SoundManager* sm = SoundManager::Instance()) sm->FadeOutBGM(2);
    GameStartParallelFirst();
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
