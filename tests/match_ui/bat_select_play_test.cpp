/*
 * Plays whole bat selection scenes through the real runner and judges them by the trace they
 * leave. A test builds a script whose lines start with a frame number, passes it to Play and stops
 * at once if the exit status is not 0. It then reads actions, saved preferences and scene changes
 * back through Actions and Lines. Nothing is inspected while a scene runs, so a click that must be
 * ignored is proved by the absence of a trace line.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "bat_select_play_fixture.h"

namespace game::test {
namespace {

using Strings = std::vector<std::string>;
using BatSelectPlayTest = PlayTest;

constexpr const char* kTiles = "BatSelectUi/BatSelect/";

TEST_F(BatSelectPlayTest, PickingABatAndASideThenPlay) {
    // The leading std::string makes the whole chain string concatenation; two char pointers cannot
    // be added. Frames must stay below the 200 given to Play, or the late steps would never run.
    const std::string script = std::string("80 click ") + kTiles + "BatButton13\n" + "90 click " +
                               kTiles + "BatButton13\n" +               // now chosen
                               "95 click " + kTiles + "BatButton4\n" +  // not owned
                               "100 click BatSelectUi/BatterSelect/RightHanded\n"
                               "105 click BatSelectUi/BatterSelect/LeftHanded\n"
                               "120 click BatSelectUi/ButtonPlayBall\n"
                               "126 try click " +
                               kTiles + "BatButton1\n";
    ASSERT_EQ(Play("fixtures/bat_select", script, 200, "", {{75, "normal.png"}}), 0);
    ExpectNoErrors();
    // Seven clicks leave three actions: the second click on tile 13, the unowned tile 4, one of
    // the two side clicks and the tile click after play add nothing.
    EXPECT_EQ(Actions("bat_select"), (Strings{"select", "batter", "play"}));
    // One entry proves that clicking the chosen tile again does not save it again. The ASSERT also
    // keeps the [0] below from reading an empty vector.
    ASSERT_EQ(Lines("pref", {{"key", "lastBat"}}).size(), 1u);
    EXPECT_EQ(Lines("pref", {{"key", "lastBat"}})[0]["value"], 13);
    EXPECT_EQ(Lines("pref", {{"key", "lastPos"}})[0]["value"], 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "normal.png"));
}

// One forced advertisement outcome with what it must lead to: paid is the complete list of
// bat_select actions, shows the number of advertisements put on screen.
struct AdCase {
    const char* name;
    const char* ads;
    Strings paid;
    std::size_t shows;
    // The case's name, where the test's output would print its bytes.
    friend void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }
};

class BatSelectAdTest : public PlayTest, public ::testing::WithParamInterface<AdCase> {};

// +HP before the service is ready, then +ATK once it is, then +ATK again if it is still there.
TEST_P(BatSelectAdTest, AnOfferPaysOnlyWhenItsAdvertisementFinished) {
    const AdCase& c = GetParam();
    const std::string script =
        "20 click BatSelectUi/ButtonAdPlus/ButtonPlusHp\n"
        "80 click BatSelectUi/ButtonAdPlus/ButtonPlusAtk\n"
        "160 try click BatSelectUi/ButtonAdPlus/ButtonPlusAtk\n";
    ASSERT_EQ(Play("fixtures/bat_select", script, 260, c.ads, {{100, "offer.png"}}), 0);
    ExpectNoErrors();
    EXPECT_EQ(Actions("bat_select"), c.paid);
    // A finished advertisement gives 1, since the offer is gone when frame 160 tries again.
    // Skipped and failed ones leave the offer up, so the second try makes 2. An unavailable
    // service shows 0.
    EXPECT_EQ(Lines("ad", {{"action", "show"}}).size(), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Ads, BatSelectAdTest,
                         ::testing::Values(AdCase{"Finished", "finished", {"plus_atk"}, 1},
                                           AdCase{"Skipped", "skipped", {}, 2},
                                           AdCase{"Failed", "failed", {}, 2},
                                           AdCase{"Unavailable", "unavailable", {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatSelectPlayTest, BrokenLastBatOfARunIgnoresClicksAndTakenOfferStaysTaken) {
    const std::string script = std::string("80 click ") + kTiles + "BatButton2\n" +
                               "85 try click BatSelectUi/ButtonAdPlus/ButtonPlusHp\n"
                               "90 click " +
                               kTiles + "BatButton1\n";
    // The outcome is forced to finished, so an offer wrongly left open would show an advertisement
    // and pay, and both checks below would notice.
    ASSERT_EQ(Play("fixtures/bat_select_run", script, 120, "finished", {{75, "run.png"}}), 0);
    ExpectNoErrors();
    EXPECT_EQ(Actions("bat_select"), (Strings{"select"}));
    EXPECT_TRUE(Lines("ad", {{"action", "show"}}).empty());
}

TEST_F(BatSelectPlayTest, BackKeyPausesAndResumesAtOnceThenHomeLeaves) {
    const std::string script =
        "60 back\n"
        "90 back\n"
        "120 back\n"
        "160 click UiWindow/WindowPause/ButtonHome\n";
    ASSERT_EQ(Play("fixtures/bat_select", script, 260), 0);
    ExpectNoErrors();
    EXPECT_EQ(Actions("window"), (Strings{"pause", "resume", "pause", "home"}));
    // The same frame as the second back key, so resuming has no closing delay.
    EXPECT_EQ(Lines("window", {{"action", "resume"}})[0]["frame"], 90);
    const auto scenes = Lines("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "MapScene");
    // back() takes the last value written, which is the one that stays saved after leaving.
    EXPECT_EQ(Lines("pref", {{"key", "lastPlayMode"}}).back()["value"], 0);
}

TEST_F(BatSelectPlayTest, ParallelPairTradesAndTabs) {
    constexpr const char* kPar = "BatSelectParallelUi/BatSelect/";
    const std::string script = std::string("90 click ") + kPar + "BatButton5\n" +  // R 5, L 3
                               "100 click " + kPar + "ButtonL\n" + "110 click " + kPar +
                               "BatButton7\n" +                        // L 7
                               "115 click " + kPar + "BatButton7\n" +  // own tile: nothing
                               "130 click BatSelectParallelUi/ButtonPlayBall\n";
    ASSERT_EQ(Play("fixtures/bat_select_parallel", script, 200, "", {{85, "parallel.png"}}), 0);
    ExpectNoErrors();
    // A trade reports both hands, even the one that did not change. Frame 90 gives R 5 and L 3,
    // frame 110 gives R 5 and L 7. The tab click at 100 and the click on the own tile at 115
    // report nothing.
    EXPECT_EQ(Actions("bat_select"),
              (Strings{"select_r", "select_l", "select_r", "select_l", "play"}));
    const auto r = Lines("pref", {{"key", "parallelLastBatR"}});
    const auto l = Lines("pref", {{"key", "parallelLastBatL"}});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]["value"], 5);
    EXPECT_EQ(l[0]["value"], 3);
    EXPECT_EQ(r[1]["value"], 5);
    EXPECT_EQ(l[1]["value"], 7);
}

}  // namespace
}  // namespace game::test
