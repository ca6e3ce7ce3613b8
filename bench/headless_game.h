#pragma once
// The game's services headless at the reference size on a scratch data folder, as the match
// benchmarks play them; on destruction the frame hook and trace observer are cleared, the
// services closed and the folder removed.
#include <stdlib.h>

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

}  // namespace bench
