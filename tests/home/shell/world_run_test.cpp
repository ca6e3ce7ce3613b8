#include <string>
#include <vector>

#include "home/shell/home_shell_run.h"

namespace game::test {
namespace {

constexpr const char* kGo = "Canvas/MapUi/StageDetailParallel/ButtonGo";
constexpr const char* kBack = "Canvas/MapUi/StageDetailParallel/ButtonBack";
constexpr const char* kBubble = "Canvas/MapUi/StageDetail/FukidashiAd/ButtonAd";
// Stage 2's node on the normal map.
constexpr const char* kTapStage2 = "tap 27 156";

class WorldRun : public HomeShellRun {
  protected:
    // The frames of the events `event` whose `key` is `value`, in order.
    std::vector<int> Frames(const std::string& event, const std::string& key,
                            const std::string& value) const {
        std::vector<int> out;
        for (const auto& j : trace)
            if (j["event"] == event && j.contains(key) && j[key] == value)
                out.push_back(j["frame"].get<int>());
        return out;
    }
    std::vector<std::string> Methods(const std::string& object) const {
        std::vector<std::string> out;
        for (const auto& j : trace)
            if (j["event"] == "anim" && j["object"] == object) out.push_back(j["method"]);
        return out;
    }
};

TEST_F(WorldRun, TheFirstEntryPlaysTheIntroductionThenTheFirstParallelMatchWithoutStamina) {
    Save({{"stageList", "4,4,4,4,4,4,4,4,4,4,4,0"}}, {{"lastStage", 12},
                                                      {"stamina", 7},
                                                      {"numShowTutorialMap", 2},
                                                      {"isReview", 1},
                                                      {"allClear", 1}});
    // A tap on the map while the screen goes black.
    ASSERT_EQ(Home(After(60, std::string("click ") + kGo) + After(75, kTapStage2), 700), 0);
    const int map = FrameOf("scene", "name", "MapScene");
    const int press = map + 60 + 1;
    EXPECT_EQ(FrameOf("transition", "state", "in", 1), press);
    // Black half a second later: the world changes and the introduction starts in its place.
    const auto worlds = Writes("isParallel");
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds[0], 1);
    const int played = FrameOf("first_parallel", "state", "play");
    EXPECT_EQ(played, press + 29);
    EXPECT_EQ(Frames("home_screen", "screen", "map").size(), 1u);  // no parallel map
    EXPECT_EQ(Methods("FirstParallelAnimationObj"),
              (std::vector<std::string>{"SeUfo", "SeBomb", "SeBomb2", "SeBomb3", "EndAnimation"}));
    const int ended = FrameOf("first_parallel", "state", "end");
    EXPECT_GT(ended, played + 200);
    // Its end runs to the match behind the black screen, on the first parallel stage.
    EXPECT_EQ(FrameOf("transition", "state", "in", 2), ended);
    const int game = FrameOf("scene", "name", "GameScene");
    EXPECT_GE(game, ended + 29 + 90);
    bool parallelMatch = false;
    for (const auto& j : Events("match_start"))
        parallelMatch |= j.value("mode", "") == "parallel" && j["stage"] == 1;
    EXPECT_TRUE(parallelMatch);
    for (const auto& s : Writes("stamina")) EXPECT_GE(s.get<int>(), 7);
    EXPECT_TRUE(Writes("lastStage").empty());
}

TEST_F(WorldRun, ALaterEntryOpensTheParallelMapBehindTheBlackAndTheWayBackLeavesStage1) {
    Save({{"stageList", "4,4,4,4,4,4,4,4,4,4,4,0"}, {"parallelStageList", "1,9,9,9,9,9,9,9,9,9"}},
         {{"lastStage", 12},
          {"parallelLastStage", 1},
          {"firstPlayParallel", 1},
          {"numShowTutorialMap", 2},
          {"isReview", 1},
          {"allClear", 1}});
    ASSERT_EQ(Home(After(60, std::string("click ") + kGo) + After(70, kTapStage2), 400), 0);
    const int map = FrameOf("scene", "name", "MapScene");
    const int black = map + 60 + 1 + 29;
    // Behind the black screen: the parallel map, with the unlock its opening runs.
    const auto worlds = Writes("isParallel");
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds[0], 1);
    const auto maps = Events("home_screen");
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[1]["parallel"], true);
    EXPECT_EQ(maps[1]["frame"], black);
    EXPECT_EQ(FrameOf("transition", "state", "out", 2), black);
    EXPECT_EQ(FrameOf("first_parallel", "state", "play"), -1);
    const auto unlocked = Writes("parallelStageList");
    ASSERT_FALSE(unlocked.empty());
    EXPECT_EQ(unlocked[0], "1,0,9,9,9,9,9,9,9,9");
    EXPECT_GT(FrameOf("anim", "object", "openAnimation"), black);
    EXPECT_TRUE(Writes("lastStage").empty());

    // Back from the parallel map's back node; a tap on stage 1 while the screen goes black.
    Save({}, {{"parallelLastStage", 0}});
    ASSERT_EQ(Home(After(60, std::string("click ") + kBack) +
                       After(70, "click Canvas/MapUi/MapScrollParallel/Content/stage1"),
                   300),
              0);
    const int back = FrameOf("scene", "name", "MapScene") + 60 + 1 + 29;
    const auto selections = Writes("parallelLastStage");
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0], 1);
    const auto normal = Writes("isParallel");
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0], 0);
    const auto screens = Events("home_screen");
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[1]["parallel"], false);
    EXPECT_EQ(screens[1]["frame"], back);
    for (const auto& j : trace) {
        if (j["event"] == "pref" && j["key"] == "parallelLastStage") {
            EXPECT_EQ(j["frame"], back);
        }
    }
}

// The stamina bubble of a stage that costs 3 with none left, and the advertisement ending as
// forced; presses at once, during a gain and later.
TEST_F(WorldRun, TheStaminaAdvertisementPaysTwoPointsOnlyWhenFinished) {
    struct Case {
        const char* ads;
        int presses;  // counted by the analytics event
        bool shown;
        bool paid;
    };
    const Case cases[] = {{"finished", 2, true, true},
                          {"skipped", 3, true, false},
                          {"failed", 3, true, false},
                          {"unavailable", 3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        std::filesystem::remove_all(dir / "data");
        Save({{"stageList", "4,4,4,4,4,0,9,9,9,9,9,9"},
              {"lastDifficultyList", "1,1,1,1,4,1,1,1,1,1,1"}},
             {{"lastStage", 5}, {"stamina", 0}, {"numShowTutorialMap", 2}});
        ads = c.ads;
        ASSERT_EQ(Home(After(60, std::string("click ") + kBubble) +
                           After(110, std::string("try click ") + kBubble) +
                           After(220, std::string("try click ") + kBubble),
                       450),
                  0);
        const int map = FrameOf("scene", "name", "MapScene");
        const auto presses = Events("analytics");
        ASSERT_EQ(static_cast<int>(presses.size()), c.presses);
        for (const auto& p : presses) {
            EXPECT_EQ(p["name"], "Ad_Stamina");
            EXPECT_EQ(p["ad"], 1);
        }
        EXPECT_EQ(presses[0]["frame"], map + 61);
        EXPECT_EQ(Frames("ad", "action", "show").size(), c.shown ? presses.size() : 0u);
        std::vector<int> gains;
        std::vector<int> paid;
        for (const auto& j : trace)
            if (j["event"] == "pref" && j["key"] == "stamina" && j["value"] > 0) {
                paid.push_back(j["value"].get<int>());
                gains.push_back(j["frame"].get<int>());
            }
        if (!c.paid) {
            EXPECT_TRUE(paid.empty());
            continue;
        }
        // One point at each of the header's two gain moments, for each finished advertisement.
        ASSERT_EQ(paid, (std::vector<int>{1, 2, 3, 4}));
        const auto moments = Frames("anim", "object", "StaminaGetAnimation");
        ASSERT_EQ(moments.size(), 4u);
        EXPECT_EQ(gains, moments);
        // The press during the first gain did nothing.
        const auto finishes = Frames("ad", "action", "finish");
        ASSERT_FALSE(finishes.empty());
        EXPECT_LT(finishes[0], map + 111);
        EXPECT_GT(gains[1], map + 111);
    }
}

TEST_F(WorldRun, ATapOnAWorldCaptionStaysWithTheCaption) {
    // With stage 4 chosen, revenge 1's node lies at the normal map's left edge, its saucer under
    // the "Earth" caption; no parallel node reaches up to the "Parallel" one.
    struct Case {
        const char* what;
        bool parallel;
        const char* tap;
        bool selects;
    };
    const Case cases[] = {
        {"the Earth caption over revenge 1", false, "tap 30 98", false},
        {"revenge 1 below the caption", false, "tap 30 140", true},
        {"the Parallel caption", true, "tap 30 98", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir / "data");
        Save({{"stageList", "1,1,1,1,1,1,1,1,1,1,1,1"},
              {"stageRevenge3List", "1,1,1"},
              {"parallelStageList", "1,1,1,1,1,1,1,1,1,1"}},
             {{"lastStage", 4},
              {"numShowTutorialMap", 2},
              {"firstPlayParallel", 1},
              {"numShowTutorialParallel", 3},
              {"isParallel", c.parallel ? 1 : 0},
              {"parallelLastStage", 2}});
        ASSERT_EQ(Home(After(120, c.tap), 300), 0);
        const int tapped = FrameOf("scene", "name", "MapScene") + 120;
        int selections = 0;
        for (const auto& j : trace)
            if (j["event"] == "pref" && j["frame"].get<int>() >= tapped)
                for (const char* key :
                     {"lastStage", "isRevenge3", "lastStageRevenge3", "parallelLastStage"})
                    selections += j["key"] == key;
        EXPECT_EQ(selections > 0, c.selects);
    }
}

}  // namespace
}  // namespace game::test
