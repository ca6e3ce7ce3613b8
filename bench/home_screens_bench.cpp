#include <benchmark/benchmark.h>

#include <string>

#include "game_components.h"
#include "home/screens/gym_ui_controller.h"
#include "home/screens/weapon_detail_controller.h"
#include "platform/anim/clip.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render_components.h"
#include "platform/scene/world.h"
#include "platform/system/clock.h"
#include "platform/ui/ui_components.h"
#include "state/game_manager.h"

namespace {

// One home screen template under a reference canvas, with the shipped tables and a loaded
// record, stepped by the engine's frame (no drawing).
class Screen {
  public:
    Screen(const std::string& templ, const std::string& root) {
        sb::Engine::Reset();
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR});
        sb::clips::ClearCache();
        sb::Engine::RegisterCoreComponents();
        sb::RegisterRenderComponents();
        sb::RegisterUiComponents();
        game::RegisterComponents();
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 26, 9, 0, 0}));
        game::GameManager::SetTextSource([](const std::string& address, auto done) {
            std::string text;
            bool ok = sb::paths::ReadText(address, text);
            done(ok, text);
        });
        const std::string scene =
            R"({"objects":[{"name":"GameManager","components":[{"type":"GameManager"}]},)"
            R"({"name":"Canvas","components":[{"type":"Canvas"},)"
            R"({"type":"CanvasScaler","referenceResolution":[270,480]}],"children":[)"
            R"({"name":")" +
            root + R"(","template":")" + templ + R"("}]}]})";
        sb::World::LoadSceneFromText("Bench", scene, nullptr);
        gm = game::GameManager::Instance();
        gm->LoadMasterData();
        sb::Prefs::SetInt("isGymNew", 1);
        sb::Prefs::SetInt("coin", 50000);
        sb::Prefs::SetInt("sweat", 50000);
        sb::Prefs::SetInt("gymLvGym", 37);
        gm->SaveDataLoad();
        object = sb::World::ActiveScene()->Find("Canvas/" + root);
    }
    ~Screen() {
        sb::Engine::Reset();
        game::GameManager::SetTextSource(nullptr);
    }
    game::GameManager* gm = nullptr;
    sb::GameObject* object = nullptr;
};

// A full draw of the bat detail, as each tile press asks for: name, level, four stat rows of
// thirteen gauges, the action area and the fades.
void BM_BatDetailFullDraw(benchmark::State& state) {
    Screen s("home/weapon", "WeaponUi");
    auto* detail = s.object->Find("WeaponDetail")->GetComponent<game::WeaponDetailController>();
    int bat = 0;
    for (auto _ : state) {
        bat = bat % 13 + 1;
        detail->SetBatDetail(bat, bat % 11, 20000, bat % 3, bat % 2);
        sb::Engine::Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_BatDetailFullDraw)->Unit(benchmark::kMicrosecond);

// The gym shown after its introduction: the counters save, the countdown follows the record.
void BM_GymFrame(benchmark::State& state) {
    Screen s("home/gym", "GymUi");
    auto* gym = s.object->GetComponent<game::GymUiController>();
    gym->Init(*s.gm->gameData);
    for (auto _ : state) sb::Engine::Frame(1.0 / 60.0);
}
BENCHMARK(BM_GymFrame)->Unit(benchmark::kMicrosecond);

// A redraw of the whole gym, as each production and level-up asks for.
void BM_GymRedraw(benchmark::State& state) {
    Screen s("home/gym", "GymUi");
    auto* gym = s.object->GetComponent<game::GymUiController>();
    gym->Init(*s.gm->gameData);
    for (auto _ : state) gym->SetGym(*s.gm->gameData);
}
BENCHMARK(BM_GymRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
