// A normal match played at the sweet spot from the saved state: the engine's frame without the
// renderer (the match logic with every actor, the HUD and the routines) over whole matches, with
// the slowest frame, and the drawing of its busiest moment, just after a hit, with the hit ball,
// the judgement, the combo and the UFO's damage number up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "headless_game.h"
#include "match_ui/bat_select_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "runner/runner.h"
#include "sweet_spot_tapper.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

class MatchBench {
  public:
    explicit MatchBench(bool draw) : game_(draw) {
        sb::trace::SetObserver([this](std::string_view event, std::span<const sb::TraceField> f) {
            if (event != "judge") return;
            for (const sb::TraceField& x : f)
                if (x.key == "code" && x.value == sb::TraceValue{std::string("p")}) ++hits;
        });
    }

    // A fresh stage 1 with bat selection passed.
    void StartMatch() {
        sb::Prefs::DeleteAll();
        sb::Prefs::SetInt("firstPlay", 1);
        sb::Prefs::SetInt("numShowTutorial", 3);
        sb::World::LoadSceneNow("GameScene");
        tapper_.Watch();
        for (int i = 0; i < 60; ++i) Step();  // the bat selection slides in
    }

    // One frame, tapping when the ball is in its sweet spot; true while the match goes on.
    bool Step() {
        sb::Engine::Frame(kDt);
        if (game_.draw()) sb::render::DrawFrame();
        if (tapper_.Won()) ++wins;
        return !tapper_.Ended();
    }

    // Sweet-spot hits, from the trace, and won matches.
    int hits = 0;
    int wins = 0;

  private:
    bench::HeadlessGame game_;
    bench::SweetSpotTapper tapper_;
};

// Play on the bat selection, as its button does.
void PressPlay() {
    sb::FindObjectOfType<game::BatSelectController>()->OnPlayBall();
}

void BM_MatchFrameLogic(benchmark::State& state) {
    MatchBench bench(false);
    bench.StartMatch();
    PressPlay();
    ::bench::TimeMatchFrames(
        state, [&] { return bench.Step(); },
        [&] {
            bench.StartMatch();
            PressPlay();
        });
    state.counters["hits"] = bench.hits;
    state.counters["wins"] = bench.wins;
}
BENCHMARK(BM_MatchFrameLogic)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_MatchFrameDraw(benchmark::State& state) {
    MatchBench bench(true);
    bench.StartMatch();
    PressPlay();
    // Play on to a few frames after the third hit: hit ball, judgement, combo and damage up.
    for (int i = 0; i < 6000 && bench.hits < 3; ++i) bench.Step();
    if (bench.hits < 3) state.SkipWithError("the match never hit three sweet spots");
    for (int i = 0; i < 8; ++i) bench.Step();
    for (auto _ : state) sb::render::DrawOnly();
}
BENCHMARK(BM_MatchFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
