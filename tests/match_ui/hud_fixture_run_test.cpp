/*
 * Plays a fixture scene headless from a script of timed inputs, then judges the run by its exit
 * code, the events in its trace and the screenshots it wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/fixture_components.h"
#include "common/headless_run.h"

namespace game::test {
namespace {

class HudFixtureRun : public HeadlessRun {
  protected:
    HudFixtureRun() : HeadlessRun("hud") {}
};

// The HUD's fixture scene played as a player would: the pause button pressed twice in a row,
// the back key, the button again, and Next on the mission panel.
TEST_F(HudFixtureRun, PausesOncePerPressAndTheSceneRunsClean) {
    namespace fs = std::filesystem;
    // Carries no frame number, because each script line starts with the frame at which its input
    // happens and the same click is used at 120, 123 and 260.
    const std::string pause = "click MatchCanvas/SafeArea/ButtonPause\n";
    sb::RunOptions o =
        Options(1050, "120 " + pause + "123 " + pause + "200 back\n" + "260 " + pause +
                          "990 click " + "MatchCanvas/ResultMissionNormal/ButtonNext\n");
    o.scene = "fixtures/match_hud";
    o.clock = kRunClock;
    o.screenshots = {{250, (dir / "normal.png").string()},
                     {440, (dir / "run.png").string()},
                     {700, (dir / "parallel.png").string()}};
    ASSERT_EQ(Play(o, [] { game::RegisterFixtureComponents(); }), 0);

    std::vector<std::string> errors, pausedBy;
    int playBallEnds = 0, missionDone = 0;
    long long missionAt = 0;
    for (const auto& j : trace) {
        if (j["event"] == "error") errors.push_back(j.dump());
        if (j["event"] == "hud_pause") pausedBy.push_back(j["by"]);
        if (j["event"] == "hud_play_ball_end") ++playBallEnds;
        if (j["event"] == "hud_mission_done") {
            ++missionDone;
            missionAt = j["frame"];
        }
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Four pause inputs give three events: the click at frame 123, three frames after the first,
    // must add none.
    EXPECT_EQ(pausedBy, (std::vector<std::string>{"button", "back", "button"}));
    EXPECT_EQ(playBallEnds, 1);
    EXPECT_EQ(missionDone, 1);
    // The mission event has to follow the click on Next at frame 990, within the 1050 frames of
    // the run.
    EXPECT_GT(missionAt, 990);
    for (const char* shot : {"normal.png", "run.png", "parallel.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

}  // namespace
}  // namespace game::test
