// The part of a start-up that is the game's own work, in-process and headless: services,
// content, the title scene and its first drawn frame; and the title's pictures rasterised in
// line or by the prefetch workers. A window adds SDL's video, window and renderer set-up on top
// (scripts/startup.sh times that whole path).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/render.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_prefetch.h"
#include "platform/scene/world.h"
#include "runner/runner.h"

namespace {

sb::RunOptions Options(const std::filesystem::path& data) {
    sb::RunOptions o;
    o.headless = true;
    o.clock = "2026-12-26T09:00:00";
    o.dataDir = data.string();
    return o;
}

std::filesystem::path Scratch() {
    auto dir = std::filesystem::temp_directory_path() / "skybat_startup_bench";
    std::filesystem::remove_all(dir);
    return dir;
}

// Arg 0: a first launch (a fresh data folder each time); 1: a later launch.
void BM_TitleToFirstDrawnFrame(benchmark::State& state) {
    sb::log::SetQuiet(true);
    auto dir = Scratch();
    for (auto _ : state) {
        if (state.range(0) == 0) std::filesystem::remove_all(dir);
        sb::SpriteCache::Clear();
        if (!sb::OpenServices(Options(dir))) state.SkipWithError("services did not open");
        sb::World::LoadSceneNow("TitleScene");
        sb::render::DrawFrame();
        // Closing waits for the clips and tables the scene asked for: not part of the frame.
        state.PauseTiming();
        sb::CloseServices();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TitleToFirstDrawnFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg 0: rasterised one after another by the cache; 1: by the prefetch workers first.
void BM_TitlePictures(benchmark::State& state) {
    sb::log::SetQuiet(true);
    sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    sb::render::Init(true, 540, 960);
    std::string scene;
    sb::paths::ReadText("scenes/TitleScene.json", scene);
    const auto addresses = sb::SpritePrefetch::AddressesIn(scene);
    for (auto _ : state) {
        sb::SpriteCache::Clear();
        if (state.range(0) == 1) sb::SpritePrefetch::StartAddresses(addresses, 2);
        for (const auto& a : addresses) benchmark::DoNotOptimize(sb::SpriteCache::Get(a));
        sb::SpritePrefetch::Stop();
    }
    state.counters["pictures"] = static_cast<double>(addresses.size());
}
BENCHMARK(BM_TitlePictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
