#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class BackgroundController;
class BatterManager;
class DamageNumManager;
class EnemyBallManager;
class HitBallManager;
class PitcherManager;
class UfoManager;

// Drives the match's actors in the fixture scene, before a match controller exists: the
// stage's UFO appears, its pitcher pitches the stage's balls tier after tier, a tap swings and
// is judged, hits fly into the UFO. The next-stage button walks through stages 1 to 11 and
// parallel stages 1 to 10 (two lanes, two balls a pitch).
//
// Trace: "actors_stage" (stage, parallel), "swing" (lane, code, fast), "judge" (lane, code).
//
// Settings: "pitcher", "background", "ufo", "damage", "balls", "batter", "hitBalls", "balls2",
// "batter2", "hitBalls2", "nextStage": paths; "bat" (1 to 13), "side" (0 right-handed, 1
// left-handed), "criticalLength" (1 to 4).
class MatchActorsShowcase : public sb::Component {
  public:
    static constexpr int kStages = 21;  // 11 normal, then 10 parallel

    void Configure(const sb::Settings& s) override;
    void Start() override;
    void Update() override;

    // Index 0 to 10: normal stages 1 to 11; 11 to 20: parallel stages 1 to 10.
    void SetStage(int index);
    int stageIndex() const { return index_; }

  private:
    struct Lane {
        sb::Weak<sb::GameObject> balls, batter, hitBalls;
        bool inFlight = false, done = true;
    };
    EnemyBallManager* BallsOf(Lane& l) const;
    BatterManager* BatterOf(Lane& l) const;
    HitBallManager* HitsOf(Lane& l) const;
    sb::Routine Appear();
    sb::Routine PitchLoop();
    void Throw(int lane);
    void Swing(int lane);
    void Finish(int lane, const std::string& code);
    bool parallel() const { return index_ >= 11; }
    int stage() const { return parallel() ? index_ - 10 : index_ + 1; }

    sb::Weak<sb::GameObject> pitcher_, background_, ufo_, damage_, nextStage_;
    Lane lanes_[2];
    int bat_ = 1, side_ = 0, criticalLength_ = 1;
    int index_ = 0, tier_ = 0;
    bool playing_ = false;
    sb::RoutineHandle loop_;
};

}  // namespace game
