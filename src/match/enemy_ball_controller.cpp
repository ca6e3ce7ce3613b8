/*
 * Turns the callbacks of a ball's clip into a readable timing state. PlayBall starts the clip,
 * whose events then move `timing` from window to window, and EnemyBallManager reads it when a
 * swing has to be judged. Three events report moments of the flight: a hit becoming possible, the
 * scripted stop of a first match, and the end of the clip.
 */
#include "match/enemy_ball_controller.h"

#include "platform/anim/animator.h"
#include "platform/scene/bind.h"
#include "platform/scene/world.h"
#include "state/game_data.h"
#include "state/game_manager.h"

namespace game {

void EnemyBallController::Configure(const sb::Settings&) {
    animator = sb::Bind<sb::Animator>(this, "");
    auto on = [this](const char* method, void (EnemyBallController::*fn)()) {
        // The strings are matched with the event names in the clips, so renaming a method must
        // leave its string as it is.
        RegisterAnimEvent(method, [this, fn](const sb::AnimEventArg&) { (this->*fn)(); });
    };
    on("TimingNG", &EnemyBallController::TimingNG);
    on("TimingOK", &EnemyBallController::TimingOK);
    on("TimingBetter", &EnemyBallController::TimingBetter);
    on("TimingBest4", &EnemyBallController::TimingBest4);
    on("TimingBest3", &EnemyBallController::TimingBest3);
    on("TimingBest2", &EnemyBallController::TimingBest2);
    on("TimingBest1", &EnemyBallController::TimingBest1);
    on("EndAnimaion", &EnemyBallController::EndAnimaion);
}

void EnemyBallController::PlayBall(const std::string& animationID) {
    if (animator) animator->Play(animationID);
    isFast = true;
}

void EnemyBallController::TimingNG() {
    timing = "n";
}

void EnemyBallController::TimingOK() {
    timing = "o";
    // isFast is still true only before the sweet spot, so an OK window that follows it does not
    // announce a possible hit again.
    if (isFast) EventIsEnableHit.Invoke();
}

void EnemyBallController::TimingBetter() {
    timing = "g";
}

void EnemyBallController::TimingBest4() {
    timing = "best4";
}

void EnemyBallController::TimingBest3() {
    timing = "best3";
}

void EnemyBallController::TimingBest2() {
    timing = "best2";
    // Raised one window short of best1; EnemyBallManager::ThrowBallFirst listens for it to stop
    // the scripted throw here.
    if (IsFirstPlayMatch()) myEventFirst.Invoke();
}

void EnemyBallController::TimingBest1() {
    timing = "best1";
    // The sweet spot ends the early half: from here on a swing counts as late.
    isFast = false;
}

void EnemyBallController::EndAnimaion() {
    myEvent.Invoke();
}

// The scripted first matches: the first normal match, or the first parallel one.
bool EnemyBallController::IsFirstPlayMatch() const {
    GameManager* gm = sb::World::FindObjectOfType<GameManager>();
    if (!gm || !gm->gameData) return false;
    // The two modes keep separate first-play values, and 0 means that the mode's first match is
    // still to be played.
    return gm->gameData->isParallel == 0 ? gm->FirstPlay() == 0 : gm->FirstPlayParallel() == 0;
}

}  // namespace game
