// The first launch played as a player would: title, opening, the scripted first match with its
// tutorials, the real match, the result and home.

#include <string>
#include <vector>

#include "match_fixture.h"

namespace game::test {
namespace {

// Skips the opening, taps at every tutorial and on every sweet spot, then leaves the result.
const char* const kFirstLaunch =
    "120 click KX_ButtonSkip\n"
    "on first_play step=tutorial1 +10 tap 135 400\n"
    "on first_play step=tutorial2 +10 tap 135 400\n"
    "on first_play step=tutorial3 +10 tap 135 400\n"
    "on anim method=TimingBest1 +0 tap 135 400\n"
    "on match_end +300 try click ButtonNext\n"
    "on match_end +500 try click ButtonNext\n"
    "on match_end +700 try click ButtonHome\n"
    "on match_end +900 try click ButtonHome\n";

class FirstPlayTest : public MatchRunTest {
  protected:
    void SetUp() override {
        MatchRunTest::SetUp();
        scene = "TitleScene";
    }
};

TEST_F(FirstPlayTest, FirstLaunchRunsTheDemonstrationTheRealMatchAndGoesHome) {
    const auto shot = [&](const char* n) { return (dir / n).string(); };
    Trace t = Run(5200, kFirstLaunch, "",
                  {{1110, shot("tutorial1.png")},
                   {1520, shot("tutorial2.png")},
                   {3320, shot("tutorial3.png")}});

    std::vector<std::string> steps;
    for (const auto& l : All(t, "first_play")) steps.push_back(l["step"]);
    const std::vector<std::string> expected = {"demo",        "laugh",     "pass_ball", "strike",
                                               "freeze_ball", "tutorial1", "demo_hit",  "demo_end",
                                               "tutorial2",   "tutorial3"};
    EXPECT_EQ(steps, expected);

    // The demonstration counts no ball and leaves the UFO whole.
    const int demoEnd = FrameOf(t, "first_play", {{"step", "demo_end"}});
    ASSERT_GT(demoEnd, 0);
    for (const char* e : {"judge", "ufo_damage", "pitch"}) EXPECT_GT(FrameOf(t, e), demoEnd) << e;
    const auto start = All(t, "match_start");
    ASSERT_EQ(start.size(), 1u);
    const auto hits = All(t, "ufo_damage");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0]["hp"].get<int>(),
              start[0]["ufoHp"].get<int>() - hits[0]["damage"].get<int>());
    EXPECT_EQ(All(t, "pitch")[0]["ball"], 1);

    // Tutorial 2 follows the first UFO hit; tutorial 3 comes before the full gauge's pitch.
    EXPECT_GT(FrameOf(t, "first_play", {{"step", "tutorial2"}}), hits[0]["frame"].get<int>());
    const int t3 = FrameOf(t, "first_play", {{"step", "tutorial3"}});
    EXPECT_GT(FrameOf(t, "gauge", {{"full", true}}), 0);
    EXPECT_LT(FrameOf(t, "gauge", {{"full", true}}), t3);

    std::vector<int> saved;
    for (const auto& l : All(t, "pref", {{"key", "numShowTutorial"}}))
        saved.push_back(l["value"].get<int>());
    EXPECT_EQ(saved, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_GT(FrameOf(t, "match_end"), t3);
    EXPECT_GT(FrameOf(t, "scene", {{"name", "MapScene"}}), FrameOf(t, "match_end"));
    EXPECT_EQ(SavedInt("firstPlay"), 1);
    EXPECT_EQ(SavedInt("numShowTutorial"), 3);
    for (const char* n : {"tutorial1.png", "tutorial2.png", "tutorial3.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / n)) << n;
}

// The first-launch flag set again over saved progress (as the developer menu can): the first
// match plays stage 1 with bat 1, and its clear and stars are stage 1's, not the saved stage's.
TEST_F(FirstPlayTest, AFirstMatchOverSavedProgressRecordsTheStageItPlayed) {
    Save({{"firstPlay", 0}, {"lastStage", 5}, {"lastBat", 2}},
         {{"stageList", "0,1,1,1,0,9,9,9,9,9,9,9"}, {"batList", "1,1,0,0,0,0,0,0,0,0,1,1,0"}});
    Trace t = Run(5200, kFirstLaunch);
    const auto start = All(t, "match_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["stage"], 1);
    EXPECT_EQ(start[0]["bat"], 1);
    const auto end = All(t, "match_end");
    ASSERT_EQ(end.size(), 1u);
    ASSERT_EQ(end[0]["result"], "win");
    EXPECT_EQ(SavedString("stageList").substr(0, 9), "1,1,1,1,0");
    // Stars went to stage 1 (the tree's first part) only.
    const std::string stars = SavedString("starList");
    const auto stageOne = stars.find('_');
    ASSERT_NE(stageOne, std::string::npos) << stars;
    EXPECT_NE(stars.substr(0, stageOne).find('1'), std::string::npos) << stars;
    EXPECT_EQ(stars.find('1', stageOne), std::string::npos) << stars;
}

// The back key while a tutorial waits neither pauses nor restarts time: the tutorial's own tap
// still closes it and the match goes on.
TEST_F(FirstPlayTest, BackKeyDuringATutorialFreezeDoesNotPause) {
    for (const char* step : {"tutorial1", "tutorial2"}) {
        SCOPED_TRACE(step);
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        const std::string s = std::string(step);
        Trace t = Run(1800, std::string(kFirstLaunch) + "on first_play step=" + s +
                                " +3 back\non first_play step=" + s + " +6 back\n");
        EXPECT_TRUE(All(t, "match_pause").empty());
        const int shown = FrameOf(t, "first_play", {{"step", s}});
        ASSERT_GT(shown, 0);
        // Frozen until the tap: nothing of the match moves in between.
        for (const auto& l : t) {
            const int f = l["frame"].get<int>();
            EXPECT_FALSE(f > shown && f < shown + 10 && l["event"] == "pitch") << f;
        }
        EXPECT_EQ(
            FrameOf(t, "pref", {{"key", "numShowTutorial"}, {"value", s == "tutorial1" ? 1 : 2}}),
            shown + 10);
    }
}

// The first match's pause window has no Home, so the match is left only by quitting the game
// mid-match: the next launch plays the demonstration again, but a tutorial whose step was saved
// does not come back.
TEST_F(FirstPlayTest, AbandonedFirstMatchReplaysTheDemonstrationNotTheClosedTutorials) {
    Trace first = Run(1700, std::string(kFirstLaunch) +
                                "on first_play step=tutorial2 +60 click ButtonPause\n"
                                "on first_play step=tutorial2 +120 try click ButtonHome\n");
    EXPECT_EQ(All(first, "match_pause", {{"paused", true}}).size(), 1u);
    EXPECT_EQ(FrameOf(first, "scene", {{"name", "MapScene"}}), -1);
    EXPECT_NE(SavedInt("firstPlay"), 1);
    EXPECT_EQ(SavedInt("numShowTutorial"), 2);

    Trace again = Run(2000, kFirstLaunch);
    std::vector<std::string> steps;
    for (const auto& l : All(again, "first_play")) steps.push_back(l["step"]);
    const std::vector<std::string> expected = {"demo",        "laugh",     "pass_ball", "strike",
                                               "freeze_ball", "tutorial1", "demo_hit",  "demo_end"};
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(All(again, "ufo_damage").empty());  // the hit that opened tutorial 2 before
    EXPECT_EQ(SavedInt("numShowTutorial"), 2);
}

}  // namespace
}  // namespace game::test
