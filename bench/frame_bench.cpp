// One casual-game frame at 540 x 960: 20 images of 32 x 32, 500 sprites each on its own
// quad-out move of 1 s (restarted a sixtieth of a second apart), 100 labels of 12 px whose text
// changes every frame. Headless drawing, logic only (the frame as a headless run without a
// screenshot plays it) and, with SKYBAT_BENCH_WINDOW=1 and a display, the windowed frame (drawn
// in software without a graphics device; SDL_RENDER_DRIVER=opengl measures GL there).
// Each figure carries the process's peak memory: run one benchmark per process
// (--benchmark_filter) to read it for that benchmark alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"

namespace {

constexpr int kImages = 20, kSprites = 500, kLabels = 100;

// The two versions of the frame.
struct Version {
    const char* name;
    int imagePx;       // each side of the image files (drawn at twice that)
    bool namedLabels;  // "Label i: n" rather than "n"
};
constexpr Version kPeers{"peers", 16, true}, kOurs{"ours", 32, false};
constexpr double kDt = 1.0 / 60.0;

bool Windowed() {
    const char* w = std::getenv("SKYBAT_BENCH_WINDOW");
    return w && std::string(w) == "1" && std::getenv("DISPLAY");
}

std::uint32_t Crc(const std::string& b) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : b) {
        c ^= ch;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void Put32(std::string& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out += char((v >> s) & 0xFF);
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    Put32(png, std::uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    Put32(png, Crc(body));
}

// A square RGBA PNG of a disc, its pixels in one stored (uncompressed) deflate block.
std::string DiscPng(int side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::string raw;
    const int c = side / 2, radius = side / 2 - 1;
    for (int y = 0; y < side; ++y) {
        raw += '\0';
        for (int x = 0; x < side; ++x) {
            bool in = (x - c) * (x - c) + (y - c) * (y - c) < radius * radius;
            raw += {char(r), char(g), char(b), char(in ? 255 : 0)};
        }
    }
    std::uint32_t a = 1, s = 0;
    for (unsigned char ch : raw) a = (a + ch) % 65521, s = (s + a) % 65521;
    std::string z = "\x78\x01\x01";
    z += char(raw.size() & 0xFF), z += char(raw.size() >> 8);
    z += char(~raw.size() & 0xFF), z += char((~raw.size() >> 8) & 0xFF);
    z += raw;
    Put32(z, (s << 16) | a);
    std::string ihdr;
    Put32(ihdr, std::uint32_t(side)), Put32(ihdr, std::uint32_t(side));
    ihdr += {8, 6, 0, 0, 0};  // 8 bits, RGBA
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

// The 20 images of each version in their own colours, written once as PNGs
// (sprites/bench/<px>/img<i>).
std::string WriteImages() {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("skybat_frame_bench_" + std::to_string(getpid()));
    for (int side : {kPeers.imagePx, kOurs.imagePx}) {
        fs::path dir = root / "sprites" / "bench" / std::to_string(side);
        fs::create_directories(dir);
        for (int i = 0; i < kImages; ++i)
            std::ofstream(dir / ("img" + std::to_string(i) + ".png"), std::ios::binary) << DiscPng(
                side, std::uint8_t(i * 53), std::uint8_t(i * 97), std::uint8_t(255 - i * 11));
    }
    return root.string();
}

std::vector<sb::Text*> labels;
int frameNo = 0;
const Version* built = nullptr;

void Setup(const Version& v) {
    if (built == &v) return;
    static bool once = false;
    if (!once) {
        once = true;
        sb::log::SetQuiet(true);
        sb::Engine::Reset();
        sb::RegisterRenderComponents();
        sb::RegisterUiComponents();
        sb::render::Init(!Windowed(), 540, 960);
        sb::paths::SetAssetRoots({WriteImages(), SKYBAT_ASSET_DIR});
    }
    built = &v;
    labels.clear();
    frameNo = 0;
    sb::World::NewEmptyScene("Bench");
    const std::string images = "bench/" + std::to_string(v.imagePx) + "/img";
    sb::World::CreateObject("Cam")->AddComponent<sb::Camera>();
    for (int i = 0; i < kSprites; ++i) {
        sb::GameObject* o = sb::World::CreateObject("S" + std::to_string(i));
        float x = float((i * 37) % 250 - 125), y = float((i * 53) % 460 - 230);
        o->transform().localPosition = {x, y, 0};
        o->AddComponent<sb::SpriteRenderer>()->SetSprite(images + std::to_string(i % kImages));
        // Each move starts a sixtieth of a second after the one before and then loops.
        sb::tween::LocalMove(o, {-x, -y, 0}, 1.0f)
            ->SetEase(sb::Ease::OutQuad)
            .SetDelay(float(i % 60) / 60.0f)
            .SetLoops(-1);
    }
    sb::GameObject* canvas = sb::World::CreateObject("Canvas");
    canvas->AddComponent<sb::Canvas>();
    canvas->AddComponent<sb::CanvasScaler>();
    for (int i = 0; i < kLabels; ++i) {
        sb::GameObject* o = sb::World::CreateObject("L" + std::to_string(i), canvas);
        auto* rt = o->AddComponent<sb::RectTransform>();
        if (v.namedLabels) {  // two columns of 50 lines
            rt->SetSizeDelta({120, 8});
            rt->SetAnchoredPosition({float((i % 2) * 130 - 65), float((i / 2) * 9 - 222)});
        } else {
            rt->SetSizeDelta({60, 10});
            rt->SetAnchoredPosition({float((i % 4) * 64 - 96), float((i / 4) * 18 - 225)});
        }
        auto* t = o->AddComponent<sb::Text>();
        t->SetFontSize(6);  // 12 px at the canvas scale of 2
        t->SetColor({1, 1, 1, 1});
        labels.push_back(t);
    }
}

void Step() {
    ++frameNo;
    for (size_t i = 0; i < labels.size(); ++i) {
        std::string n = std::to_string(frameNo * 7 + int(i) * 131);
        labels[i]->SetText(built->namedLabels ? "Label " + std::to_string(i) + ": " + n : n);
    }
    sb::Engine::Frame(kDt);
}

void Report(benchmark::State& state) {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_MiB"] = double(u.ru_maxrss) / 1024.0;
}

void Run(benchmark::State& state, const Version& v, bool draw) {
    Setup(v);
    sb::render::SetSkipUnseenFrames(!draw);
    for (int i = 0; i < 60; ++i) Step();  // rasterise, start every move
    for (auto _ : state) Step();
    sb::render::SetSkipUnseenFrames(false);
    Report(state);
}

struct RemoveImages {
    ~RemoveImages() {
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("skybat_frame_bench_" + std::to_string(getpid())));
    }
} removeImages;

// Drawn and logic only, for each version: BM_CasualFrameDrawn/peers and so on.
const bool registered = [] {
    for (const Version* v : {&kPeers, &kOurs}) {
        for (bool draw : {true, false}) {
            std::string name =
                std::string(draw ? "BM_CasualFrameDrawn/" : "BM_CasualFrameLogicOnly/") + v->name;
            benchmark::RegisterBenchmark(name.c_str(), [v, draw](benchmark::State& state) {
                state.SetLabel(std::string(v->name) + (draw && Windowed() ? ", window" : ""));
                Run(state, *v, draw);
            })->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
