#pragma once
// The game's services headless at the reference size on a scratch data folder, as the match
// benchmarks play them; on destruction the frame hook and trace observer are cleared, the
// services closed and the folder removed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/render.h"
#include "runner/runner.h"

namespace bench {

class HeadlessGame {
  public:
    // Without the renderer a frame is the game's logic alone.
    explicit HeadlessGame(bool draw) : draw_(draw) {
        char tmpl[] = "/tmp/skybat-bench-XXXXXX";
        dir_ = mkdtemp(tmpl);
        sb::RunOptions o;
        o.headless = true;
        o.dataDir = dir_;
        o.clock = "2026-12-26T09:00:00";
        o.width = 540;
        o.height = 960;
        sb::log::SetQuiet(true);
        sb::OpenServices(o);
        if (!draw_) sb::render::Shutdown();
    }
    ~HeadlessGame() {
        sb::Engine::SetFrameStartHook({});
        sb::trace::SetObserver({});
        sb::CloseServices();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool draw() const { return draw_; }

  private:
    std::string dir_;
    bool draw_;
};

// Times every frame of whole matches: `step` plays one frame and says whether the match goes on,
// `restart` (not timed) starts the next match. Reports the slowest frame and the matches played.
template <class Step, class Restart>
void TimeMatchFrames(benchmark::State& state, Step step, Restart restart) {
    double slowest = 0;
    int matches = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bool on = step();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        slowest = std::max(slowest, ms);
        if (!on) {
            ++matches;
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["matches"] = matches;
}

}  // namespace bench
