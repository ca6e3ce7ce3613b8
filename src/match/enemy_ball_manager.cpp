/*
 * Runs the life of a thrown ball, from template to judgement. SetBall or SetBallParallel must come
 * first, as they choose the template, the mode and the critical length that later throws use. A
 * throw creates the ball, subscribes to its events and starts its clip; GetTiming then judges a
 * swing by the window the ball is in. DeleteBall belongs between throws, since CreateBall replaces
 * the pointers without destroying an earlier ball.
 */
#include "match/enemy_ball_manager.h"

#include "match/enemy_ball_controller.h"
#include "match/numbered_settings.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace game {

void EnemyBallManager::Configure(const sb::Settings& s) {
    ReadNumbered(s, "ball", ball_);
    ReadNumbered(s, "pBall", pBall_);
}

void EnemyBallManager::SetBall(int stageNum, int batCL) {
    ballTemplateList.assign(ball_.begin(), ball_.end());
    currentBallTemplate = PickNumbered(ballTemplateList, stageNum, "EnemyBallManager");
    isParallel = false;
    batCriLength = batCL;
}

void EnemyBallManager::SetBallParallel(int stageNum, int batCL) {
    pBallTemplateList.assign(pBall_.begin(), pBall_.end());
    currentBallTemplate = PickNumbered(pBallTemplateList, stageNum, "EnemyBallManager");
    isParallel = true;
    batCriLength = batCL;
}

EnemyBallController* EnemyBallManager::CreateBall(const std::string& animationID) {
    sb::GameObject* o = currentBallTemplate.empty()
                            ? nullptr
                            : sb::World::Instantiate(currentBallTemplate, gameObject());
    auto* c = o ? o->GetComponent<EnemyBallController>() : nullptr;
    if (!c) {
        sb::log::Error("[EnemyBallManager] no ball template '" + currentBallTemplate +
                       "' with an EnemyBallController for '" + animationID + "'");
        if (o) sb::World::Destroy(o);
        // Clearing the pointers makes GetTiming answer NOTHING instead of judging an earlier ball.
        ball.reset();
        ballController.reset();
        return nullptr;
    }
    ball = o;
    ballController = c;
    return c;
}

void EnemyBallManager::ThrowBall(const std::string& animationID) {
    if (EnemyBallController* c = CreateBall(animationID)) {
        // The listeners are added before PlayBall, so they are in place for whatever the clip
        // reports. This one unsubscribes itself before relaying, so a throw reports its passing
        // once.
        strikeId_ = c->myEvent.Add(this, [this, c] {
            // The ball passed the batter: the match deletes it.
            c->myEvent.Remove(strikeId_);
            myEvent.Invoke();
        });
        // Only a parallel throw relays the moment a hit becomes possible, and just for the first
        // OK window.
        if (isParallel)
            c->EventIsEnableHit.Add(this, [this, c] {
                c->EventIsEnableHit.Clear();
                EventIsEnableHit.Invoke();
            });
        c->PlayBall(animationID);
    }
    isThrowBall = true;
    isFast = true;
}

void EnemyBallManager::ThrowBallFirst(const std::string& animationID) {
    if (EnemyBallController* c = CreateBall(animationID)) {
        c->myEvent.Clear();
        c->myEventFirst.Clear();
        // Here myEvent means that the ball has reached the best2 window, not that it has passed
        // the batter. The ball raises myEventFirst only in a first match, so this throw is meant
        // for that case.
        c->myEventFirst.Add(this, [this, c] {
            c->myEventFirst.Clear();
            myEvent.Invoke();
        });
        c->PlayBall(animationID);
    }
    isThrowBall = true;
}

void EnemyBallManager::DeleteBall() {
    isThrowBall = false;
    if (EnemyBallController* c = ballController.get()) {
        // Unsubscribing first keeps a ball that is being removed from still reporting a pass or a
        // possible hit.
        c->myEvent.Remove(strikeId_);
        c->EventIsEnableHit.Clear();
    }
    ballController.reset();
    if (sb::GameObject* o = ball.get()) sb::World::Destroy(o);
    ball.reset();
}

std::string EnemyBallManager::GetTiming(int batCL) {
    EnemyBallController* c = ballController.get();
    // A destroyed ball can still be reachable while its removal is pending, and a swing must not
    // be judged against it.
    if (!c || c->IsDestroyPending()) return NOTHING;
    // Passing 0 keeps the length already stored; any other value replaces it for later calls too.
    if (batCL != 0) batCriLength = batCL;
    isFast = c->isFast;
    return Judge(c->timing, batCriLength);
}

// A longer critical length widens the perfect zone outwards from best1. With batCL 2, best1 and
// best2 give "p" while best3 and best4 give "g"; with batCL 3, best3 gives "p" as well. An unknown
// state gives an empty string.
std::string EnemyBallManager::Judge(const std::string& timing, int batCL) {
    if (timing == NG || timing == OK || timing == BETTER) return timing;
    if (timing == BEST1) return BEST;
    if (timing == BEST2) return batCL >= 2 ? BEST : BETTER;
    if (timing == BEST3) return batCL >= 3 ? BEST : BETTER;
    if (timing == BEST4) return batCL >= 4 ? BEST : BETTER;
    return "";
}

}  // namespace game
