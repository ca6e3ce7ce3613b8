#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "home/screens/map_scroll_controller.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/world.h"
#include "platform/system/system_info.h"
#include "platform/time/time.h"
#include "runner/runner.h"

namespace game::test {
namespace {

using Trace = std::vector<nlohmann::json>;

// Looks at the running game after every frame, as a player's eye would.
class Probe : public sb::FrameSystem {
  public:
    std::function<void(std::int64_t frame)> look;
    void AfterFrame() override {
        if (look) look(sb::Time::frameCount());
    }
};

// The program on its shipped scenes, headless, from a saved state: the title goes home once it
// has loaded, and the map screen is played from there.
class MapFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        dir = std::filesystem::temp_directory_path() /
              ("skybat_map_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        shots = std::filesystem::path(SKYBAT_BIN).parent_path() / "screenshots";
        std::filesystem::create_directories(shots);
        sb::SystemInfo::SetLocaleOverride("en_US");
    }
    void TearDown() override {
        sb::SystemInfo::SetLocaleOverride("");
        std::filesystem::remove_all(dir);
        sb::log::SetQuiet(false);
    }

    void Save(const std::map<std::string, std::string>& texts,
              const std::map<std::string, int>& ints) {
        sb::Prefs::Open((dir / "data").string());
        sb::Prefs::SetInt("firstPlay", 1);
        for (const auto& [k, v] : texts) sb::Prefs::SetString(k, v);
        for (const auto& [k, v] : ints) sb::Prefs::SetInt(k, v);
        sb::Prefs::Close();
    }
    int Saved(const std::string& key) {
        sb::Prefs::Open((dir / "data").string());
        int v = sb::Prefs::GetInt(key, -1);
        sb::Prefs::Close();
        return v;
    }
    std::string SavedText(const std::string& key) {
        sb::Prefs::Open((dir / "data").string());
        std::string v = sb::Prefs::GetString(key, "");
        sb::Prefs::Close();
        return v;
    }

    Trace Run(int frames, const std::string& script,
              std::vector<std::pair<std::int64_t, std::string>> screenshots = {}) {
        sb::RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.dataDir = (dir / "data").string();
        o.trace = (dir / "trace.jsonl").string();
        o.clock = "2026-12-26T09:00:00";
        o.input = (dir / "input.txt").string();
        std::ofstream(o.input) << script;
        for (auto& [f, name] : screenshots) o.screenshots.push_back({f, (shots / name).string()});
        EXPECT_EQ(sb::Run(o, [this] { sb::Engine::AddSystem(&probe); }), 0);
        sb::Engine::RemoveSystem(&probe);
        Trace t;
        std::ifstream in(o.trace);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) t.push_back(nlohmann::json::parse(line));
        for (auto& [f, name] : screenshots)
            EXPECT_GT(std::filesystem::file_size(shots / name), 1000u) << name;
        return t;
    }
    static std::vector<nlohmann::json> Lines(
        const Trace& t, const std::string& event,
        const nlohmann::json& fields = nlohmann::json::object()) {
        std::vector<nlohmann::json> out;
        for (const auto& l : t) {
            if (l["event"] != event) continue;
            bool match = true;
            for (auto it = fields.begin(); it != fields.end(); ++it)
                if (!l.contains(it.key()) || l[it.key()] != it.value()) match = false;
            if (match) out.push_back(l);
        }
        return out;
    }
    static int FrameOf(const Trace& t, const std::string& event,
                       const nlohmann::json& fields = nlohmann::json::object()) {
        auto l = Lines(t, event, fields);
        return l.empty() ? -1 : l.front()["frame"].get<int>();
    }
    static bool Shown(const std::string& path) {
        sb::GameObject* o = sb::World::Find(path);
        return o && o->activeInHierarchy();
    }

    std::filesystem::path dir, shots;
    Probe probe;
};

// Script lines that act a number of frames after the home scene has come, at screen points of
// the map while the view stands at stage 3 (a 270 x 480 screen).
std::string AfterArrival(int frames, const std::string& verb) {
    return "on scene name=MapScene +" + std::to_string(frames) + " " + verb + "\n";
}
constexpr const char* kTapStage2 = "tap 27 156";
constexpr const char* kTapPlay = "tap 135 392";

TEST_F(MapFlowTest, APickedStageScrollsIntoViewItsTabSetsTheCostAndPlayPaysAndGoesToTheMatch) {
    Save({{"stageList", "2,2,2,0,9,9,9,9,9,9,9,9"}}, {{"lastStage", 3}, {"stamina", 5}});
    float viewAtPick = -1;
    bool fadedBeforeMatch = false;
    std::int64_t arrived = -1;
    probe.look = [&](std::int64_t f) {
        if (sb::World::ActiveSceneName() != "MapScene") return;
        if (arrived < 0) arrived = f;
        if (f == arrived + 100)
            if (auto* m = sb::World::FindObjectOfType<MapScrollController>())
                viewAtPick = m->viewPosition();
        if (SoundManager* sm = sb::World::FindObjectOfType<SoundManager>(); sm && sm->isFadeOut())
            fadedBeforeMatch = true;
    };
    Trace t = Run(420,
                  AfterArrival(50, kTapStage2) +
                      AfterArrival(110, "click Canvas/MapUi/StageDetail/ButtonHard") +
                      AfterArrival(170, "click Canvas/MapUi/StageDetail/ButtonPlayBall"),
                  {{110, "map_normal.png"}, {230, "map_detail.png"}});
    int map = FrameOf(t, "scene", {{"name", "MapScene"}});
    ASSERT_GT(map, 0);
    ASSERT_LT(map, 110);
    EXPECT_EQ(FrameOf(t, "pref", {{"key", "lastStage"}, {"value", 2}}), map + 51);
    EXPECT_NEAR(viewAtPick, 0.046f, 1e-3);
    EXPECT_EQ(
        FrameOf(t, "pref", {{"key", "lastDifficultyList"}, {"value", "1,3,1,1,1,1,1,1,1,1,1"}}),
        map + 111);
    // Stage 2 on Hard costs 2.
    EXPECT_EQ(FrameOf(t, "pref", {{"key", "stamina"}, {"value", 3}}), map + 171);
    EXPECT_TRUE(fadedBeforeMatch);
    // The screen goes black (0.5 s), then the match is held back 1.5 s more.
    int game = FrameOf(t, "scene", {{"name", "GameScene"}});
    EXPECT_NEAR(game - (map + 171), 120, 3);
    EXPECT_EQ(Saved("stamina"), 3);
}

TEST_F(MapFlowTest, WithTooLittleStaminaPlayIsRefusedAndTheAdvertisementBubbleShows) {
    Save({{"stageList", "2,2,2,0,9,9,9,9,9,9,9,9"}}, {{"lastStage", 3}, {"stamina", 0}});
    bool bubble = false, play = true;
    std::int64_t arrived = -1;
    probe.look = [&](std::int64_t f) {
        if (sb::World::ActiveSceneName() != "MapScene") return;
        if (arrived < 0) arrived = f;
        if (f != arrived + 120) return;
        bubble = Shown("Canvas/MapUi/StageDetail/FukidashiAd");
        play = Shown("Canvas/MapUi/StageDetail/ButtonPlayBall");
    };
    Trace t = Run(300, AfterArrival(80, kTapPlay), {{190, "map_no_stamina.png"}});
    EXPECT_TRUE(bubble);
    EXPECT_FALSE(play);
    for (const auto& l : Lines(t, "pref", {{"key", "stamina"}})) EXPECT_EQ(l["value"], 0) << l;
    EXPECT_EQ(FrameOf(t, "scene", {{"name", "GameScene"}}), -1);
}

TEST_F(MapFlowTest, ANewlyOpenedStageUnlocksOnceWithItsCompanionAndLeavesTheMapOpen) {
    // The rate prompt that follows this unlock was already shown.
    Save({{"stageList", "1,1,1,9,9,9,9,9,9,9,9,9"}, {"stageRevenge3List", "9,9,9"}},
         {{"lastStage", 3}, {"isReview", 1}});
    // The sequence takes about 3.6 s from the arrival.
    Trace t = Run(420, AfterArrival(260, kTapStage2), {{180, "map_unlock.png"}});
    auto clips = Lines(t, "anim", {{"object", "openAnimation"}, {"method", "EndAnimation"}});
    EXPECT_EQ(clips.size(), 2u);  // stage 4 and revenge node 1
    EXPECT_EQ(SavedText("stageList"), "1,1,1,0,9,9,9,9,9,9,9,9");
    EXPECT_EQ(SavedText("stageRevenge3List"), "0,9,9");
    // The map answers again once the sequence is over.
    EXPECT_EQ(FrameOf(t, "pref", {{"key", "lastStage"}, {"value", 2}}),
              FrameOf(t, "scene", {{"name", "MapScene"}}) + 261);

    Save({}, {{"lastStage", 3}});
    Trace again = Run(300, "");
    EXPECT_EQ(Lines(again, "anim", {{"object", "openAnimation"}}).size(), 0u);
}

TEST_F(MapFlowTest, TheParallelWorldAndALockedSelectionLookRight) {
    Save({{"parallelStageList", "2,1,0,9,9,9,9,9,9,9"}, {"stageList", "1,1,1,1,1,1,1,1,1,1,1,0"}},
         {{"isParallel", 1}, {"parallelLastStage", 2}, {"stamina", 8}});
    Run(160, "", {{150, "map_parallel.png"}});
    Save({{"stageList", "1,1,1,0,9,9,9,9,9,9,9,9"}, {"parallelStageList", "9,9,9,9,9,9,9,9,9,9"}},
         {{"isParallel", 0}, {"lastStage", 5}});
    Run(160, "", {{150, "map_locked_selected.png"}});
}

}  // namespace
}  // namespace game::test
