/*
 * Runs a playable loop over the match actors without scores or hit points. SetStage resets the
 * actors and starts Appear, which brings in the UFO and then hands over to PitchLoop. Each pitch
 * leads to Throw, and a lane's ball ends either in Finish as a strike or in Swing as a hit. The
 * lanes' done flags tie this together: the loop pitches again only when both are set, so each path
 * that ends a ball has to set its lane's flag.
 */
#include "match/match_actors_showcase.h"

#include <algorithm>

#include "match/background_controller.h"
#include "match/batter_manager.h"
#include "match/damage_num_manager.h"
#include "match/enemy_ball_manager.h"
#include "match/hit_ball_manager.h"
#include "match/once.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "platform/time/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_dispatcher.h"

namespace game {

namespace {
// Looks the component up afresh at each use and gives null when the object is gone or lacks it, so
// callers check the result and skip that actor.
template <class T>
T* On(const sb::Weak<sb::GameObject>& w) {
    sb::GameObject* o = w.get();
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void MatchActorsShowcase::Configure(const sb::Settings& s) {
    pitcher_ = s.Object("pitcher");
    background_ = s.Object("background");
    ufo_ = s.Object("ufo");
    damage_ = s.Object("damage");
    nextStage_ = s.Object("nextStage");
    lanes_[0].balls = s.Object("balls");
    lanes_[0].batter = s.Object("batter");
    lanes_[0].hitBalls = s.Object("hitBalls");
    lanes_[1].balls = s.Object("balls2");
    lanes_[1].batter = s.Object("batter2");
    lanes_[1].hitBalls = s.Object("hitBalls2");
    // Out-of-range settings are pulled to the nearest end: bat 0 becomes 1, bat 20 becomes 13.
    bat_ = std::clamp(s.Int("bat", bat_), 1, 13);
    side_ = s.Int("side", side_) == 1 ? 1 : 0;
    criticalLength_ = std::clamp(s.Int("criticalLength", criticalLength_), 1, 4);
}

EnemyBallManager* MatchActorsShowcase::BallsOf(Lane& l) const {
    return On<EnemyBallManager>(l.balls);
}
BatterManager* MatchActorsShowcase::BatterOf(Lane& l) const {
    return On<BatterManager>(l.batter);
}
HitBallManager* MatchActorsShowcase::HitsOf(Lane& l) const {
    return On<HitBallManager>(l.hitBalls);
}

void MatchActorsShowcase::Start() {
    if (auto* b = On<sb::Button>(nextStage_))
        b->onClick.Add(this, [this] { SetStage((index_ + 1) % kStages); });
    SetStage(0);
}

void MatchActorsShowcase::SetStage(int index) {
    index_ = std::clamp(index, 0, kStages - 1);
    // Ends the pitch loop or entrance of the stage before. It must come ahead of StartRoutine
    // below, which would otherwise be stopped as well.
    StopAllRoutines();
    playing_ = false;
    // PitchLoop advances the tier before using it, so the first pitch is tier 1.
    tier_ = 0;
    sb::trace::Emit("actors_stage", {{"stage", stage()}, {"parallel", parallel()}});
    auto* pm = On<PitcherManager>(pitcher_);
    auto* um = On<UfoManager>(ufo_);
    // Nothing bound for the stage before may act on this one.
    if (pm) {
        pm->myEvent.Clear();
        pm->EventThrow2ndBall.Clear();
    }
    if (um) um->myEvent.Clear();
    if (auto* d = On<DamageNumManager>(damage_)) d->HideDamage();
    if (auto* bg = On<BackgroundController>(background_))
        parallel() ? bg->SetBgParallel(stage()) : bg->SetBg(stage());
    if (pm) parallel() ? pm->SetPitcherParallel(stage()) : pm->SetPitcher(stage());
    for (int i = 0; i < 2; ++i) {
        Lane& l = lanes_[i];
        l.inFlight = false;
        // An idle lane counts as done; PitchLoop marks it busy when it pitches.
        l.done = true;
        if (auto* b = BallsOf(l)) {
            b->myEvent.Clear();
            b->DeleteBall();
            parallel() ? b->SetBallParallel(stage(), criticalLength_)
                       : b->SetBall(stage(), criticalLength_);
        }
        if (auto* h = HitsOf(l)) {
            h->myEvent.Clear();
            h->endP10Event.Clear();
            h->DeleteBall();
            h->SetBall(bat_, !parallel() && stage() == 11);
        }
        if (auto* bm = BatterOf(l)) {
            // The second lane has a batter in parallel stages only. There the lane index decides
            // the side, and the "side" setting counts only in normal stages.
            if (i == 0 || parallel())
                bm->SetBatter(parallel() ? i : side_, bat_);
            else
                bm->DeleteBatter();
        }
    }
    // The UFO of the stage before goes; the new one appears.
    if (um && um->ufo) sb::World::Destroy(um->ufo.get());
    StartRoutine(Appear());
}

sb::Routine MatchActorsShowcase::Appear() {
    co_await sb::WaitForSeconds{0.5f};
    auto* um = On<UfoManager>(ufo_);
    if (!um) co_return;
    parallel() ? um->SetUfoParallel(stage()) : um->SetUfo(stage());
    // Subscribed before the entrance starts. Taps and pitches stay off until the UFO reports,
    // because playing_ is set only here.
    Once(this, um->myEvent, [this] {
        if (auto* pm = On<PitcherManager>(pitcher_)) pm->ShowPitcher();
        playing_ = true;
        StartRoutine(PitchLoop());
    });
    um->Appear();
}

void MatchActorsShowcase::Update() {
    if (!playing_ || !sb::Input::GetMouseButtonDown()) return;
    // A press on the interface (the next-stage button) is no swing.
    if (sb::PointerDispatcher::HitTest(sb::Input::mousePosition())) return;
    // The first lane whose ball is still in flight takes the swing.
    for (int i = 0; i < 2; ++i)
        if (lanes_[i].inFlight) {
            Swing(i);
            return;
        }
    // With no ball in flight the batter still swings, but nothing is judged.
    if (auto* bm = BatterOf(lanes_[0])) bm->Batting();
}

sb::Routine MatchActorsShowcase::PitchLoop() {
    while (true) {
        co_await sb::WaitForSeconds{0.5f};
        auto* pm = On<PitcherManager>(pitcher_);
        if (!pm) co_return;
        // Cycles through 1 to 10: 0 gives 1, 9 gives 10, and 10 gives 1 again.
        tier_ = tier_ % 10 + 1;
        pm->Idle();
        for (int i = 0; i < 2; ++i)
            if (auto* bm = BatterOf(lanes_[i])) bm->Wait();
        lanes_[0].done = false;
        // A normal stage has no second ball, so its second lane is done from the start and the
        // wait below depends on lane 0 alone.
        lanes_[1].done = !parallel();
        std::string id = "EnemyBall" + std::to_string(stage()) + "_" + std::to_string(tier_);
        Once(this, pm->myEvent, [this, pm, id] {
            Throw(0);
            // Parallel stage 8 pitches its second ball with a pitch of its own.
            if (parallel() && stage() == 8) pm->Pitching2nd(id);
        });
        if (parallel()) Once(this, pm->EventThrow2ndBall, [this] { Throw(1); });
        pm->Pitching(id);
        // A lane is done when its ball is a strike, or when the hit ball has exploded or finished
        // its reflected clip, so pitches never overlap.
        co_await sb::WaitUntil{[this] { return lanes_[0].done && lanes_[1].done; }};
        co_await sb::WaitForSeconds{1.0f};
    }
}

void MatchActorsShowcase::Throw(int lane) {
    Lane& l = lanes_[lane];
    EnemyBallManager* b = BallsOf(l);
    if (!b) {
        // Without a ball manager no strike or hit could follow, so the lane is released at once to
        // keep the loop going.
        l.done = true;
        return;
    }
    // Runs when the ball is not hit. Swing clears this subscription on a hit, so a ball is settled
    // only one way.
    Once(this, b->myEvent, [this, lane] {
        auto* pm = On<PitcherManager>(pitcher_);
        if (pm) pm->Strike(lane == 1 && pm->isParallel10);
        if (auto* bm = BatterOf(lanes_[lane])) bm->Strike();
        Finish(lane, EnemyBallManager::STRIKE);
    });
    b->ThrowBall("EnemyBall" + std::to_string(stage()) + "_" + std::to_string(tier_));
    l.inFlight = true;
    if (auto* bm = BatterOf(l)) bm->Ready();
}

void MatchActorsShowcase::Swing(int lane) {
    Lane& l = lanes_[lane];
    EnemyBallManager* b = BallsOf(l);
    if (auto* bm = BatterOf(l)) bm->Batting();
    if (!b) return;
    std::string code = b->GetTiming(0);
    sb::trace::Emit("swing", {{"lane", lane}, {"code", code}, {"fast", b->isFast}});
    // A mistimed swing leaves the ball flying and the strike handler bound, so the player may tap
    // again before it arrives.
    if (code != EnemyBallManager::BEST && code != EnemyBallManager::BETTER &&
        code != EnemyBallManager::OK)
        return;
    b->myEvent.Clear();
    b->DeleteBall();
    auto* pm = On<PitcherManager>(pitcher_);
    HitBallManager* h = HitsOf(l);
    bool left10 = pm && pm->isParallel10 && lane == 1;
    // While isParallel10 is set, only a BEST hit reaches the UFO; the other two go back to the
    // pitcher and deal no damage.
    bool reflect = pm && pm->isParallel10 && code != EnemyBallManager::BEST;
    if (h && reflect) {
        // A reflected ball releases the lane at the end of its clip, not at an explosion.
        Once(this, h->endP10Event, [this, lane] { lanes_[lane].done = true; });
        h->HitBall(lane == 0 ? EnemyBallManager::BETTER_OK_P10_R
                             : EnemyBallManager::BETTER_OK_P10_L);
        pm->Reflect(left10);
    } else if (h) {
        h->myEvent.Clear();
        Once(this, h->myEvent, [this, code, left10, lane] {
            if (auto* um = On<UfoManager>(ufo_)) um->Damage();
            if (auto* p = On<PitcherManager>(pitcher_)) p->Damage(left10);
            // Fixed sample figures chosen by code; the scoring rules are not consulted.
            if (auto* d = On<DamageNumManager>(damage_))
                d->ShowUfoDamage(code, code == "p" ? 1200 : code == "g" ? 640 : 230);
            lanes_[lane].done = true;
        });
        h->HitBall(code);
        if (pm) pm->Hit(left10);
    }
    // The ball can no longer be swung at, yet the lane stays busy until the hit ball reports.
    l.inFlight = false;
    sb::trace::Emit("judge", {{"lane", lane}, {"code", code}});
    // With no hit-ball manager nothing will report back, so the lane is released here.
    if (!h) l.done = true;
}

void MatchActorsShowcase::Finish(int lane, const std::string& code) {
    Lane& l = lanes_[lane];
    if (auto* b = BallsOf(l)) b->DeleteBall();
    l.inFlight = false;
    l.done = true;
    sb::trace::Emit("judge", {{"lane", lane}, {"code", code}});
}

}  // namespace game
