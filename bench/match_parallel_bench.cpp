// A parallel match of stage 1 played at the sweet spot on both sides from the saved state: the
// engine's frame without the renderer (two lanes, two batters, both sides' hit balls, the HUD and
// the routines) over whole matches, with the slowest frame, and the drawing of a busy moment of
// a pitch: both balls in flight after the right bat's hit, with its hit ball and judgement up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_game.h"
#include "match/hit_ball_manager.h"
#include "match_ui/bat_select_parallel.h"
#include "platform/core/log.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "runner/runner.h"
#include "sweet_spot_tapper.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

class ParallelBench {
  public:
    explicit ParallelBench(bool draw) : game_(draw) {
        // Saved before the first scene, so that the game's record reads them.
        sb::Prefs::SetInt("firstPlay", 1);
        sb::Prefs::SetInt("numShowTutorial", 3);
        sb::Prefs::SetInt("firstPlayParallel", 1);
        sb::Prefs::SetInt("numShowTutorialParallel", 3);
        sb::Prefs::SetInt("isParallel", 1);
        sb::Prefs::SetInt("parallelLastStage", 1);
        sb::Prefs::SetInt("parallelLastBatR", 10);
        sb::Prefs::SetInt("parallelLastBatL", 13);
        sb::Prefs::SetString("batList", "1,1,1,1,1,1,1,1,1,10,1,1,10");
    }

    // A fresh match with the two-bat selection passed.
    void StartMatch() {
        sb::World::LoadSceneNow("GameScene");
        tapper_.Watch();
        for (int i = 0; i < 60; ++i) Step();  // the selection slides in
        sb::FindObjectOfType<game::BatSelectParallel>()->OnPlayBall();
    }

    // One frame, tapping when either lane's ball is at its sweet spot; true while the match goes
    // on.
    bool Step() {
        sb::Engine::Frame(kDt);
        if (game_.draw()) sb::render::DrawFrame();
        return !tapper_.Ended();
    }

  private:
    bench::HeadlessGame game_;
    bench::SweetSpotTapper tapper_;
};

void BM_ParallelFrameLogic(benchmark::State& state) {
    ParallelBench bench(false);
    bench.StartMatch();
    ::bench::TimeMatchFrames(
        state, [&] { return bench.Step(); }, [&] { bench.StartMatch(); });
}
BENCHMARK(BM_ParallelFrameLogic)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_ParallelFrameDraw(benchmark::State& state) {
    ParallelBench bench(true);
    bench.StartMatch();
    // Play on to the second pitch's right hit: its hit ball flies while the left ball comes on.
    int hitsR = 0;
    bool wasFlying = false;
    int frames = 0;
    for (; frames < 6000 && hitsR < 2; ++frames) {
        bench.Step();
        sb::GameObject* right = sb::FindObject("HitBallManager");
        auto* hits = right ? right->GetComponent<game::HitBallManager>() : nullptr;
        const bool flying = hits && hits->ball.get() != nullptr;
        if (flying && !wasFlying) ++hitsR;
        wasFlying = flying;
    }
    for (int i = 0; i < 4; ++i) bench.Step();
    for (auto _ : state) sb::render::DrawOnly();
    state.counters["frames_played"] = frames;
}
BENCHMARK(BM_ParallelFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
