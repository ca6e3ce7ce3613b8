#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/fixture_components.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "runner/runner.h"

namespace {

// The HUD's fixture scene played as a player would: the pause button pressed twice in a row,
// the back key, the button again, and Next on the mission panel.
TEST(HudFixtureRun, PausesOncePerPressAndTheSceneRunsClean) {
    sb::log::SetQuiet(true);
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("skybat_hud_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    const std::string pause = "click MatchCanvas/SafeArea/ButtonPause\n";
    std::ofstream(dir / "in.txt") << "120 " << pause << "123 " << pause << "200 back\n"
                                  << "260 " << pause << "990 click "
                                  << "MatchCanvas/ResultMissionNormal/ButtonNext\n";
    sb::RunOptions o;
    o.headless = true;
    o.frames = 1050;
    o.scene = "fixtures/match_hud";
    o.clock = "2026-12-26T09:00:00";
    o.dataDir = (dir / "data").string();
    o.input = (dir / "in.txt").string();
    o.trace = (dir / "trace.jsonl").string();
    o.screenshots = {{250, (dir / "normal.png").string()},
                     {440, (dir / "run.png").string()},
                     {700, (dir / "parallel.png").string()}};
    ASSERT_EQ(sb::Run(o, [] { game::RegisterFixtureComponents(); }), 0);

    std::ifstream in(dir / "trace.jsonl");
    std::string line;
    std::vector<std::string> errors, pausedBy;
    int playBallEnds = 0, missionDone = 0;
    long long missionAt = 0;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        if (j["event"] == "error") errors.push_back(line);
        if (j["event"] == "hud_pause") pausedBy.push_back(j["by"]);
        if (j["event"] == "hud_play_ball_end") ++playBallEnds;
        if (j["event"] == "hud_mission_done") {
            ++missionDone;
            missionAt = j["frame"];
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(pausedBy, (std::vector<std::string>{"button", "back", "button"}));
    EXPECT_EQ(playBallEnds, 1);
    EXPECT_EQ(missionDone, 1);
    EXPECT_GT(missionAt, 990);
    for (const char* shot : {"normal.png", "run.png", "parallel.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
    fs::remove_all(dir);
}

}  // namespace
