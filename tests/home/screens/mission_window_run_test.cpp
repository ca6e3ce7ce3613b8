#include <string>

#include "match_ui/bat_select_play_fixture.h"

namespace game::test {
namespace {

using MissionWindowRun = PlayTest;

// The normal window: missions 4, 5, 6 and 8 available, GET pressed on the first row twice
// before the grant answers, then on the second row; the list dragged down to its taken rows.
TEST_F(MissionWindowRun, ReportsOncePerRowAndScrolls) {
    const std::string script =
        "on mission_open +30 click "
        "Canvas/WindowMission/Viewport/Content/MissionScrollUnit/ButtonGet\n"
        "on mission_open +33 try click "
        "Canvas/WindowMission/Viewport/Content/MissionScrollUnit/ButtonGet\n"
        "on mission_open +60 tap 215 201\n"
        "200 press 135 420\n"
        "203 press 135 380\n"
        "206 press 135 330\n"
        "209 press 135 280\n"
        "212 press 135 230\n"
        "214 release\n"
        "400 click Canvas/WindowMission/ButtonClose\n";
    ASSERT_EQ(0, Play("fixtures/mission", script, 420, "",
                      {{150, "normal.png"}, {330, "normal_scrolled.png"}}));
    ExpectNoErrors();
    const auto gets = Lines("mission_get");
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(gets[0]["mission"], 4);
    EXPECT_EQ(gets[0]["index"], 0);
    EXPECT_EQ(gets[1]["mission"], 5);
    EXPECT_EQ(gets[1]["index"], 1);
    EXPECT_EQ(Lines("mission_granted").size(), 2u);
    EXPECT_EQ(Lines("mission_close").size(), 1u);
}

// The parallel window under its violet sky, 135 stars, scrolled to its end.
TEST_F(MissionWindowRun, ParallelWindowScrolls) {
    const std::string script =
        "100 press 135 420\n"
        "103 press 135 360\n"
        "106 press 135 300\n"
        "109 press 135 240\n"
        "111 release\n";
    ASSERT_EQ(0, Play("fixtures/mission_parallel", script, 300, "",
                      {{90, "parallel.png"}, {290, "parallel_scrolled.png"}}));
    ExpectNoErrors();
    ASSERT_EQ(Lines("mission_open").size(), 1u);
    EXPECT_EQ(Lines("mission_open")[0]["rows"], 15);
}

}  // namespace
}  // namespace game::test
