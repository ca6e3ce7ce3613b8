// One match frame with every actor live: background, UFO, pitcher, thrown ball, batter, hit
// ball and a damage number, at 540 x 960 with software drawing.
#include <benchmark/benchmark.h>

#include "match/background_controller.h"
#include "match/batter_manager.h"
#include "match/damage_num_manager.h"
#include "match/enemy_ball_manager.h"
#include "match/hit_ball_manager.h"
#include "match/match_components.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_components.h"

namespace {

template <class T>
T* Holder(const char* name) {
    sb::GameObject* o = sb::World::Instantiate(std::string("match/") + name);
    return o ? o->GetComponent<T>() : nullptr;
}

// Throws, hits and shows damage again whenever the one before has finished, so every actor
// stays on the screen.
class KeepPlaying : public sb::Component {
  public:
    game::EnemyBallManager* balls = nullptr;
    game::HitBallManager* hits = nullptr;
    game::DamageNumManager* damage = nullptr;
    void Update() override {
        if (!balls->ball) balls->ThrowBall("EnemyBall6_5");
        if (!hits->ball) hits->HitBall("p");
        if (!damage->UfoDamageNum) damage->ShowUfoDamage("p", 12345);
    }
};

void BuildMatch() {
    sb::Engine::Reset();
    sb::log::SetQuiet(true);
    sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    sb::Engine::RegisterCoreComponents();
    sb::RegisterRenderComponents();
    sb::RegisterUiComponents();
    game::RegisterMatchComponents();
    sb::World::NewEmptyScene("Bench");
    sb::GameObject* cam = sb::World::CreateObject("Main Camera");
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<sb::Camera>();
    Holder<game::BackgroundController>("background")->SetBg(6);
    auto* ufo = Holder<game::UfoManager>("ufo_manager");
    ufo->SetUfo(6);
    ufo->Idle();
    auto* pitcher = Holder<game::PitcherManager>("pitcher_manager");
    pitcher->SetPitcher(6);
    pitcher->ShowPitcher();
    pitcher->Idle();
    auto* batter = Holder<game::BatterManager>("batter_manager");
    batter->SetBatter(0, 5);
    batter->Ready();
    auto* keep = sb::World::CreateObject("Keep")->AddComponent<KeepPlaying>();
    keep->balls = Holder<game::EnemyBallManager>("enemy_ball_manager");
    keep->balls->SetBall(6, 2);
    keep->hits = Holder<game::HitBallManager>("hit_ball_manager");
    keep->hits->SetBall(5, false);
    keep->damage = Holder<game::DamageNumManager>("damage_num_manager");
    for (int i = 0; i < 10; ++i) sb::Engine::Frame(1.0 / 60.0);
}

// The match's logic alone: hooks, routines, tweens and the animators of every actor.
void BM_MatchFrameLogic(benchmark::State& state) {
    BuildMatch();
    for (auto _ : state) sb::Engine::Frame(1.0 / 60.0);
    sb::Engine::Reset();
}
BENCHMARK(BM_MatchFrameLogic)->Unit(benchmark::kMicrosecond);

// The same frame drawn headless at 540 x 960.
void BM_MatchFrameDrawn(benchmark::State& state) {
    BuildMatch();
    sb::render::Init(true, 540, 960);  // after the engine reset, which drops the renderer
    sb::render::DrawFrame();           // the first frame rasterises the sprites
    for (auto _ : state) sb::Engine::Frame(1.0 / 60.0);
    sb::Engine::Reset();
    sb::render::Shutdown();
}
BENCHMARK(BM_MatchFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
