#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/sound_data.h"
#include "common/fixture_components.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/system/system_info.h"
#include "runner/runner.h"

namespace game::test {
namespace {

using Trace = std::vector<nlohmann::json>;

// The result fixture scenes played by the program, headless, as a player's runs.
class ResultRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        dir = std::filesystem::temp_directory_path() /
              ("skybat_result_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        sb::SystemInfo::SetLocaleOverride("en_US");
    }
    void TearDown() override {
        sb::SystemInfo::SetLocaleOverride("");
        std::filesystem::remove_all(dir);
        sb::log::SetQuiet(false);
    }

    void SetSavedInt(const std::string& key, int v) {
        sb::Prefs::Open((dir / "data").string());
        sb::Prefs::SetInt(key, v);
        sb::Prefs::Close();
    }

    Trace Run(const std::string& scene, int frames, const std::string& script,
              const std::string& ads = "",
              std::vector<std::pair<std::int64_t, std::string>> shots = {}) {
        sb::RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.scene = scene;
        o.clock = "2026-12-26T09:00:00";
        o.dataDir = (dir / "data").string();
        o.trace = (dir / "trace.jsonl").string();
        o.ads = ads;
        o.width = 270;
        o.height = 480;
        o.screenshots = std::move(shots);
        o.input = (dir / "input.txt").string();
        std::ofstream(o.input) << script;
        EXPECT_EQ(sb::Run(o, [] { game::RegisterFixtureComponents(); }), 0) << scene;
        Trace t;
        std::ifstream in(o.trace);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) t.push_back(nlohmann::json::parse(line));
        return t;
    }
    static int Count(const Trace& t, const std::string& event, const std::string& key,
                     const std::string& value) {
        int n = 0;
        for (const auto& l : t) n += l["event"] == event && l.value(key, "") == value;
        return n;
    }
    static std::vector<std::string> Errors(const Trace& t) {
        std::vector<std::string> out;
        for (const auto& l : t)
            if (l["event"] == "error") out.push_back(l.dump());
        return out;
    }

    std::filesystem::path dir;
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
    SetSavedInt("firstPlay", 1);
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
    SetSavedInt("firstPlay", 1);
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
