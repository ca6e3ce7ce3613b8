#pragma once

#include <string>

#include "match/snapped_actor.h"
#include "platform/event/event.h"

namespace sb {
class Animator;
}

namespace game {

// One thrown ball. Its clip carries the timing windows: each window callback sets `timing`,
// which stays until the next one, and EndAnimaion tells that the ball has passed the batter.
class EnemyBallController : public SnappedActor {
  public:
    sb::Animator* animator = nullptr;
    std::string timing = "n";
    sb::Event myEvent;
    sb::Event myEventFirst;
    // From the throw until the sweet spot: a swing now is early, after it late.
    bool isFast = false;
    sb::Event EventIsEnableHit;

    void Configure(const sb::Settings& s) override;

    void PlayBall(const std::string& animationID);

    // Clip callbacks.
    void TimingNG();
    void TimingOK();
    void TimingBetter();
    void TimingBest4();
    void TimingBest3();
    void TimingBest2();
    void TimingBest1();
    void EndAnimaion();

  private:
    bool IsFirstPlayMatch() const;
};

}  // namespace game
