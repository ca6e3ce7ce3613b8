#include <string>

#include "match_fixture.h"

namespace game::test {
namespace {

// The program from its title, as a later launch plays it.
class FlowTest : public MatchRunTest {
  protected:
    Trace RunFromTitle(int frames, const std::string& script,
                       const std::vector<std::pair<std::int64_t, std::string>>& shots) {
        sb::RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.clock = "2026-12-26T09:00:00";
        o.dataDir = (dir / "data").string();
        o.trace = (dir / "trace.jsonl").string();
        o.width = 270;
        o.height = 480;
        for (const auto& [f, name] : shots) o.screenshots.push_back({f, (dir / name).string()});
        o.input = (dir / "input.txt").string();
        std::ofstream(o.input) << script;
        EXPECT_EQ(sb::Run(o), 0);
        Trace t;
        std::ifstream in(o.trace);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) t.push_back(nlohmann::json::parse(line));
        return t;
    }
};

TEST_F(FlowTest, WonMatchFromTheMapReturnsHome) {
    Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"coin", 500}, {"stamina", 5}});
    Trace t = RunFromTitle(
        4700,
        "on scene name=MapScene +60 click Canvas/MapUi/StageDetail/ButtonPlayBall\n"
        "on scene name=GameScene +120 click ButtonPlayBall\n"
        "on anim method=TimingBest1 +0 tap 135 400\n"
        "on match_end +900 tap 135 325\n"
        "on match_end +1300 tap 135 307\n",
        {{4100, (dir / "a_result.png").string()}, {4650, (dir / "a_home.png").string()}});
    const int game = FrameOf(t, "scene", {{"name", "GameScene"}});
    ASSERT_GT(game, FrameOf(t, "scene", {{"name", "MapScene"}}));
    ASSERT_EQ(All(t, "match_end").size(), 1u);
    EXPECT_EQ(All(t, "match_end")[0]["result"], "win");
    // Home leads back to the map.
    EXPECT_GT(FrameOf(t, "scene", {{"name", "MapScene"}}), 0);
    EXPECT_EQ(All(t, "scene", {{"name", "MapScene"}}).size(), 2u);
    for (const auto& l : All(t, "error")) ADD_FAILURE() << l.dump();
}

}  // namespace
}  // namespace game::test
