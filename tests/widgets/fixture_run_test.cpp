#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/fixture_components.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "runner/runner.h"

namespace {

// The widgets' fixture scene as a player's run: the stamina counter credits an absence in the
// background, and nothing in the scene logs a failure.
TEST(WidgetFixtureRun, StaminaCreditsTheAbsenceAndTheSceneRunsClean) {
    sb::log::SetQuiet(true);
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("skybat_widgets_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    std::ofstream(dir / "in.txt") << "40 pause\n41 clock +1000\n42 resume\n60 click "
                                     "Canvas/Toggle/ToggleOn\n70 click Canvas/Fukidashi/ButtonAd\n";
    sb::RunOptions o;
    o.headless = true;
    o.frames = 120;
    o.scene = "fixtures/shared_widgets";
    o.clock = "2026-12-26T09:00:00";
    o.dataDir = (dir / "data").string();
    o.input = (dir / "in.txt").string();
    o.trace = (dir / "trace.jsonl").string();
    o.screenshots = {{100, (dir / "shot.png").string()}};
    ASSERT_EQ(sb::Run(o, [] { game::RegisterFixtureComponents(); }), 0);

    std::ifstream in(dir / "trace.jsonl");
    std::string line;
    std::vector<std::pair<long long, int>> stamina;  // frame, value
    std::vector<std::string> errors;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        if (j["event"] == "error") errors.push_back(line);
        if (j["event"] == "pref" && j["key"] == "stamina")
            stamina.emplace_back(j["frame"].get<long long>(), j["value"].get<int>());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_FALSE(stamina.empty());
    EXPECT_EQ(stamina.front().second, 3);
    // 1000 s away: one whole period and a remainder smaller than the countdown.
    EXPECT_EQ(stamina.back().first, 42);
    EXPECT_EQ(stamina.back().second, 4);
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
    fs::remove_all(dir);
}

}  // namespace
