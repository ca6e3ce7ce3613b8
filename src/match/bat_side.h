#pragma once

#include <string>
#include <vector>

#include "platform/event/event.h"
#include "state/ball_data.h"
#include "state/bat_data.h"

namespace game {

class BatterManager;
class EnemyBallManager;
class HitBallManager;

// One bat at the plate: its batter, the lane its balls come down, its hit points, gauge and
// judgements. The single-bat modes play one side, the parallel world two (right, then left).
struct BatSide {
    BatterManager* batter = nullptr;
    EnemyBallManager* balls = nullptr;  // the side's own lane
    HitBallManager* hitBalls = nullptr;
    BatData data;
    BallData ball;  // the ball now coming down this side's lane
    int hp = 0;
    float sp = 0;
    bool isSpMax = false;
    bool isEnableBatting = false;
    bool isHit = false;
    bool isFast = false;     // the swing's ball was early, taken with its timing
    bool isEndBall = false;  // the side's ball of this pitch is over
    std::string hitTiming;
    std::vector<std::string> judgements;
    sb::Event::Id strikeId = 0, hitBallId = 0, batterId = 0;

    // A fresh match: no judgements, an empty gauge, no swing allowed yet.
    void Reset() {
        isEnableBatting = false;
        judgements.clear();
        sp = 0;
        isSpMax = false;
    }
};

}  // namespace game
