// The first parallel match played as a player would: the scripted demonstration with its two
// tutorials, the parallel bat selection, the real match with the third tutorial, result and home.

#include <string>
#include <vector>

#include "match_fixture.h"

namespace game::test {
namespace {

// Taps 10 frames after each tutorial shows and on every sweet spot, plays with the bats the
// selection offers, then leaves the result.
const char* const kFirstParallel =
    "on first_play step=tutorial1 +10 tap 135 300\n"
    "on first_play step=tutorial2 +10 tap 135 300\n"
    "on first_play step=tutorial3 +10 tap 135 300\n"
    "on first_play step=bat_select +90 click ButtonPlayBall\n"
    "on anim object=pBall1 method=TimingBest1 +2 tap 135 300\n"
    "on match_end +300 try click ButtonNext\n"
    "on match_end +500 try click ButtonNext\n"
    "on match_end +700 try click ButtonHome\n"
    "on match_end +900 try click ButtonHome\n";

class FirstParallelTest : public MatchRunTest {
  protected:
    // The parallel world has just opened; two of the three strong bats owned were the last chosen.
    void SaveJustOpened() {
        Save({{"firstPlay", 1},
              {"numShowTutorial", 3},
              {"isParallel", 1},
              {"firstPlayParallel", 0},
              {"numShowTutorialParallel", 0},
              {"parallelLastStage", 1},
              {"parallelLastBatR", 10},
              {"parallelLastBatL", 13}},
             {{"batList", "1,1,0,0,0,0,0,0,0,10,0,10,10"}});
    }
    static std::vector<std::string> Steps(const Trace& t) {
        std::vector<std::string> steps;
        for (const auto& l : All(t, "first_play"))
            steps.push_back(l["step"].get<std::string>() +
                            (l.contains("side") ? " " + l["side"].get<std::string>() : ""));
        return steps;
    }
    static std::vector<int> Saved(const Trace& t, const char* key) {
        std::vector<int> values;
        for (const auto& l : All(t, "pref", {{"key", key}})) values.push_back(l["value"]);
        return values;
    }
};

TEST_F(FirstParallelTest, DemonstrationThenSelectionThenRealMatchAndHome) {
    SaveJustOpened();
    // In the selection the player swaps the right bat for bat 12.
    Trace t = Run(3000, std::string(kFirstParallel) +
                            "on first_play step=bat_select +70 click "
                            "BatSelectParallelUi/BatSelect/BatButton12\n");
    const std::vector<std::string> expected = {
        "demo",          "pass_ball R",   "pass_ball L", "strike R",   "strike L",
        "freeze_ball R", "freeze_ball L", "tutorial1",   "demo_hit R", "tutorial2",
        "demo_hit L",    "bat_select",    "match",       "tutorial3"};
    EXPECT_EQ(Steps(t), expected);

    // Nothing before the real match counts: no pitch, no swing, no judgement, no damage.
    const int match = FrameOf(t, "first_play", {{"step", "match"}});
    ASSERT_GT(match, 0);
    for (const char* e : {"pitch", "swing", "judge", "ufo_damage", "bat_damage"})
        EXPECT_GT(FrameOf(t, e), match) << e;
    const auto starts = All(t, "match_start");
    ASSERT_FALSE(starts.empty());
    const auto& start = starts.back();
    EXPECT_EQ(start["frame"].get<int>(), match);
    const auto hits = All(t, "ufo_damage");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0]["hp"].get<int>(), start["ufoHp"].get<int>() - hits[0]["damage"].get<int>());
    EXPECT_EQ(All(t, "pitch")[0]["ball"], 1);

    // The demonstration plays the bats chosen last; the real match those chosen in the selection.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["batR"], 10);
    EXPECT_EQ(starts[0]["batL"], 13);
    EXPECT_EQ(start["batR"], 12);
    EXPECT_EQ(start["batL"], 13);

    // Tutorial 3 follows the first pitch whose two balls both hit, and holds the next pitch.
    const int t3 = FrameOf(t, "first_play", {{"step", "tutorial3"}});
    const auto pitches = All(t, "pitch");
    ASSERT_GE(pitches.size(), 3u);
    EXPECT_GT(t3, FrameOf(t, "ufo_damage", {{"side", "L"}}));
    EXPECT_LT(t3, pitches[2]["frame"].get<int>());
    EXPECT_GT(pitches[2]["frame"].get<int>(), t3 + 10);

    EXPECT_EQ(Saved(t, "numShowTutorialParallel"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FrameOf(t, "pref", {{"key", "firstPlayParallel"}, {"value", 1}}), match);
    EXPECT_GT(FrameOf(t, "match_end"), t3);
    EXPECT_GT(FrameOf(t, "scene", {{"name", "MapScene"}}), FrameOf(t, "match_end"));
    EXPECT_EQ(SavedInt("firstPlayParallel"), 1);
    EXPECT_EQ(SavedInt("numShowTutorialParallel"), 3);
    EXPECT_EQ(SavedInt("numShowTutorial"), 3);
}

// A tap that closes a tutorial is taken in its own frame and is also polled as a swing; no
// step of the parallel demonstration has a swing enabled (the batters are hidden or no ball is
// in flight), so that swing does nothing and is not traced.
TEST_F(FirstParallelTest, TutorialTapIsTakenAtOnceAndSwingsNothing) {
    SaveJustOpened();
    Trace t = Run(2600, kFirstParallel);
    struct Case {
        const char* shown;
        const char* action;  // the first_play step the tap runs, "" when it only closes
        int saved;
    };
    for (const Case& c : {Case{"tutorial1", "demo_hit", 1}, Case{"tutorial2", "demo_hit", 2},
                          Case{"tutorial3", "", 3}}) {
        SCOPED_TRACE(c.shown);
        const int shown = FrameOf(t, "first_play", {{"step", c.shown}});
        ASSERT_GT(shown, 0);
        const int tap = shown + 10;
        EXPECT_EQ(FrameOf(t, "pref", {{"key", "numShowTutorialParallel"}, {"value", c.saved}}),
                  tap);
        if (*c.action) {
            const auto acts = All(t, "first_play", {{"step", c.action}, {"frame", tap}});
            EXPECT_EQ(acts.size(), 1u);
        }
        EXPECT_TRUE(All(t, "swing", {{"frame", tap}}).empty());
        // Frozen until the tap: nothing of the match moves in between.
        for (const auto& l : t) {
            const int f = l["frame"].get<int>();
            const bool moves = l["event"] == "anim" || l["event"] == "pitch";
            EXPECT_FALSE(f > shown && f < tap && moves) << l.dump();
        }
    }
}

// While a parallel tutorial waits, neither the back key nor the pause button opens the pause
// window, so nothing restarts time under it and the second ball never opens its tutorial over
// the first.
TEST_F(FirstParallelTest, NoPauseWhileATutorialWaits) {
    for (const char* step : {"tutorial1", "tutorial2", "tutorial3"}) {
        SCOPED_TRACE(step);
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        SaveJustOpened();
        const std::string s = step;
        Trace t =
            Run(2600, std::string(kFirstParallel) + "on first_play step=" + s +
                          " +3 back\non first_play step=" + s +
                          " +5 try click ButtonPause\non first_play step=" + s + " +7 back\n");
        EXPECT_TRUE(All(t, "match_pause").empty());
        const int shown = FrameOf(t, "first_play", {{"step", s}});
        ASSERT_GT(shown, 0);
        EXPECT_EQ(FrameOf(t, "pref", {{"key", "numShowTutorialParallel"}}),
                  FrameOf(t, "first_play", {{"step", "tutorial1"}}) + 10);
        EXPECT_EQ(All(t, "first_play", {{"step", "tutorial3"}}).size(), 1u);
        EXPECT_GT(FrameOf(t, "first_play", {{"step", "tutorial2"}}),
                  FrameOf(t, "first_play", {{"step", "tutorial1"}}) + 10);
    }
}

// The demonstration ends when Play sets the flag: a first parallel match left through the pause
// window's Home opens the selection next time, with the third tutorial still to come.
TEST_F(FirstParallelTest, LeftThroughPauseHomeAfterPlayGoesStraightToTheSelection) {
    SaveJustOpened();
    Trace first = Run(1800, std::string(kFirstParallel) +
                                "on first_play step=match +30 click ButtonPause\n"
                                "on first_play step=match +45 click ButtonHome\n");
    EXPECT_EQ(FrameOf(first, "first_play", {{"step", "tutorial3"}}), -1);
    EXPECT_GT(FrameOf(first, "scene", {{"name", "MapScene"}}), 0);
    EXPECT_EQ(SavedInt("firstPlayParallel"), 1);
    EXPECT_EQ(SavedInt("numShowTutorialParallel"), 2);

    Trace again = Run(1400, std::string(kFirstParallel) + "120 click ButtonPlayBall\n");
    EXPECT_EQ(Steps(again), (std::vector<std::string>{"tutorial3"}));
    EXPECT_EQ(FrameOf(again, "match_start"), 121);  // a click lands on its release
    EXPECT_EQ(SavedInt("numShowTutorialParallel"), 3);
}

}  // namespace
}  // namespace game::test
