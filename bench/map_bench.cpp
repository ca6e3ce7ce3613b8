// The map screen's frame while the map glides from node to node: the whole frame and the
// drawing alone, with the software renderer at 540 x 960.
#include <benchmark/benchmark.h>

#include "audio/sound_manager.h"
#include "game_components.h"
#include "home/screens/map_scroll_controller.h"
#include "home/screens/map_stage_controller.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/system/clock.h"
#include "platform/ui/ui_components.h"
#include "state/game_manager.h"

namespace {

// Opens the map scene once and times it while taps send it between two nodes. OpenMap boots the
// services, the managers and the saved record, then keeps the controller in a static, so both
// benchmarks share one live scene and the later one starts wherever the earlier one left the map.
// Step drives both loops; one times it whole, the other times only a separate draw after it. The
// saved values must be set before SaveDataLoad, and the managers must exist before the map scene
// loads.
game::MapScrollController* OpenMap() {
    static game::MapScrollController* map = nullptr;
    if (map) return map;
    sb::log::SetQuiet(true);
    sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    sb::Engine::RegisterCoreComponents();
    sb::RegisterRenderComponents();
    sb::RegisterUiComponents();
    game::RegisterComponents();
    sb::audio::Init(true);
    sb::render::Init(true, 540, 960);
    sb::Prefs::OpenInMemory();
    sb::Prefs::SetString("stageList", "1,1,1,1,1,1,1,1,1,1,1,0");
    sb::Prefs::SetString("stageRevenge3List", "0,0,0");
    // A fixed starting time keeps whatever reads this clock the same from run to run.
    sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 26, 9, 0, 0}));
    sb::World::NewEmptyScene("Boot");
    sb::World::CreateObject("GameManager")->AddComponent<game::GameManager>();
    sb::World::CreateObject("SoundManager")->AddComponent<game::SoundManager>();
    // Runs one frame more than the asset latency before the record is loaded.
    for (int i = 0; i < sb::Assets::kLatencyFrames + 1; ++i) sb::Engine::Frame(1.0 / 60);
    game::GameManager::Instance()->SaveDataLoad();
    sb::World::LoadSceneNow("MapScene");
    for (int i = 0; i < 10; ++i) sb::Engine::Frame(1.0 / 60);  // the first frames rasterise
    map = sb::World::FindObjectOfType<game::MapScrollController>();
    return map;
}

// Taps the far node every 45 frames, so the map is always gliding.
void Step(game::MapScrollController* map, int& frame) {
    if (frame++ % 45 == 0) {
        // The frame count is already incremented here, yet the quotient still counts the taps: 1 /
        // 45 = 0 picks node 0, 46 / 45 = 1 picks node 9, 91 / 45 = 2 picks node 0 again. The list
        // therefore needs at least ten entries.
        auto* node = map->stageList[(frame / 45) % 2 ? 9 : 0];
        node->OnPointerClick({});
    }
    // Runs after the tap, so the same frame already plays its effect.
    sb::Engine::Frame(1.0 / 60);
}

// A whole frame: input, logic, value animations and drawing.
void BM_MapFrameWhileScrolling(benchmark::State& state) {
    auto* map = OpenMap();
    int frame = 0;
    for (auto _ : state) Step(map, frame);
}
BENCHMARK(BM_MapFrameWhileScrolling)->Unit(benchmark::kMillisecond);

void BM_MapDrawingWhileScrolling(benchmark::State& state) {
    auto* map = OpenMap();
    int frame = 0;
    for (auto _ : state) {
        // The step is untimed but still needed: without it each pass would draw the same unmoved
        // map.
        state.PauseTiming();
        Step(map, frame);
        state.ResumeTiming();
        sb::render::DrawFrame();
    }
}
BENCHMARK(BM_MapDrawingWhileScrolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
