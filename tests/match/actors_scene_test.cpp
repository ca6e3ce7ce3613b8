// The actors' fixture scene played by the program, headless, as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common/fixture_components.h"
#include "common/headless_run.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays the program on the fixture scene with scripted input and reads the outcome from its trace.
// Script lines act at a frame number or, with on, a number of frames after a matching trace event.
class ActorsSceneTest : public HeadlessRun {
  protected:
    ActorsSceneTest() : HeadlessRun("actors") {}

    Trace Run(int frames, const std::string& script,
              std::vector<std::pair<std::int64_t, std::string>> shots = {}) {
        sb::RunOptions o = Options(frames, script);
        o.scene = "fixtures/match_actors";
        // One window size for every run: the renderer of the process keeps its first size.
        o.width = 270;
        o.height = 480;
        o.screenshots = std::move(shots);
        EXPECT_EQ(Play(o, [] { RegisterFixtureComponents(); }), 0);
        return trace;
    }
    // The trace's events of one kind (and, given, one field value), in order.
    static Trace Of(const Trace& t, const std::string& event, const std::string& key = "",
                    const std::string& value = "") {
        // Without a key the filter is an empty object, which matches the whole kind.
        return Lines(t, event, key.empty() ? json::object() : json{{key, value}});
    }
    static std::int64_t FrameOf(const Trace& t, const std::string& event, const std::string& key,
                                const std::string& value) {
        return HeadlessRun::FrameOf(t, event, {{key, value}});
    }
};

TEST_F(ActorsSceneTest, TapOnTheSweetSpotIsPerfectAndTheHitReachesTheUfo) {
    // +0 ties the tap to the opening of the perfect window, whatever frame that is. 135 is the
    // middle of the 270 wide window.
    Trace t = Run(330, "on anim method=TimingBest1 +0 tap 135 400\n");
    Trace swings = Of(t, "swing");
    ASSERT_EQ(swings.size(), 1u);
    EXPECT_EQ(swings[0]["code"], "p");
    EXPECT_EQ(swings[0]["fast"], false);
    Trace judged = Of(t, "judge");
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0]["code"], "p");
    std::int64_t impact = FrameOf(t, "anim", "method", "Explotion");
    // A missing impact gives -1 and fails here too.
    ASSERT_GT(impact, judged[0]["frame"].get<std::int64_t>());
    EXPECT_EQ(Of(t, "anim", "method", "Explotion")[0]["object"], "hitBall1");
    // The ball was hit: it never passed.
    EXPECT_EQ(FrameOf(t, "anim", "method", "EndAnimaion"), -1);
    EXPECT_TRUE(Of(t, "error").empty());
}

TEST_F(ActorsSceneTest, TapBeforeTheFirstWindowFindsNoBallAndTheBallPasses) {
    Trace t = Run(330, "on anim method=BallThrow +3 tap 135 400\n");
    Trace swings = Of(t, "swing");
    ASSERT_EQ(swings.size(), 1u);
    // Three frames after the release no window is open, so the swing reads n. It does not settle
    // the ball, which flies on and is judged t when it ends.
    EXPECT_EQ(swings[0]["code"], "n");
    EXPECT_EQ(swings[0]["fast"], true);
    Trace judged = Of(t, "judge");
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0]["code"], "t");
    EXPECT_EQ(FrameOf(t, "anim", "method", "Explotion"), -1);
}

TEST_F(ActorsSceneTest, WithoutATapTheBallEndsAndEveryTierFollows) {
    Trace t = Run(1200, "");
    Trace ends = Of(t, "anim", "method", "EndAnimaion");
    ASSERT_GE(ends.size(), 3u);
    Trace judged = Of(t, "judge");
    ASSERT_EQ(judged.size(), ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_EQ(judged[i]["code"], "t");
        // The miss is judged in the very frame in which the ball's clip ends, and the equal counts
        // above let the two lists be paired by index.
        EXPECT_EQ(judged[i]["frame"], ends[i]["frame"]);
    }
    EXPECT_TRUE(Of(t, "swing").empty());
}

TEST_F(ActorsSceneTest, NextStageReplacesThePitcherMidPitchAndItsEventsNeverFire) {
    // The stage-1 pitcher has begun its pitch when the stage changes.
    Trace t = Run(520,
                  "on anim object=ufo1 method=EndAnimation +40 click Canvas/NextStage\n"
                  "on anim object=pitcher2 method=BallThrow +0 tap 135 400\n");
    std::int64_t switched = -1;
    // Picked by stage number; if stage 2 does not show up, -1 remains and the assertion stops the
    // test.
    for (const json& e : Of(t, "actors_stage"))
        if (e["stage"] == 2) switched = e["frame"];
    ASSERT_GT(switched, 0);
    for (const json& e : Of(t, "anim", "object", "pitcher1"))
        EXPECT_LT(e["frame"].get<std::int64_t>(), switched) << e.dump();
    EXPECT_GT(FrameOf(t, "anim", "object", "pitcher2"), switched);
    EXPECT_GT(FrameOf(t, "anim", "object", "ufo2"), switched);
    // Exactly one ball of the new stage, not one more for the old pitcher's release.
    EXPECT_EQ(Of(t, "anim", "method", "BallThrow").size(), 1u);
    EXPECT_EQ(Of(t, "swing").size(), 1u);  // the click was no swing
    EXPECT_TRUE(Of(t, "error").empty());
}

TEST_F(ActorsSceneTest, ParallelPitchThrowsABallToEachLane) {
    std::string script;
    // Thirteen clicks, at frames 10, 13 and so on to 46. From stage 1 ten clicks reach stage 11,
    // the eleventh goes on to parallel stage 1 and the thirteenth to parallel stage 3.
    for (int i = 0; i < 13; ++i) script += std::to_string(10 + 3 * i) + " click Canvas/NextStage\n";
    script += "on anim method=TimingBest1 +0 tap 135 400\n";
    Trace t = Run(380, script);
    ASSERT_EQ(Of(t, "actors_stage").back()["stage"], 3);
    EXPECT_EQ(Of(t, "actors_stage").back()["parallel"], true);
    EXPECT_EQ(Of(t, "anim", "method", "BallThrow").size(), 1u);
    EXPECT_EQ(Of(t, "anim", "method", "BallThrow2nd").size(), 1u);
    Trace judged = Of(t, "judge");
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_EQ(judged[0]["lane"], 0);
    EXPECT_EQ(judged[1]["lane"], 1);
    EXPECT_EQ(judged[0]["code"], "p");
    EXPECT_EQ(judged[1]["code"], "p");
    EXPECT_EQ(Of(t, "anim", "method", "Explotion").size(), 2u);
}

// One shot per look: stages 1, 6 and 11 and parallel stage 4, each with the ball in flight.
TEST_F(ActorsSceneTest, ScreenshotsOfFourStages) {
    // The number is the count of clicks on NextStage: 14 is ten to reach stage 11 plus four into
    // the parallel world.
    const std::pair<int, const char*> stages[] = {
        {0, "stage1"}, {5, "stage6"}, {10, "stage11"}, {14, "parallel4"}};
    for (auto [clicks, name] : stages) {
        std::string script;
        for (int i = 0; i < clicks; ++i)
            script += std::to_string(10 + 3 * i) + " click Canvas/NextStage\n";
        Trace t = Run(420, script);
        // The first run only finds the frame of the good window. The second repeats the same
        // script and shoots one frame later, so both runs must unfold alike; it is f + 2 frames
        // long to include the shot at f + 1.
        std::int64_t f = FrameOf(t, "anim", "method", "TimingBetter");
        ASSERT_GT(f, 0) << name;
        fs::path png = dir / (std::string(name) + ".png");
        Run(static_cast<int>(f) + 2, script, {{f + 1, png.string()}});
        ASSERT_TRUE(fs::exists(png)) << name;
        // A size floor catches a picture that is nearly empty, which mere existence would not.
        EXPECT_GT(fs::file_size(png), 10000u) << name;
        // With this variable set, the pictures are also copied to the directory it names,
        // replacing earlier ones; the directory has to exist.
        if (const char* keep = std::getenv("SKYBAT_KEEP_SHOTS"))
            fs::copy_file(png, fs::path(keep) / png.filename(),
                          fs::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace game::test
