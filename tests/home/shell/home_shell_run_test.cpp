/*
 * Plays whole runs from the title into the home scene and checks the recorded trace: which screens
 * and windows came, at which frame, and what was saved. Each test first writes a saved state, then
 * runs a script whose lines are timed from the scene's arrival or from another event, and then
 * reads frames and writes back. Frame sums such as map + 60 + 18 therefore combine the script's
 * delay with the length of a transition at 60 frames a second. Two tests run the program twice on
 * the same data to show that a window is not repeated.
 */
#include "home/shell/home_shell_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/clock.h"

namespace game::test {
namespace {

TEST_F(HomeShellRun, TheFooterTakesThePlayerRoundTheScreensAndTheBackKeyAsksBeforeQuitting) {
    // With isGymNew already 1 the gym does not open its help window by itself, so the script's
    // press on the help button is what opens it.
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
    // The last argument counts matches from zero: the first "map" is the opening of the home, the
    // second the return by the battle button.
    const int back = FrameOf("home_screen", "screen", "map", 1);
    ASSERT_GT(map, 0);
    EXPECT_EQ(FrameOf("home_screen", "screen", "map"), map + 1);
    // Each screen comes at the middle of the footer's transition, 0.3 s after the press.
    EXPECT_EQ(weapon, map + 60 + 18);
    EXPECT_EQ(gym, map + 160 + 18);
    EXPECT_EQ(back, map + 400 + 18);
    // The gym help window and the quit window open and close over their backdrop.
    EXPECT_GT(FrameOf("home_window", "action", "open"), gym);
    // Help opened and closed, quit opened and closed, quit opened again, and the final quit make
    // six.
    EXPECT_EQ(Events("home_window").size(), 6u);
    const int quitOpen = FrameOf("home_window", "window", "WindowQuit");
    EXPECT_EQ(quitOpen, map + 500);
    // A window reports closed 30 frames, half a second, after the press on its button.
    EXPECT_EQ(FrameOf("home_window", "window", "WindowQuit", 1), map + 560 + 30);  // closed
    // The second back key opens the window again, the third quits at once.
    EXPECT_EQ(FrameOf("home_window", "window", "WindowQuit", 2), map + 660);
    EXPECT_EQ(FrameOf("home_window", "action", "quit"), map + 700);
    EXPECT_LT(LastFrame(), map + 705);
    for (const char* shot : {"home_weapon.png", "home_gym_help.png", "home_quit.png"})
        EXPECT_GT(std::filesystem::file_size(dir / shot), 1000u) << shot;
}

TEST_F(HomeShellRun, AMatchThatCannotLoadGivesTheStaminaBackAndTellsThePlayer) {
    Save({{"stageList", "2,2,2,0,9,9,9,9,9,9,9,9"}}, {{"lastStage", 3}, {"stamina", 5}});
    assets = (dir / "content").string();
    std::filesystem::create_directories(dir / "content/scenes");
    // The text stops inside the object list, so it cannot be parsed and the match scene fails to
    // load.
    std::ofstream(dir / "content/scenes/GameScene.json") << R"({"name":"GameScene","objects":[)";
    // Goes through Play because Home would turn each recorded error into a test failure, and a
    // failed load is what this test provokes.
    Play("TitleScene", After(60, "click Canvas/MapUi/StageDetail/ButtonPlayBall"), 900,
         "2026-12-26T09:00:00", "", {{880, "home_match_error.png"}});
    // Paid on Play, given back when the match does not come.
    const auto stamina = Writes("stamina");
    ASSERT_GE(stamina.size(), 3u) << nlohmann::json(stamina).dump();
    // The 5 saved at the start drops to 4 exactly once; the last write has to bring it back to 5.
    EXPECT_EQ(std::count(stamina.begin(), stamina.end(), 4), 1) << nlohmann::json(stamina).dump();
    EXPECT_EQ(stamina.back(), 5);
    EXPECT_EQ(Events("scene").back()["name"], "MapScene");
    // Told as the home comes back.
    const int back = FrameOf("scene", "name", "MapScene", 1);
    EXPECT_GE(FrameOf("home_notice", "text", "home_shell.match_error"), back);
    EXPECT_LE(FrameOf("home_notice", "text", "home_shell.match_error"), back + 2);
    EXPECT_GT(FrameOf("home_window", "window", "WindowError"), 0);
}

TEST_F(HomeShellRun, DamagedSavedDataIsToldOnceOverTheHome) {
    Save({{"stageList", "2,2,2,0,9,9,9,9,9,9,9,9"}}, {{"coin", 4321}});
    const std::string file = (dir / "data/prefs.sqlite3").string();
    sb::Prefs::Open((dir / "data").string());
    sb::Prefs::Save();  // the last copy
    sb::Prefs::Close();
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = bytes.find("2,2,2,0,9");
    ASSERT_NE(at, std::string::npos);
    // Turns the second "2" into "3", as the two characters differ in their lowest bit. The list
    // keeps its length and still looks valid, so the damage has to be found by checking the data,
    // not by failing to read a number.
    bytes[at + 2] ^= 1;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    Play("TitleScene", "", 700, "2026-12-26T09:00:00", "", {{600, "home_save_damaged.png"}});
    // One notice for the whole run, even though 700 frames pass.
    EXPECT_EQ(Events("home_notice").size(), 1u);
    EXPECT_GT(FrameOf("home_notice", "text", "home_shell.save_damaged"), 0);
    EXPECT_GT(FrameOf("home_window", "window", "WindowError"), 0);
    // The progress came back from the last copy: the map opens where the player was.
    for (const auto& j : Events("home_screen")) EXPECT_EQ(j["screen"], "map");
    // A write here would mean that the progress was replaced by a new list.
    EXPECT_TRUE(Writes("stageList").empty());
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
    // Choosing stage 2 would have saved lastStage, so no write means that the tap did nothing.
    EXPECT_TRUE(Writes("lastStage").empty());
    const int map = FrameOf("scene", "name", "MapScene");
    // The second "in" belongs to the way into the match, since it must come one frame after the
    // press on Play.
    const int black = FrameOf("transition", "state", "in", 1);
    const int game = FrameOf("scene", "name", "GameScene");
    EXPECT_EQ(black, map + 261);
    // The screen is black 0.5 s later, and the match shows no sooner than 1.5 s after that.
    EXPECT_GE(game, black + 29 + 90);
    EXPECT_LE(game, black + 30 + 93);
}

TEST_F(HomeShellRun, EachFirstTimeHintWaitsForItsUnlockAndATapOnceShownAndSavesItsStep) {
    // step is the saved hint counter before the run and stepAfter the value the hint must leave.
    // The second case starts from the 2 cleared stages and the step that the first one ends with.
    struct Case {
        const char* what;
        const char* stages;
        int lastStage, step;
        const char* hint;
        int stepAfter;
    };
    const Case cases[] = {
        {"after the first match", "1,9,9,9,9,9,9,9,9,9,9,9", 1, 0, "bats", 1},
        {"after stage 2's first clear", "1,1,9,9,9,9,9,9,9,9,9,9", 2, 1, "gym", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Save sets single keys and leaves the rest, so without this the first case's data would
        // carry over into the second.
        std::filesystem::remove_all(dir / "data");
        Save({{"stageList", c.stages}},
             {{"lastStage", c.lastStage}, {"numShowTutorialMap", c.step}});
        // A tap before the hint has fully appeared, one after, then Play behind it.
        ASSERT_EQ(
            Home("on home_tutorial state=shown +20 tap 135 300\n"
                 "on home_tutorial state=waiting +10 tap 135 300\n"
                 "on home_tutorial state=ended +10 click Canvas/MapUi/StageDetail/ButtonPlayBall\n",
                 700, {{460, std::string("home_hint_") + c.hint + ".png"}}),
            0);
        // With no index given this is the first animation end in the trace, taken as the end of
        // the unlock.
        const int unlocked = FrameOf("anim", "method", "EndAnimation");
        const int shown = FrameOf("home_tutorial", "state", "shown");
        const int waiting = FrameOf("home_tutorial", "state", "waiting");
        const int ended = FrameOf("home_tutorial", "state", "ended");
        ASSERT_GT(shown, unlocked);
        EXPECT_EQ(FrameOf("home_tutorial", "hint", c.hint), shown);
        // The early tap did nothing; the one once it waits ends it after its fade.
        EXPECT_GE(waiting, shown + 42);
        // 10 frames from the script's delay, then 11 for the fade.
        EXPECT_EQ(ended, waiting + 10 + 11);
        const auto steps = Writes("numShowTutorialMap");
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), c.stepAfter);
        // The map takes taps again.
        EXPECT_GT(FrameOf("scene", "name", "GameScene"), ended);
    }
}

TEST_F(HomeShellRun, ClearingTheChallengeOnItsHardestCongratulatesOnceBeforeTheFooterComes) {
    Save(
        {{"stageList", "4,4,4,4,4,4,4,4,4,4,4,0"}, {"lastDifficultyList", "4,4,4,4,4,4,4,4,4,4,4"}},
        {{"lastStage", 11}, {"isReview", 1}, {"numShowTutorialMap", 2}});
    ASSERT_EQ(
        Home("on home_window action=open +40 click UiWindow/WindowCongratulations/ButtonClose\n",
             400, {{150, "home_congratulations.png"}}),
        0);
    const int map = FrameOf("scene", "name", "MapScene");
    // The map opens one frame after the scene, and the window follows 45 frames, 0.75 s, later.
    EXPECT_EQ(FrameOf("home_window", "window", "WindowCongratulations"), map + 1 + 45);
    EXPECT_EQ(Writes("allClear").size(), 1u);
    // The script presses the close button 40 frames after the window opens, and closing takes 30
    // more.
    EXPECT_EQ(FrameOf("home_window", "action", "closed"), map + 1 + 45 + 40 + 30);
    // Runs again on the data the first run left, with no Save between; the stored allClear keeps
    // the window away.
    ASSERT_EQ(Home("", 200), 0);
    EXPECT_TRUE(Events("home_window").empty());
}

// Claimed today when the game was cleared: behind the congratulations the daily countdown
// runs, so the next claim comes at midnight without reopening the map.
TEST_F(HomeShellRun, AfterTheCongratulationsTheDailyCountdownRunsToMidnight) {
    Save({{"stageList", "4,4,4,4,4,4,4,4,4,4,4,0"},
          {"lastDifficultyList", "4,4,4,4,4,4,4,4,4,4,4"},
          {"dateGotDailyReward", "2026-12-26T08:00:00"},
          {"dateNextDailyReward", "2026-12-27T00:00:00"}},
         {{"lastStage", 11}, {"isReview", 1}, {"numShowTutorialMap", 2}, {"dayGotDailyReward", 1}});
    ASSERT_EQ(
        Home("on home_window action=open +40 click UiWindow/WindowCongratulations/ButtonClose\n"
             "on home_window action=closed +10 clock +53990\n",
             900, {{880, "home_daily_midnight.png"}}),
        0);
    const int closed = FrameOf("home_window", "action", "closed");
    ASSERT_GT(closed, 0);
    const auto midnight = Events("daily_midnight");
    ASSERT_EQ(midnight.size(), 1u);
    // Day 1 was claimed in the saved state, so midnight offers day 2.
    EXPECT_EQ(midnight[0]["day"], 2);
    // The jump leaves a few seconds to midnight.
    EXPECT_GT(midnight[0]["frame"].get<int>(), closed + 10);
    // The bound of 600 frames is those 10 s at 60 frames a second.
    EXPECT_LT(midnight[0]["frame"].get<int>(), closed + 10 + 600);
}

// A claim date that cannot be read would hold every later claim back: it reads as long past,
// is written again, and today's reward can be claimed.
TEST_F(HomeShellRun, AnUnreadableClaimDateLetsTodaysRewardBeClaimedAndIsRewritten) {
    // The next reward date is already past, so the unreadable claim date is all that could hold
    // the reward back.
    Save({{"stageList", "1,1,1,1,0,9,9,9,9,9,9,9"},
          {"dateGotDailyReward", "yesterday-ish"},
          {"dateNextDailyReward", "2026-12-20T00:00:00"}},
         {{"lastStage", 5}, {"numShowTutorialMap", 2}, {"dayGotDailyReward", 2}});
    const std::string daily = "UiWindow/WindowDailyReward/";
    ASSERT_EQ(Home(After(60, "click Canvas/MapUi/ButtonDailyReward") +
                       After(100, "click " + daily + "ButtonClaim"),
                   260),
              0);
    const auto dates = Writes("dateGotDailyReward");
    // The repair comes first and the claim second, which is the order the checks below rely on.
    ASSERT_EQ(dates.size(), 2u);
    double repaired = 0, claimed = 0, now = 0;
    ASSERT_TRUE(sb::Clock::ParseIso(dates[0].get<std::string>(), repaired));
    ASSERT_TRUE(sb::Clock::ParseIso(dates[1].get<std::string>(), claimed));
    ASSERT_TRUE(sb::Clock::ParseIso("2026-12-26T09:00:00", now));
    // More than a year before the run's clock, so the repaired date cannot count as a claim made
    // today.
    EXPECT_LT(repaired, now - 365 * 86400.0);
    EXPECT_GE(claimed, now);
    // One write, from the saved day 2 to day 3: the repair leaves the day count alone.
    EXPECT_EQ(Writes("dayGotDailyReward"), std::vector<nlohmann::json>{3});
}

TEST_F(HomeShellRun, TheGymsFirstVisitStartsItOnlyWhenItsHelpWindowCloses) {
    // isGymNew is left out, which makes this a first visit: the help window opens without a press
    // on its button.
    Save({{"stageList", "1,1,1,0,9,9,9,9,9,9,9,9"}}, {{"lastStage", 4}, {"numShowTutorialMap", 2}});
    ASSERT_EQ(Home(After(60, "click " + std::string(kFooter) + "ButtonGym") +
                       "on home_window action=open +40 click UiWindow/WindowGym/ButtonClose\n",
                   500),
              0);
    const int opened = FrameOf("home_window", "window", "WindowGym");
    const int closed = FrameOf("home_window", "action", "closed");
    ASSERT_GT(opened, 0);
    EXPECT_EQ(closed, opened + 40 + 30);
    const auto isNew = Writes("isGymNew");
    ASSERT_EQ(isNew.size(), 1u);
    int written = -1;
    for (const auto& j : trace)
        if (j["event"] == "pref" && j["key"] == "isGymNew") written = j["frame"].get<int>();
    // The flag is written in the very frame the window reports closed, not when it opens or when
    // its button is pressed.
    EXPECT_EQ(written, closed);
}

TEST_F(HomeShellRun, TheFirstClearOfStage3AsksForAReviewOnceAfterItsUnlock) {
    Save({{"stageList", "1,1,1,9,9,9,9,9,9,9,9,9"}, {"stageRevenge3List", "9,9,9"}},
         {{"lastStage", 3}, {"numShowTutorialMap", 2}});
    ASSERT_EQ(
        Home("on home_window action=open +40 click UiWindow/WindowRateGame/ButtonClose\n"
             "on home_window action=closed +10 click Canvas/MapUi/StageDetail/ButtonPlayBall\n",
             700),
        0);
    // The loop keeps the last match, so the window is compared with the final unlock animation of
    // the run, not the first.
    int unlocked = -1;
    for (const auto& j : trace)
        if (j["event"] == "anim" && j["object"] == "openAnimation")
            unlocked = j["frame"].get<int>();
    const int opened = FrameOf("home_window", "window", "WindowRateGame");
    EXPECT_GT(opened, unlocked);
    ASSERT_EQ(Writes("isReview").size(), 2u);  // by the controller, then by the window manager
    // Closing it opens the map again.
    EXPECT_GT(FrameOf("scene", "name", "GameScene"), FrameOf("home_window", "action", "closed"));
    // Save overwrites just the keys it is given, so isReview stays as the first run stored it and
    // the question is not asked again.
    Save({}, {{"lastStage", 3}});
    ASSERT_EQ(Home("", 300), 0);
    EXPECT_TRUE(Events("home_window").empty());
}

TEST_F(HomeShellRun, TheSevenDayRewardAndAMissionRewardAreClaimedFromTheHomeAndSaved) {
    Save({{"stageList", "1,1,1,1,0,9,9,9,9,9,9,9"}, {"missionList", "1"}},
         {{"lastStage", 5}, {"coin", 4321}});
    const std::string daily = "UiWindow/WindowDailyReward/";
    const std::string mission = "UiWindow/WindowMission/";
    ASSERT_EQ(
        Home(After(60, "click Canvas/MapUi/ButtonDailyReward") +
                 After(100, "click " + daily + "ButtonClaim") +
                 After(200, "click UiWindow/WindowDailyRewardPresent/ButtonClose") +
                 After(260, "click " + daily + "ButtonClose") +
                 After(360, "click " + std::string(kFooter) + "ButtonMission") +
                 After(420, "click " + mission + "Viewport/Content/MissionScrollUnit/ButtonGet") +
                 After(500, "click " + mission + "ButtonClose"),
             620,
             {{170, "home_daily_open.png"},
              {250, "home_daily_present.png"},
              {320, "home_daily_waiting.png"},
              {470, "home_mission_got.png"},
              {600, "home_after_rewards.png"}}),
        0);
    // Day 1 grants 5,000 coins, the mission's first row 1,000 more; both are saved at once.
    const auto coins = Writes("coin");
    ASSERT_EQ(coins.size(), 2u);
    // 4321 + 5000 = 9321 after the daily reward, and 1000 more makes 10321 after the mission.
    EXPECT_EQ(coins[0], 9321);
    EXPECT_EQ(coins[1], 10321);
    const auto days = Writes("dayGotDailyReward");
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0], 1);
    const auto missions = Writes("missionList");
    ASSERT_FALSE(missions.empty());
    // Compares the first mission's entry alone: saved as 1, it becomes 2 once the reward is taken.
    EXPECT_EQ(missions.back().get<std::string>().substr(0, 1), "2");
    // Each window opened and closed once, the present over the calendar.
    for (const char* w : {"WindowDailyReward", "WindowDailyRewardPresent", "WindowMission"}) {
        SCOPED_TRACE(w);
        // FrameOf gives -1 when there is no such match, so a second event that exists and a third
        // that does not mean exactly two per window.
        EXPECT_GE(FrameOf("home_window", "window", w, 1), 0);
        EXPECT_LT(FrameOf("home_window", "window", w, 2), 0);
    }
}

}  // namespace
}  // namespace game::test
