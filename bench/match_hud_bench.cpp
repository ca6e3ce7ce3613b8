// The match HUD's cost: one ball's displays (judgement, sign, combo slide, gauge drains and the
// special gauge) played over their frames, and the drawing of a frame with the full HUD.
#include <benchmark/benchmark.h>

#include "game_components.h"
#include "match_ui/ui_controller.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_components.h"

namespace {

// Measures the match HUD on its own, with no actors in the scene. BuildHud resets the engine,
// instantiates the canvas, runs one frame and only then initialises the controller with fixed
// match values. One benchmark feeds it a ball's worth of changes and plays them over several
// frames; the other sets up a full display and times repeated drawing of that state.
game::UiController* BuildHud() {
    static bool once = false;
    if (!once) {
        once = true;
        sb::log::SetQuiet(true);
        sb::render::Init(true, 540, 960);
    }
    sb::Engine::Reset();
    sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR});
    sb::Engine::RegisterCoreComponents();
    sb::RegisterRenderComponents();
    sb::RegisterUiComponents();
    game::RegisterComponents();
    sb::World::NewEmptyScene("Bench");
    sb::World::CreateObject("Cam")->AddComponent<sb::Camera>();
    sb::GameObject* canvas = sb::World::Instantiate("match_ui/hud_canvas");
    sb::Engine::Frame(1.0 / 60.0);
    auto* ui = canvas->GetComponent<game::UiController>();
    ui->Init(50000, 3000, 3, 0, 5, false, true, true);
    ui->ShowPauseButton();
    ui->SetBallNum(12);
    return ui;
}

void BM_HudOneBall(benchmark::State& state) {
    game::UiController* ui = BuildHud();
    // These match the first two values BuildHud passes to Init, so the first drain starts from the
    // full gauges.
    float enemy = 50000, bat = 3000;
    int combo = 0;
    for (auto _ : state) {
        ui->ShowJudge("g", combo % 2 == 0);
        // Takes the new value, the old one and the difference: 49900, 50000 and 100 on the first
        // pass. The running totals drop only after both gauges are set.
        ui->SetEnemyHpGauge(enemy - 100, enemy, 100, true);
        ui->SetBatHpGauge(bat - 7, bat, 7, true);
        ui->ShowCombo(++combo % 1000);
        // Uses the combo already raised above, so the gauge goes 0.1, 0.2 up to 0.9 and then back
        // to 0.
        ui->SetSpGauge((combo % 10) / 10.0f, true);
        enemy -= 100;
        bat -= 7;
        // Twelve frames are 0.2 s of play, so one iteration covers the five calls and all twelve
        // frames.
        for (int f = 0; f < 12; ++f) sb::Engine::Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HudOneBall)->Unit(benchmark::kMicrosecond);

void BM_HudDrawFrame(benchmark::State& state) {
    game::UiController* ui = BuildHud();
    ui->ShowJudge("p", false);
    ui->ShowCombo(111);
    ui->SetSpGauge(1, true);
    // Plays the displays on for 0.2 s first, since the timed loop draws without advancing the
    // engine.
    for (int f = 0; f < 12; ++f) sb::Engine::Frame(1.0 / 60.0);
    sb::render::DrawFrame();  // the first frame rasterises; later frames reuse the caches
    for (auto _ : state) sb::render::DrawFrame();
}
BENCHMARK(BM_HudDrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
