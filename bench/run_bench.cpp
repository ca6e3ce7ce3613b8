// A revenge run played at the sweet spot from the saved state, without the renderer: the
// engine's frame while a stage is played (the match logic with every actor, the HUD and the
// routines) and while the bat selection between two stages is up (its opening behind the black
// transition included), each with its slowest frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "headless_game.h"
#include "match/game_controller.h"
#include "match_ui/bat_select_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/input/internal/input_feed.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "runner/runner.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
// Frames the selection stays up before Play, as a player looks at it.
constexpr int kSelectionFrames = 90;

enum class Phase { Stage, Selection, Other };

class RunBench {
  public:
    RunBench() : game_(false) {
        // Tap two frames after the ball enters its best window, as the end-to-end tests do.
        sb::trace::SetObserver([this](std::string_view event, std::span<const sb::TraceField> f) {
            if (event != "anim") return;
            for (const sb::TraceField& x : f)
                if (x.key == "method" && x.value == sb::TraceValue{std::string("TimingBest1")})
                    tapIn_ = 2;
        });
        // Input counts only once the frame has begun.
        sb::Engine::SetFrameStartHook([this] {
            sb::InputFeed::Release({270, 600});
            if (--tapIn_ == 0) sb::InputFeed::Press({270, 600});
        });
        StartRun();
    }

    // Runs frames until one of `wanted` has been played, and returns its time in seconds.
    double Next(Phase wanted) {
        for (;;) {
            const Phase before = PhaseNow();
            const auto t0 = std::chrono::steady_clock::now();
            sb::Engine::Frame(kDt);
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const Phase after = PhaseNow();
            const Phase played =
                before == Phase::Selection || after == Phase::Selection ? Phase::Selection : before;
            Advance();
            if (played == wanted) return s;
        }
    }

  private:
    void StartRun() {
        sb::Prefs::DeleteAll();
        sb::Prefs::SetInt("firstPlay", 1);
        sb::Prefs::SetInt("numShowTutorial", 3);
        sb::Prefs::SetInt("isRevenge3", 1);
        // A levelled bat clears each stage in a few hits, so selections come often.
        sb::Prefs::SetString("batList", "1,1,0,0,0,0,0,0,0,0,0,0,10");
        sb::Prefs::SetInt("lastBat", 13);
        sb::World::LoadSceneNow("GameScene");
        started_ = false;
        armedFrames_ = 0;
    }

    game::BatSelectController* Selection() const {
        return sb::FindObjectOfType<game::BatSelectController>();
    }
    // On screen, from its opening behind the black transition to its slide-out.
    bool SelectionUp() const {
        game::BatSelectController* s = Selection();
        return s && s->gameObject()->activeInHierarchy();
    }
    bool PlayArmed() const {
        game::BatSelectController* s = Selection();
        return SelectionUp() && s->ButtonPlayBall &&
               s->ButtonPlayBall->gameObject()->activeInHierarchy() &&
               !s->ButtonPlayBall->onClick.Empty();
    }
    Phase PhaseNow() const {
        if (!started_) return Phase::Other;
        if (sb::FindObject("WinView") || sb::FindObject("LoseView")) return Phase::Other;
        if (!SelectionUp()) return Phase::Stage;
        // The first selection's slide-out is not one between stages.
        auto* g = sb::FindObjectOfType<game::GameController>();
        return g && g->currentRevengeStage > 1 ? Phase::Selection : Phase::Other;
    }

    // Presses Play once a selection has been up for a while; starts a new run at the end.
    void Advance() {
        if (sb::FindObject("WinView") || sb::FindObject("LoseView")) {
            StartRun();
            return;
        }
        if (!PlayArmed()) {
            armedFrames_ = 0;
            return;
        }
        if (++armedFrames_ < kSelectionFrames) return;
        armedFrames_ = 0;
        Selection()->OnPlayBall();
        started_ = true;
    }

    bench::HeadlessGame game_;
    bool started_ = false;
    int armedFrames_ = 0;
    int tapIn_ = 0;
};

void Measure(benchmark::State& state, Phase phase) {
    RunBench bench;
    double slowest = 0;
    for (auto _ : state) {
        const double s = bench.Next(phase);
        slowest = std::max(slowest, s);
        state.SetIterationTime(s);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}

void BM_RunStageFrameLogic(benchmark::State& state) {
    Measure(state, Phase::Stage);
}
BENCHMARK(BM_RunStageFrameLogic)->Iterations(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RunSelectionFrameLogic(benchmark::State& state) {
    Measure(state, Phase::Selection);
}
BENCHMARK(BM_RunSelectionFrameLogic)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
