#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class HitBallController;

// Owns the hit balls of one lane, made from the current bat's template. Each live ball keeps
// its own subscriptions, so an older ball still in flight reports about itself only.
//
// Settings: "ball1" .. "ball13": template names.
class HitBallManager : public sb::Component {
  public:
    std::vector<std::string> ballTemplateList;
    std::string currentBallTemplate;
    sb::Weak<sb::GameObject> ball;  // the newest hit ball
    sb::Weak<HitBallController> ballController;
    sb::Event myEvent;
    sb::Event endP10Event;
    bool isLastStage = false;

    void Configure(const sb::Settings& s) override;

    void SetBall(int batID, bool isLastStage);
    void HitBall(const std::string& animationID);
    void DeleteBall();
    // Balls created and not yet destroyed (an older one may still be finishing its clip).
    int LiveBallCount() const;

    // The hit sounds for a hit-ball clip name, in play order.
    static std::vector<const struct SoundData*> HitSounds(const std::string& animationID);

  private:
    void Delete(HitBallController* c);
    std::array<std::string, 13> ball_{};
    std::vector<sb::Weak<HitBallController>> live_;
};

}  // namespace game
