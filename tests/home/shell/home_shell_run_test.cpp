#include <filesystem>
#include <map>
#include <string>

#include "home/screens/fixture_run.h"

namespace game::test {
namespace {

// The program from its title into the home scene, played through the footer, the windows and
// the back key as a player would.
class HomeShellRun : public FixtureRun {
  protected:
    void Save(const std::map<std::string, std::string>& texts,
              const std::map<std::string, int>& ints) {
        sb::Prefs::Open((dir / "data").string());
        sb::Prefs::SetInt("firstPlay", 1);
        sb::Prefs::SetInt("numShowTutorial", 3);
        for (const auto& [k, v] : texts) sb::Prefs::SetString(k, v);
        for (const auto& [k, v] : ints) sb::Prefs::SetInt(k, v);
        sb::Prefs::Close();
    }
    int Home(const std::string& script, int frames,
             std::vector<std::pair<std::int64_t, std::string>> shots = {}) {
        const int rc =
            Play("TitleScene", script, frames, "2026-12-26T09:00:00", "", std::move(shots));
        for (const auto& j : Events("error")) ADD_FAILURE() << j.dump();
        return rc;
    }
    int FrameOf(const std::string& event, const std::string& key, const std::string& value,
                int nth = 0) const {
        for (const auto& j : trace)
            if (j["event"] == event && j.contains(key) && j[key] == value && nth-- == 0)
                return j["frame"].get<int>();
        return -1;
    }
    int LastFrame() const { return trace.empty() ? -1 : trace.back()["frame"].get<int>(); }
    // A line that acts `frames` after the home scene has come.
    static std::string After(int frames, const std::string& verb) {
        return "on scene name=MapScene +" + std::to_string(frames) + " " + verb + "\n";
    }
};

constexpr const char* kFooter = "UiHud/SafeArea/Fotter/";

TEST_F(HomeShellRun, TheFooterTakesThePlayerRoundTheScreensAndTheBackKeyAsksBeforeQuitting) {
    Save({{"stageList", "1,1,1,1,0,9,9,9,9,9,9,9"}},
         {{"lastStage", 5}, {"isGymNew", 1}, {"coin", 4321}});
    const std::string f = kFooter;
    ASSERT_EQ(
        Home(After(60, "click " + f + "ButtonWeapon") + After(160, "click " + f + "ButtonGym") +
                 After(260, "click Canvas/GymUi/ButtonHelp") +
                 After(300, "try click UiWindow/WindowGym/ButtonClose") +
                 After(400, "click " + f + "ButtonBattle") + After(500, "back") +
                 After(560, "click UiWindow/WindowQuit/ButtonNo") + After(660, "back") +
                 After(700, "back"),
             1200, {{200, "home_weapon.png"}, {300, "home_gym_help.png"}, {560, "home_quit.png"}}),
        0);
    const int map = FrameOf("scene", "name", "MapScene");
    const int weapon = FrameOf("home_screen", "screen", "weapon");
    const int gym = FrameOf("home_screen", "screen", "gym");
    const int back = FrameOf("home_screen", "screen", "map", 1);
    ASSERT_GT(map, 0);
    EXPECT_EQ(FrameOf("home_screen", "screen", "map"), map + 1);
    // Each screen comes at the middle of the footer's transition, 0.3 s after the press.
    EXPECT_EQ(weapon, map + 60 + 18);
    EXPECT_EQ(gym, map + 160 + 18);
    EXPECT_EQ(back, map + 400 + 18);
    // The gym help window and the quit window open and close over their backdrop.
    EXPECT_GT(FrameOf("home_window", "action", "open"), gym);
    EXPECT_EQ(Events("home_window").size(), 6u);
    const int quitOpen = FrameOf("home_window", "window", "WindowQuit");
    EXPECT_EQ(quitOpen, map + 500);
    EXPECT_EQ(FrameOf("home_window", "window", "WindowQuit", 1), map + 560 + 30);  // closed
    // The second back key opens the window again, the third quits at once.
    EXPECT_EQ(FrameOf("home_window", "window", "WindowQuit", 2), map + 660);
    EXPECT_EQ(FrameOf("home_window", "action", "quit"), map + 700);
    EXPECT_LT(LastFrame(), map + 705);
    for (const char* shot : {"home_weapon.png", "home_gym_help.png", "home_quit.png"})
        EXPECT_GT(std::filesystem::file_size(dir / shot), 1000u) << shot;
}

TEST_F(HomeShellRun, PlayRunsToTheMatchBehindTheBlackScreenAndATapDuringATabSwitchDoesNothing) {
    Save({{"stageList", "2,2,2,0,9,9,9,9,9,9,9,9"}}, {{"lastStage", 3}, {"stamina", 5}});
    // Stage 2's node, tapped while the footer's transition covers the map.
    ASSERT_EQ(
        Home(After(60, "click " + std::string(kFooter) + "ButtonWeapon") + After(70, "tap 27 156") +
                 After(160, "click " + std::string(kFooter) + "ButtonBattle") +
                 After(260, "click Canvas/MapUi/StageDetail/ButtonPlayBall"),
             600, {{360, "home_run.png"}}),
        0);
    EXPECT_TRUE(Writes("lastStage").empty());
    const int map = FrameOf("scene", "name", "MapScene");
    const int black = FrameOf("transition", "state", "in", 1);
    const int game = FrameOf("scene", "name", "GameScene");
    EXPECT_EQ(black, map + 261);
    // The screen is black 0.5 s later, and the match shows no sooner than 1.5 s after that.
    EXPECT_GE(game, black + 29 + 90);
    EXPECT_LE(game, black + 30 + 93);
}

}  // namespace
}  // namespace game::test
