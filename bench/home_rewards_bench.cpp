// The reward windows' cost: opening the mission window on the normal table's 24 rows (built,
// started and laid out in one frame), and drawing the seven-day calendar again.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game_components.h"
#include "home/screens/window_daily_reward.h"
#include "home/screens/window_mission_controller.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_components.h"
#include "state/game_manager.h"

namespace {

// Measures two reward windows, each built from its template in a fresh scene. Build resets the
// engine, registers the components again and runs one frame on the new window, so that first frame
// stays outside the timed loops. The mission benchmark then times a refill plus a frame, while the
// calendar benchmark times its Show call alone. A window belongs to the scene of the latest Build,
// so a pointer from an earlier call must not be kept.
sb::GameObject* Build(const char* templateName) {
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
    sb::GameObject* w = sb::World::Instantiate(templateName);
    sb::Engine::Frame(1.0 / 60.0);
    return w;
}

void BM_MissionWindowOpen(benchmark::State& state) {
    auto* w = Build("home/mission_window")->GetComponent<game::WindowMissionController>();
    std::vector<game::MissionMasterData> rows(24);
    std::vector<int> states(24);
    for (int i = 0; i < 24; ++i) {
        // Mixes the rows: every third one is stamina with state 0, the others coin with state 1 or
        // 2. For i = 4 the values are 35, coin, 5000 and state 1.
        rows[i].SetMissionMasterData(3 + 8 * i, i % 3 ? "coin" : "stamina", 1000 * (i + 1));
        states[i] = i % 3;
    }
    for (auto _ : state) {
        w->SetMissionWindow(42, states, rows);
        sb::Engine::Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MissionWindowOpen)->Unit(benchmark::kMicrosecond);

void BM_DailyCalendarShow(benchmark::State& state) {
    auto* w = Build("home/daily_window")->GetComponent<game::WindowDailyReward>();
    auto* gm = sb::World::CreateObject("GameManager")->AddComponent<game::GameManager>();
    // Filled by hand because no save is loaded here, and done before the first Show.
    gm->gameData = std::make_unique<game::GameData>();
    int day = 0;
    for (auto _ : state) {
        // Days run 1 to 7 while the flag flips on each pass. As 7 is odd, day 1 comes with true on
        // pass 0 and false on pass 7, so 14 passes cover every pair.
        w->Show(day % 7 + 1, day % 2 == 0);
        ++day;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DailyCalendarShow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
