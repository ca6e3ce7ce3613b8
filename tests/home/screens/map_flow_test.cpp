/*
 * Runs the program from the title to the map screen and plays it by script from a prepared saved
 * state. Save fills the store, Run plays a number of frames and returns the trace, and the tests
 * look up in it the frame at which a value was written or a scene came. What the trace does not
 * carry, such as the scroll position or a visible bubble, is sampled by a probe after each frame.
 * Script lines are timed from the arrival of the map, so the loading time before it does not shift
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "common/headless_run.h"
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

// Looks at the running game after every frame, as a player's eye would.
class Probe : public sb::FrameSystem {
  public:
    // May stay empty; the probe then does nothing.
    std::function<void(std::int64_t frame)> look;
    void AfterFrame() override {
        if (look) look(sb::Time::frameCount());
    }
};

// The program on its shipped scenes, headless, from a saved state: the title goes home once it
// has loaded, and the map screen is played from there.
class MapFlowTest : public HeadlessRun {
  protected:
    MapFlowTest() : HeadlessRun("map", "en_US") {}
    void SetUp() override {
        HeadlessRun::SetUp();
        shots = std::filesystem::path(SKYBAT_BIN).parent_path() / "screenshots";
        std::filesystem::create_directories(shots);
    }

    // Written in two steps that add up in one store, so keys that are not named keep their values.
    // The unlock test relies on this for its second run.
    void Save(const std::map<std::string, std::string>& texts,
              const std::map<std::string, int>& ints) {
        HeadlessRun::Save({{"firstPlay", 1}}, {texts.begin(), texts.end()});
        HeadlessRun::Save({ints.begin(), ints.end()});
    }

    Trace Run(int frames, const std::string& script,
              std::vector<std::pair<std::int64_t, std::string>> screenshots = {}) {
        sb::RunOptions o = Options(frames, script);
        o.clock = kRunClock;
        for (auto& [f, name] : screenshots) o.screenshots.push_back({f, (shots / name).string()});
        // The probe joins the engine inside the callback and is removed right after the run,
        // because the engine holds a pointer to a member of this test.
        EXPECT_EQ(Play(o, [this] { sb::Engine::AddSystem(&probe); }), 0);
        sb::Engine::RemoveSystem(&probe);
        for (auto& [f, name] : screenshots)
            EXPECT_GT(std::filesystem::file_size(shots / name), 1000u) << name;
        return trace;
    }
    static bool Shown(const std::string& path) {
        // An object that is not in the scene counts as not shown.
        sb::GameObject* o = sb::World::Find(path);
        return o && o->activeInHierarchy();
    }

    std::filesystem::path shots;
    Probe probe;
};

// Script lines that act a number of frames after the home scene has come, at screen points of
// the map while the view stands at stage 3 (a 270 x 480 screen).
std::string AfterArrival(int frames, const std::string& verb) {
    return "on scene name=MapScene +" + std::to_string(frames) + " " + verb + "\n";
}
// Both points hold only for the view at stage 3, so the tests using them save lastStage as 3.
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
        // The tap comes 50 frames after arrival, so the scroll has had 50 frames to settle.
        if (f == arrived + 100)
            if (auto* m = sb::World::FindObjectOfType<MapScrollController>())
                viewAtPick = m->viewPosition();
        // Looked at only while the map is the active scene, so a fade seen here began before the
        // match.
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
    // FrameOf gives -1 when nothing matches. The upper bound makes sure that the picture taken at
    // frame 110 already shows the map.
    EXPECT_EQ(FrameOf(t, "pref", {{"key", "lastStage"}, {"value", 2}}), map + 51);
    EXPECT_NEAR(viewAtPick, 0.046f, 1e-3);
    // A scripted action shows its write one frame later, hence +51 for the tap at +50.
    EXPECT_EQ(
        FrameOf(t, "pref", {{"key", "lastDifficultyList"}, {"value", "1,3,1,1,1,1,1,1,1,1,1"}}),
        map + 111);
    // Stage 2 on Hard costs 2.
    EXPECT_EQ(FrameOf(t, "pref", {{"key", "stamina"}, {"value", 3}}), map + 171);
    EXPECT_TRUE(fadedBeforeMatch);
    // The screen goes black (0.5 s), then the match is held back 1.5 s more.
    int game = FrameOf(t, "scene", {{"name", "GameScene"}});
    // 0.5 s + 1.5 s = 2 s, or 120 frames at 60 per second.
    EXPECT_NEAR(game - (map + 171), 120, 3);
    EXPECT_EQ(SavedInt("stamina"), 3);
}

TEST_F(MapFlowTest, WithTooLittleStaminaPlayIsRefusedAndTheAdvertisementBubbleShows) {
    Save({{"stageList", "2,2,2,0,9,9,9,9,9,9,9,9"}}, {{"lastStage", 3}, {"stamina", 0}});
    // Both start as the opposite of what is expected, so the test fails if the probe never gets to
    // look.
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
    // A refused press must not write any other stamina value, such as a negative one.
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
    // The fourth entry goes from 9, locked, to 0, open, and is saved, so the next run finds
    // nothing left to unlock.
    EXPECT_EQ(SavedString("stageList"), "1,1,1,0,9,9,9,9,9,9,9,9");
    EXPECT_EQ(SavedString("stageRevenge3List"), "0,9,9");
    // The map answers again once the sequence is over.
    EXPECT_EQ(FrameOf(t, "pref", {{"key", "lastStage"}, {"value", 2}}),
              FrameOf(t, "scene", {{"name", "MapScene"}}) + 261);

    // Only the selection is set again; the stage lists stay as the first run saved them.
    Save({}, {{"lastStage", 3}});
    Trace again = Run(300, "");
    EXPECT_EQ(Lines(again, "anim", {{"object", "openAnimation"}}).size(), 0u);
}

TEST_F(MapFlowTest, TheParallelWorldAndALockedSelectionLookRight) {
    // These two runs produce pictures to be looked at; the only checks are those inside Run.
    Save({{"parallelStageList", "2,1,0,9,9,9,9,9,9,9"}, {"stageList", "1,1,1,1,1,1,1,1,1,1,1,0"}},
         {{"isParallel", 1}, {"parallelLastStage", 2}, {"stamina", 8}});
    Run(160, "", {{150, "map_parallel.png"}});
    // Overwrites the lists of the first run and selects stage 5, whose entry is 9, so the map
    // opens on a locked stage.
    Save({{"stageList", "1,1,1,0,9,9,9,9,9,9,9,9"}, {"parallelStageList", "9,9,9,9,9,9,9,9,9,9"}},
         {{"isParallel", 0}, {"lastStage", 5}});
    Run(160, "", {{150, "map_locked_selected.png"}});
}

}  // namespace
}  // namespace game::test
