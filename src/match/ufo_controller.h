#pragma once

#include "match/snapped_actor.h"
#include "platform/event/event.h"

namespace sb {
class Animator;
}

namespace game {

// The enemy's UFO: appears, takes hits and explodes; its appearance and destruction clips end
// with EndAnimation.
class UfoController : public SnappedActor {
  public:
    sb::Animator* animator = nullptr;
    sb::Event myEvent;

    void Configure(const sb::Settings& s) override;

    void AppearUfo();
    void DestructionUfo();
    void Damage();
    void Idle();
    void SetActiveUfo(bool active);

    // Clip callbacks.
    void AppearEnemy() {}
    void EndAnimation();
    void ExplosionUfo();
};

}  // namespace game
