#include <gtest/gtest.h>

#include "bat_select_play_fixture.h"

namespace game::test {
namespace {

using Strings = std::vector<std::string>;
using WindowPlayTest = PlayTest;

constexpr const char* kWin = "UiWindow/WindowNoMoreBallsNormal/";

TEST_F(WindowPlayTest, ExtraBallsThenCloseGoesOnPitching) {
    const std::string script = std::string("80 click ") + kWin + "ButtonPlusBall\n" +
                               "on window action=extra_balls +30 click " + kWin + "ButtonClose\n";
    ASSERT_EQ(Play("fixtures/window_no_more_balls", script, 220, "finished", {{150, "balls.png"}}),
              0);
    ExpectNoErrors();
    EXPECT_EQ(Actions("window"), (Strings{"no_more_balls", "extra_balls", "pitch_again"}));
}

TEST_F(WindowPlayTest, SkippedAdvertisementLeavesTheOfferPressableAndCloseDeclines) {
    const std::string script = std::string("80 click ") + kWin + "ButtonPlusBall\n" + "150 click " +
                               kWin + "ButtonPlusBall\n" + "220 click " + kWin + "ButtonClose\n";
    ASSERT_EQ(Play("fixtures/window_no_more_balls", script, 300, "skipped"), 0);
    ExpectNoErrors();
    EXPECT_EQ(Actions("window"), (Strings{"no_more_balls", "lost"}));
    EXPECT_EQ(Lines("ad", {{"action", "show"}}).size(), 2u);
}

TEST_F(WindowPlayTest, PauseOverTheNoMoreBallsWindowLeavesItOpen) {
    const std::string script = "60 back\n90 back\n";
    ASSERT_EQ(Play("fixtures/window_no_more_balls_parallel", script, 160, "",
                   {{80, "pause_over.png"}, {150, "after.png"}}),
              0);
    ExpectNoErrors();
    EXPECT_EQ(Actions("window"), (Strings{"no_more_balls", "pause", "resume"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "after.png"));
}

TEST_F(WindowPlayTest, MusicOffIsSavedAtOnceAndTheFirstMatchHasNoHome) {
    const std::string script =
        "40 click UiWindow/WindowPause/ToggleBgm/ToggleOn\n"
        "50 try click UiWindow/WindowPause/ButtonHome\n"
        "60 click UiWindow/WindowPause/ButtonPlay\n";
    ASSERT_EQ(Play("fixtures/window_pause", script, 120, "", {{35, "pause.png"}}), 0);
    ExpectNoErrors();
    const auto bgm = Lines("pref", {{"key", "bgm"}});
    ASSERT_EQ(bgm.size(), 1u);
    EXPECT_EQ(bgm[0]["value"], 0);
    EXPECT_LE(bgm[0]["frame"].get<int>(), 41);  // the click ends the frame after its press
    EXPECT_EQ(Actions("window"), (Strings{"pause", "resume"}));
}

}  // namespace
}  // namespace game::test
