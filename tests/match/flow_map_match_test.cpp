#include <string>
#include <utility>
#include <vector>

#include "match_fixture.h"

namespace game::test {
namespace {

// The program from its title, as a later launch plays it.
class FlowTest : public MatchRunTest {
  protected:
    Trace RunFromTitle(int frames, const std::string& script,
                       const std::vector<std::pair<std::int64_t, std::string>>& shots) {
        sb::RunOptions o = Options(frames, script);
        o.clock = kRunClock;
        o.width = 270;
        o.height = 480;
        for (const auto& [f, name] : shots) o.screenshots.push_back({f, (dir / name).string()});
        EXPECT_EQ(Play(o), 0);
        return trace;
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

// A lost match's tip leads to the bat screen; the footer there slides in with every tab in its
// own place, so the locked gym tab does nothing and the bats tab opens the bat screen.
TEST_F(FlowTest, ATipToTheBatsArrivesWithTheFooterTabsInTheirPlaces) {
    Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"numShowTutorialMap", 2}},
         {{"stageList", "0,9,9,9,9,9,9,9,9,9,9,9"}});
    const std::string footer = "UiHud/SafeArea/Fotter/";
    // Footer tabs sit 28 units above the bottom: the gym's in the middle, the bats' to its left.
    Trace t = Run(4300,
                  "120 click ButtonPlayBall\n"
                  "on match_end +700 tap 215 403\n"  // the tip's Bats button
                  "on scene name=MapScene +60 click " +
                      footer +
                      "ButtonBattle\n"
                      "on scene name=MapScene +160 tap 135 452\n"
                      "on scene name=MapScene +260 tap 81 452\n",
                  "", {{4250, (dir / "tip_bats.png").string()}});
    const int map = FrameOf(t, "scene", {{"name", "MapScene"}});
    ASSERT_GT(map, FrameOf(t, "match_end"));
    std::vector<std::pair<int, std::string>> screens;
    for (const auto& l : All(t, "home_screen")) screens.push_back({l["frame"], l["screen"]});
    const std::vector<std::pair<int, std::string>> expected = {
        {map + 1, "weapon"}, {map + 60 + 18, "map"}, {map + 260 + 18, "weapon"}};
    EXPECT_EQ(screens, expected);
    for (const auto& l : All(t, "error")) ADD_FAILURE() << l.dump();
}

}  // namespace
}  // namespace game::test
