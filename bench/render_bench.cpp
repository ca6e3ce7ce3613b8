// Drawing cost of a busy frame with the software renderer, and the start-up rasterising of the
// sprite set.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/log.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"

namespace {

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    sb::log::SetQuiet(true);
    sb::RegisterRenderComponents();
    sb::RegisterUiComponents();
    sb::render::Init(true, 540, 960);
}

// 500 world sprites and 100 labels over the screen; a few sprites turned unless `upright`.
void BuildBusyScene(bool upright = false) {
    sb::World::NewEmptyScene("Bench");
    sb::World::CreateObject("Cam")->AddComponent<sb::Camera>();
    const char* sprites[] = {"fixtures/ufo", "fixtures/ball", "ui/scroll_item", "ui/slider_handle"};
    for (int i = 0; i < 500; ++i) {
        sb::GameObject* o = sb::World::CreateObject("S" + std::to_string(i));
        o->transform().localPosition = {float((i * 37) % 270 - 135), float((i * 53) % 480 - 240),
                                        0};
        if (!upright && i % 10 == 0)
            o->transform().localRotation = float(i % 7) * 5;  // a few turned
        auto* sr = o->AddComponent<sb::SpriteRenderer>();
        sr->SetSprite(sprites[i % 4]);
        sr->SetSortingOrder(i % 3);
    }
    sb::GameObject* canvas = sb::World::CreateObject("Canvas");
    canvas->AddComponent<sb::Canvas>();
    canvas->AddComponent<sb::CanvasScaler>();
    for (int i = 0; i < 100; ++i) {
        sb::GameObject* o = sb::World::CreateObject("L" + std::to_string(i), canvas);
        auto* rt = o->AddComponent<sb::RectTransform>();
        rt->SetSizeDelta({120, 20});
        rt->SetAnchoredPosition({float((i % 2) * 130 - 65), float((i / 2) * 9 - 225)});
        auto* t = o->AddComponent<sb::Text>();
        t->SetText("Score " + std::to_string(i * 1234));
        t->SetOutline(i % 2 == 0);
        t->SetColor({1, 1, 1, 1});
    }
}

void BM_Frame500Sprites100Labels(benchmark::State& state) {
    Setup();
    BuildBusyScene();
    sb::render::DrawFrame();  // first frame rasterises; later frames reuse the caches
    for (auto _ : state) sb::render::DrawFrame();
    sb::World::NewEmptyScene("Empty");
}
BENCHMARK(BM_Frame500Sprites100Labels)->Unit(benchmark::kMillisecond);

// The same frame with no sprite turned: only copies at the rasterised size.
void BM_Frame500UprightSprites100Labels(benchmark::State& state) {
    Setup();
    BuildBusyScene(true);
    sb::render::DrawFrame();
    for (auto _ : state) sb::render::DrawFrame();
    sb::World::NewEmptyScene("Empty");
}
BENCHMARK(BM_Frame500UprightSprites100Labels)->Unit(benchmark::kMillisecond);

void BM_RasteriseSpriteSet(benchmark::State& state) {
    Setup();
    auto all = sb::SpriteCache::ListAddresses();
    for (auto _ : state) {
        sb::SpriteCache::Clear();
        benchmark::DoNotOptimize(sb::SpriteCache::Preload(all));
    }
    state.counters["sprites"] = double(all.size());
}
BENCHMARK(BM_RasteriseSpriteSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
