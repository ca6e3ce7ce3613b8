#pragma once
// Plays a match at the sweet spot: taps in the frame-start hook (input counts only once the frame
// has begun) whenever a lane's ball is in its best window, and tells when the match has ended.
// What it watches is looked up once a match (Watch, after each scene load), so the benchmarks'
// frames time the game rather than scene walks of their own.
#include <vector>

#include "match/enemy_ball_manager.h"
#include "match/game_controller.h"
#include "platform/input/internal/input_feed.h"
#include "platform/loop/internal/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace bench {

class SweetSpotTapper {
  public:
    SweetSpotTapper() {
        sb::Engine::SetFrameStartHook([this] {
            sb::InputFeed::Release({270, 600});
            for (const auto& lane : balls_)
                if (game::EnemyBallManager* b = lane.get();
                    b && b->isThrowBall && b->GetTiming(0) == "p") {
                    sb::InputFeed::Press({270, 600});
                    break;
                }
        });
    }
    ~SweetSpotTapper() { sb::Engine::SetFrameStartHook({}); }
    SweetSpotTapper(const SweetSpotTapper&) = delete;
    SweetSpotTapper& operator=(const SweetSpotTapper&) = delete;

    void Watch() {
        balls_.clear();
        for (game::EnemyBallManager* b : sb::World::FindObjectsOfType<game::EnemyBallManager>())
            balls_.emplace_back(b);
        match_ = sb::FindObjectOfType<game::GameController>();
    }
    // The win or lose view is up (or the match is gone).
    bool Ended() const {
        const game::GameController* m = match_.get();
        return !m || m->winView || m->loseView;
    }
    bool Won() const {
        const game::GameController* m = match_.get();
        return m && m->winView;
    }

  private:
    std::vector<sb::Weak<game::EnemyBallManager>> balls_;
    sb::Weak<game::GameController> match_;
};

}  // namespace bench
