#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "audio/sound_data.h"
#include "common/fixture_components.h"
#include "common/headless_run.h"

namespace game::test {
namespace {

// The result fixture scenes played by the program, headless, as a player's runs.
class ResultRunTest : public HeadlessRun {
  protected:
    ResultRunTest() : HeadlessRun("result", "en_US") {}

    Trace Run(const std::string& scene, int frames, const std::string& script,
              const std::string& ads = "",
              std::vector<std::pair<std::int64_t, std::string>> shots = {}) {
        sb::RunOptions o = Options(frames, script);
        o.scene = scene;
        o.clock = kRunClock;
        o.ads = ads;
        o.width = 270;
        o.height = 480;
        o.screenshots = std::move(shots);
        EXPECT_EQ(Play(o, [] { game::RegisterFixtureComponents(); }), 0) << scene;
        return trace;
    }
    static int Count(const Trace& t, const std::string& event, const std::string& key,
                     const std::string& value) {
        return HeadlessRun::Count(t, event, {{key, value}});
    }
    static std::vector<std::string> Errors(const Trace& t) {
        std::vector<std::string> out;
        for (const auto& l : Lines(t, "error")) out.push_back(l.dump());
        return out;
    }
};

TEST_F(ResultRunTest, InterstitialAfterFifteenPitchesEndsOnTheMapForEveryOutcome) {
    struct Case {
        const char* scene;
        const char* ads;
        int shows;
    };
    const Case cases[] = {
        // The parallel fixture's match counted 15 pitches since the last interstitial.
        {"fixtures/result_parallel", "finished", 1},
        {"fixtures/result_parallel", "skipped", 1},
        {"fixtures/result_parallel", "failed", 1},
        {"fixtures/result_parallel", "unavailable", 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir / "data");
        Trace t =
            Run(c.scene, 900, "600 click MatchCanvas/ResultScoreParallel/ButtonHome\n", c.ads);
        EXPECT_TRUE(Errors(t).empty()) << c.ads << ": " << Errors(t).front();
        EXPECT_EQ(Count(t, "ad", "action", "show"), c.shows) << c.ads;
        EXPECT_EQ(Count(t, "scene", "name", "MapScene"), 1) << c.ads;
    }
}

TEST_F(ResultRunTest, WithoutFifteenPitchesTheMapLoadsAtOnceAndHomeTwiceLeavesOnce) {
    Save({{"firstPlay", 1}});
    Trace t = Run("fixtures/result_normal_lose", 700,
                  "130 click MatchCanvas/ResultMissionNormal/ButtonNext\n"
                  "420 click MatchCanvas/ResultScore/ButtonHome\n"
                  "421 click MatchCanvas/ResultScore/ButtonHome\n");
    EXPECT_TRUE(Errors(t).empty()) << Errors(t).front();
    EXPECT_EQ(Count(t, "ad", "action", "show"), 0);
    EXPECT_EQ(Count(t, "transition", "state", "in"), 1);
    EXPECT_EQ(Count(t, "scene", "name", "MapScene"), 1);
}

TEST_F(ResultRunTest, WonLostAndChallengeResultsRunCleanToTheirLastScreen) {
    Save({{"firstPlay", 1}});
    const auto shot = [&](const char* name) { return (dir / name).string(); };
    Trace won = Run("fixtures/result_normal_win", 420,
                    "130 click MatchCanvas/ResultMissionNormal/ButtonNext\n", "",
                    {{410, shot("normal_won.png")}});
    EXPECT_TRUE(Errors(won).empty()) << Errors(won).front();
    Trace lost = Run("fixtures/result_normal_lose", 440,
                     "130 click MatchCanvas/ResultMissionNormal/ButtonNext\n", "",
                     {{430, shot("normal_lost.png")}});
    EXPECT_TRUE(Errors(lost).empty()) << Errors(lost).front();
    Trace challenge = Run("fixtures/result_challenge", 760, "", "", {{750, shot("challenge.png")}});
    EXPECT_TRUE(Errors(challenge).empty()) << Errors(challenge).front();
    EXPECT_EQ(Count(challenge, "se", "clip", SoundData::SE_UI_RESULT_HIGHSCORE.sName), 1);
    for (const char* f : {"normal_won.png", "normal_lost.png", "challenge.png"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / f)) << f;
        if (const char* keep = std::getenv("SKYBAT_KEEP_SHOTS"))
            std::filesystem::copy_file(dir / f, std::filesystem::path(keep) / f,
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace game::test
