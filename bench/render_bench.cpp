// Drawing cost of a busy frame with the software renderer, and the start-up rasterising of the
// sprite set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/camera.h"
#include "platform/render/pixel_blend.h"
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

// The pixel work alone of the synthetic frame's sprites: a cleared 540 x 960 screen and 500
// discs of 32 px (soft rims, opaque middles, as 16 px ones stretched) spread over it, with their
// covers.
void BM_BlendSpriteDiscs(benchmark::State& state) {
    const int w = 540, h = 960;
    std::vector<std::uint32_t> big(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int r2 = (2 * x - 31) * (2 * x - 31) + (2 * y - 31) * (2 * y - 31);  // 4 x distance²
            std::uint32_t a = r2 < 24 * 24 ? 0xFF : r2 < 30 * 30 ? 0x80 : 0;
            big[y * 32 + x] = (a << 24) | 0x3561F5u;
        }
    std::vector<sb::RowCover> cover = sb::CoverOf({big.data(), 32, 32, 32});
    std::vector<std::uint32_t> screen(std::size_t(w) * h);
    for (auto _ : state) {
        std::fill(screen.begin(), screen.end(), 0x00203040u);
        for (int i = 0; i < 500; ++i) {
            int x = w / 2 + ((i * 37) % 250 - 125) * 2 - 16,
                y = h / 2 + ((i * 53) % 460 - 230) * 2 - 16;
            sb::BlendOver({screen.data(), w, h, w}, {big.data(), 32, 32, 32}, x, y, {0, 0, w, h},
                          {}, sb::BlendKind::Shifted, cover.data());
        }
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_BlendSpriteDiscs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
