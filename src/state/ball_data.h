#pragma once

#include <string>
#include <utility>

namespace game {

// One thrown ball: its clip and the bat damage before judgement.
class BallData {
  public:
    std::string animationID;
    float damage = 0;

    void SetBallData(std::string sAnimationID, float sDamage) {
        animationID = std::move(sAnimationID);
        damage = sDamage;
    }
};

}  // namespace game
