// The bat selection on screen: one frame of the engine and the drawing with the selection and the
// window canvas up, and the in-place redraw of the thirteen tiles that a run does after its
// extra-hit-points advertisement.
#include <benchmark/benchmark.h>

#include <vector>

#include "game_components.h"
#include "match_ui/bat_select_controller.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_components.h"

namespace {

const std::vector<int> kLevels = {10, 9, 3, 0, 1, 0, 5, 0, 0, 2, 0, 0, 7};
const std::vector<int> kEvo = {2, 2, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0};
const std::vector<int> kHp = {120, 0, 40, 0, 55, 0, 0, 0, 0, 80, 0, 0, 12};
const std::vector<int> kMaxHp = {200, 180, 90, 0, 60, 0, 100, 0, 0, 100, 0, 0, 150};

game::BatSelectController* Build() {
    static bool init = false;
    if (!init) {
        init = true;
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::Engine::RegisterCoreComponents();
        sb::RegisterRenderComponents();
        sb::RegisterUiComponents();
        game::RegisterComponents();
        sb::render::Init(true, 540, 960);
    }
    sb::World::NewEmptyScene("Bench");
    sb::World::CreateObject("Cam")->AddComponent<sb::Camera>();
    sb::GameObject* sel = sb::World::Instantiate("match_ui/bat_select");
    sb::World::Instantiate("match_ui/window_game");
    sb::Engine::Frame(1.0 / 60.0);
    auto* c = sel->GetComponent<game::BatSelectController>();
    c->InitNormalMode(kLevels, kEvo, kEvo, 2, 0);
    for (int i = 0; i < 90; ++i) sb::Engine::Frame(1.0 / 60.0);  // slid in
    return c;
}

void BM_BatSelectFrame(benchmark::State& state) {
    Build();
    sb::render::DrawFrame();  // the first frame rasterises; later frames reuse the caches
    for (auto _ : state) {
        sb::Engine::Frame(1.0 / 60.0);
        sb::render::DrawFrame();
    }
    sb::World::NewEmptyScene("Empty");
}
BENCHMARK(BM_BatSelectFrame)->Unit(benchmark::kMillisecond);

void BM_BatSelectRunRedraw(benchmark::State& state) {
    game::BatSelectController* c = Build();
    for (auto _ : state)
        c->InitRevengeMode(kLevels, kEvo, kEvo, kHp, kMaxHp, 1, 0, true, false, false, false, true,
                           false);
    sb::World::NewEmptyScene("Empty");
}
BENCHMARK(BM_BatSelectRunRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
