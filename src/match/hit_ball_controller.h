#pragma once

#include <string>

#include "match/snapped_actor.h"
#include "platform/event/event.h"

namespace sb {
class Animator;
}

namespace game {

// The ball that flies from the bat into the UFO (or, reflected, back to the pitcher).
class HitBallController : public SnappedActor {
  public:
    sb::Animator* animator = nullptr;
    sb::Event ExplotionEvent, EndEvent, EndEventP10;

    void Configure(const sb::Settings& s) override;

    void PlayBall(const std::string& animationID, bool isLastStage);
};

}  // namespace game
