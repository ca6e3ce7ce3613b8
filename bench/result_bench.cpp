// One frame of the result screen's logic (no drawing) while its boards count: the normal strip
// and coins, the challenge panel's chain of counters and boards, the parallel counters.
#include <benchmark/benchmark.h>

#include <string>

#include "fixtures/match_ui/result_fixture.h"
#include "game_components.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render_components.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_components.h"

namespace {

// Returns false when the scene did not load.
bool LoadResult(const std::string& scene) {
    sb::Engine::Reset();
    sb::Engine::RegisterCoreComponents();
    sb::RegisterRenderComponents();
    sb::RegisterUiComponents();
    sb::audio::RegisterComponents();
    game::RegisterComponents();
    sb::registry::Register<game::ResultFixture>();
    if (!sb::World::LoadSceneNow(scene)) return false;
    // Saved state and master tables in, the result started.
    for (int i = 0; i < 40; ++i) sb::Engine::Frame(1.0 / 60.0);
    sb::GameObject* score = sb::World::Find("MatchCanvas");
    return score && score->FindDeep("ResultScore");
}

void BM_ResultFrame(benchmark::State& state, const char* scene) {
    sb::log::SetQuiet(true);
    sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    sb::Prefs::OpenInMemory();
    if (!LoadResult(scene)) {
        state.SkipWithError("the result scene did not load");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        sb::Engine::Frame(1.0 / 60.0);
        // Start over once the panel has finished counting, so every frame measured animates.
        if (++frame == 500) {
            state.PauseTiming();
            LoadResult(scene);
            frame = 0;
            state.ResumeTiming();
        }
    }
    sb::Engine::Reset();
}

BENCHMARK_CAPTURE(BM_ResultFrame, normal, "fixtures/result_normal_win");
BENCHMARK_CAPTURE(BM_ResultFrame, challenge, "fixtures/result_challenge");
BENCHMARK_CAPTURE(BM_ResultFrame, parallel, "fixtures/result_parallel");

}  // namespace

BENCHMARK_MAIN();
