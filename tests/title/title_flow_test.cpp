/*
 * Runs the whole program headless on the title scene and judges it by its trace: which steps,
 * animations and scenes were recorded, and on which frame. A test prepares saved data, content or
 * cloud state, calls Run with a frame limit and an optional input script, then compares frames
 * looked up in the trace, where -1 means that no entry matched. Launches without a saved firstPlay
 * go through the opening to GameScene; later ones go straight to MapScene. Text source, cloud
 * settings and added engine systems are process-wide, so whatever a test changes there has to be
 * put back after the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/headless_run.h"
#include "platform/cloud/cloud.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/system/system_info.h"
#include "platform/time/time.h"
#include "runner/runner.h"
#include "state/game_manager.h"

namespace game::test {
namespace {

// Holds back one master table until a given frame, as a slow device would.
class SlowTable : public sb::FrameSystem {
  public:
    // The test's text source parks the loader's callback in pending when this address is asked
    // for; the file itself is read only when the callback is released.
    std::string address;
    std::int64_t frame = 0;
    std::function<void(bool, std::string)> pending;
    void PollInput() override {
        if (pending && sb::Time::frameCount() >= frame) {
            std::string text;
            bool ok = sb::paths::ReadText(address, text);
            // The callback is taken out and pending cleared before the call, so it runs once and
            // may itself cause a new request to be parked. The explicit nullptr matters because a
            // moved-from std::function is not guaranteed to be empty.
            auto done = std::move(pending);
            pending = nullptr;
            done(ok, text);
        }
    }
};

// Notes whether any of the named objects of the title is shown in a drawn frame.
class ShownWatch : public sb::FrameSystem {
  public:
    // The flag only ever goes up during a run, so one frame with one of these objects is enough.
    // Whoever reuses the watch must reset it first.
    std::vector<std::string> names;
    bool shown = false;
    void Render() override {
        sb::Scene* s = sb::World::ActiveScene();
        if (!s || s->name() != "TitleScene") return;
        for (const std::string& n : names)
            if (sb::World::Find(n)) shown = true;
    }
};

// The program run in this process on the shipped title scene, headless, with a trace.
class TitleFlowTest : public HeadlessRun {
  protected:
    TitleFlowTest() : HeadlessRun("title", "en_US") {}
    void TearDown() override {
        // Tests install their own source from inside the run, and it would otherwise stay in place
        // for the next test.
        GameManager::SetTextSource(nullptr);
        HeadlessRun::TearDown();
    }

    // An empty assets string leaves the shipped content in use, while a directory is put in front
    // of it. The run must exit with 0, and extra is where a test installs its text source or
    // engine systems.
    Trace Run(int frames, const std::string& script = "", std::function<void()> extra = {},
              const std::string& assets = "") {
        sb::RunOptions o = Options(frames, script);
        o.assets = assets;
        o.width = 270;
        o.height = 480;
        EXPECT_EQ(Play(o, extra), 0);
        return trace;
    }
};

TEST_F(TitleFlowTest, FirstLaunchPlaysTheOpeningOffersSkipAfterLoadingAndGoesIntoTheMatch) {
    Trace t = Run(720, "120 click KX_ButtonSkip\n");
    int loaded = FrameOf(t, "title", {{"step", "loaded"}});
    int skip = FrameOf(t, "skip_button", {{"shown", true}});
    ASSERT_GE(loaded, 0);
    EXPECT_EQ(FrameOf(t, "title", {{"step", "opening"}, {"variant", "subtitled"}}), 1);
    EXPECT_EQ(skip, loaded);  // offered once loading is done, never before
    for (const char* label : {"bgm", "se"}) EXPECT_GE(FrameOf(t, "asset", {{"label", label}}), 0);
    EXPECT_GE(FrameOf(t, "asset", {{"address", "Csv/enemyMasterData.csv"}}), 0);

    int end = FrameOf(t, "title", {{"step", "opening_end"}});
    // The script clicks on frame 120 and the end of the opening is traced one frame later.
    EXPECT_EQ(end, 121);
    int black = FrameOf(t, "anim", {{"object", "Transition"}, {"method", "EndAnimation"}});
    ASSERT_GT(black, end);
    int game = FrameOf(t, "scene", {{"name", "GameScene"}});
    // The screen stays black for 7 s, 420 frames, before the match scene. With the end at 121 and
    // a fade of about 30 frames, the scene comes near frame 571, well inside the 720 frames of the
    // run.
    EXPECT_NEAR(game - black, 7 * 60, 3);
    EXPECT_EQ(FrameOf(t, "scene", {{"name", "MapScene"}}), -1);
}

// A damaged copy of the content, put in front with --assets: the title opens its error window
// instead of waiting for a scene that never comes.
TEST_F(TitleFlowTest, AMapOrMatchSceneThatCannotLoadOpensTheErrorWindow) {
    struct Case {
        const char* scene;
        const char* content;
        bool firstLaunch;
    };
    const Case cases[] = {
        {"MapScene", "{\"roots\": [", false},
        {"MapScene", "", false},
        {"GameScene", "not a scene", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " holding '" + c.content + "'");
        // Old data goes first, so that each case starts as a first launch unless Save marks it
        // otherwise below. The content directory is kept, but a first launch heads for GameScene
        // and does not need the MapScene.json damaged by earlier cases.
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "content/scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the run reads it. Opening it also truncates what the previous case
        // wrote.
        std::ofstream(dir / "content/scenes" / (std::string(c.scene) + ".json")) << c.content;
        if (!c.firstLaunch) Save({{"firstPlay", 1}});
        // A first launch needs the longer run to get through the opening, the fade and the 7 s of
        // black before it tries to load its scene.
        Trace t = Run(c.firstLaunch ? 720 : 200, c.firstLaunch ? "120 click KX_ButtonSkip\n" : "",
                      {}, (dir / "content").string());
        int load = FrameOf(t, "title", {{"step", "load_scene"}, {"name", c.scene}});
        int error = FrameOf(t, "title", {{"step", "error_window"}});
        ASSERT_GE(load, 0);
        EXPECT_GT(error, load);
        EXPECT_EQ(FrameOf(t, "scene", {{"name", c.scene}}), -1);
    }
}

TEST_F(TitleFlowTest, LaterLaunchGoesHomeAboutOneSecondAfterLoading) {
    Save({{"firstPlay", 1}});
    Trace t = Run(200);
    int loaded = FrameOf(t, "title", {{"step", "loaded"}});
    ASSERT_GE(loaded, 0);
    EXPECT_EQ(FrameOf(t, "title", {{"step", "opening"}}), -1);
    EXPECT_GE(FrameOf(t, "anim", {{"object", "Loading"}, {"method", "EndAnimation"}}), loaded);
    int in = FrameOf(t, "transition", {{"state", "in"}});
    // The fade to black starts about 12 frames after loading, and the map follows at about 60, so
    // the fade of some 30 frames fits in between.
    EXPECT_NEAR(in - loaded, 12, 2);
    EXPECT_NEAR(FrameOf(t, "scene", {{"name", "MapScene"}}) - loaded, 60, 3);
    EXPECT_EQ(FrameOf(t, "title", {{"step", "error_window"}}), -1);
}

// The cloud's version record decides whether the game may start: a required update holds it at
// the title on either launch, while a missing, failing or slow answer never keeps it waiting.
TEST_F(TitleFlowTest, ARequiredUpdateHoldsTheGameAtTheTitleAndNoAnswerNeverDoes) {
    struct Case {
        const char* what;
        bool firstLaunch;
        std::string required;  // empty: no record
        bool offline;
        int latency;
        bool starts;
    };
    const Case cases[] = {
        {"later launch, update required", false, "99.0.0", false, 6, false},
        {"first launch, update required", true, "99.0.0", false, 6, false},
        {"later launch, up to date", false, "1.0.0", false, 6, true},
        {"later launch, no record", false, "", false, 6, true},
        {"later launch, offline", false, "99.0.0", true, 6, true},
        {"later launch, an answer slower than the wait", false, "99.0.0", false, 900, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        if (!c.firstLaunch) Save({{"firstPlay", 1}});
        if (!c.required.empty()) {
            // The version record is written into the data directory of the coming run, and the
            // store is closed again before the program starts. If Put fails, the test stops before
            // the latency and offline settings are touched, so nothing is left to restore.
            sb::Cloud::Open((dir / "data").string());
            sb::CloudObject v("AppVersion", SKYBAT_VERSION_RECORD_ID);
            v.SetText("versionNum", c.required);
            ASSERT_TRUE(sb::Cloud::Put(v));
            sb::Cloud::Close();
        }
        sb::Cloud::SetLatencyFrames(c.latency);
        sb::Cloud::SetOffline(c.offline);
        Trace t = Run(c.firstLaunch ? 900 : 400, c.firstLaunch ? "120 click KX_ButtonSkip\n" : "");
        sb::Cloud::SetLatencyFrames(sb::Cloud::kDefaultLatencyFrames);
        sb::Cloud::SetOffline(false);
        const char* next = c.firstLaunch ? "GameScene" : "MapScene";
        // Each case must end in exactly one of two ways: the next scene is reached and no update
        // window opens, or the reverse.
        EXPECT_EQ(FrameOf(t, "scene", {{"name", next}}) >= 0, c.starts);
        EXPECT_EQ(FrameOf(t, "title", {{"step", "update_window"}}) >= 0, !c.starts);
        if (c.latency > 6) {
            // It went on after the wait, not after the answer.
            EXPECT_LT(FrameOf(t, "scene", {{"name", next}}), 3 * 60 + 90);
        }
    }
}

TEST_F(TitleFlowTest,
       ATableThatCannotLoadKeepsTheTitleWaitingWithTheErrorWindowAtTheTwentiethTick) {
    Save({{"firstPlay", 1}});
    // Ticks come once a second, so the twentieth is 19 x 60 = 1140 frames after the first. The run
    // of 1260 frames leaves room for tick 21, which shows that the error window does not stop the
    // waiting.
    Trace t = Run(1260, "", [] {
        GameManager::SetTextSource([](const std::string& address, auto done) {
            if (address == "Csv/enemyMasterData.csv") return done(false, "");
            std::string text;
            bool ok = sb::paths::ReadText(address, text);
            done(ok, text);
        });
    });
    int first = FrameOf(t, "title", {{"step", "tick"}, {"count", 1}});
    int error = FrameOf(t, "title", {{"step", "error_window"}});
    EXPECT_EQ(FrameOf(t, "title", {{"step", "tick"}, {"count", 20}}), error);
    EXPECT_NEAR(error - first, 19 * 60, 2);
    EXPECT_EQ(FrameOf(t, "title", {{"step", "loaded"}}), -1);
    EXPECT_EQ(Count(t, "scene", {}), 1);                                   // only the title
    EXPECT_GE(FrameOf(t, "title", {{"step", "tick"}, {"count", 21}}), 0);  // still waiting
}

// A first launch whose loading outlasts the plain opening and the error window still reaches
// the first match once everything is in.
TEST_F(TitleFlowTest, ASlowFirstLaunchGoesOnWhenLoadingFinishes) {
    sb::SystemInfo::SetLocaleOverride("ja_JP");
    // Static, so that the captureless lambdas below can use it and the engine's pointer to it
    // stays valid until RemoveSystem.
    static SlowTable slow;
    slow.address = "Csv/enemyMasterData.csv";
    // Frame 1500 is 25 s, chosen to fall after both other events: the error window at the
    // twentieth tick, near 20 s, and the end of the plain opening, between 21 and 22 s. From there
    // 30 frames of fade and 420 of black bring the match to about frame 1950, just inside the run
    // of 2000.
    slow.frame = 1500;
    Trace t = Run(2000, "", [] {
        sb::Engine::AddSystem(&slow);
        GameManager::SetTextSource([](const std::string& address, auto done) {
            std::string text;
            if (address == slow.address) return void(slow.pending = std::move(done));
            bool ok = sb::paths::ReadText(address, text);
            done(ok, text);
        });
    });
    sb::Engine::RemoveSystem(&slow);
    EXPECT_EQ(FrameOf(t, "title", {{"step", "opening"}, {"variant", "plain"}}), 1);
    int error = FrameOf(t, "title", {{"step", "error_window"}});
    int end = FrameOf(t, "title", {{"step", "opening_end"}});
    int loaded = FrameOf(t, "title", {{"step", "loaded"}});
    EXPECT_GT(end, error);
    EXPECT_GT(loaded, end);
    EXPECT_EQ(FrameOf(t, "skip_button", {{"shown", true}}), -1);  // the opening is over
    int in = FrameOf(t, "transition", {{"state", "in"}});
    EXPECT_EQ(in, loaded);
    int game = FrameOf(t, "scene", {{"name", "GameScene"}});
    ASSERT_GT(game, 0);
    EXPECT_NEAR(game - in, 30 + 7 * 60, 3);
}

TEST_F(TitleFlowTest, KoreanGetsThePlainOpeningWhoseSkipLeadsOn) {
    sb::SystemInfo::SetLocaleOverride("ko_KR");
    Trace t = Run(600, "60 click KX_ButtonSkip\n");
    EXPECT_EQ(FrameOf(t, "title", {{"step", "opening"}, {"variant", "plain"}}), 1);
    EXPECT_EQ(FrameOf(t, "subtitle", {}), -1);
    // The run lasts 10 s, less than the plain opening, so this one end comes from the skip.
    EXPECT_EQ(Count(t, "title", {{"step", "opening_end"}}), 1);
    EXPECT_GT(FrameOf(t, "scene", {{"name", "GameScene"}}), 60);
}

// On a first launch the title's own background and logo lie under the opening's sky the whole
// time: hidden, they are never rasterised, and every frame looks as it did with them drawn.
TEST_F(TitleFlowTest, AFirstLaunchHidesWhatTheOpeningCoversAndLooksTheSame) {
    struct Case {
        const char* locale;
        int width, height;
        const char* script;
    };
    const Case cases[] = {
        {"en_US", 270, 480, "150 click KX_ButtonSkip\n"},
        {"ja_JP", 480, 640, "150 click KX_ButtonSkip\n"},
    };
    nlohmann::json drawn;
    {
        std::string text;
        ASSERT_TRUE(sb::paths::ReadText("scenes/TitleScene.json", text));
        drawn = nlohmann::json::parse(text);
        // The copy differs from the shipped scene only in this key, without which the title leaves
        // its background and logo active under the opening. The lookup expects the controller to
        // be the object's first component.
        for (auto& o : drawn["objects"])
            if (o["name"] == "TitleController") o["components"][0].erase("behindOpening");
    }
    std::filesystem::create_directories(dir / "content/scenes");
    std::ofstream(dir / "content/scenes/TitleScene.json") << drawn.dump();
    // With the skip clicked on frame 150, the first two shots show the opening and the last two
    // what follows it.
    const int frames[] = {1, 100, 200, 400};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        sb::SystemInfo::SetLocaleOverride(c.locale);
        auto shots = [&](const std::string& tag, const std::string& assets) {
            // Without saved data every run is a first launch, which the opening needs.
            std::filesystem::remove_all(dir / "data");
            sb::RunOptions o = Options(450, c.script);
            o.assets = assets;
            o.width = c.width;
            o.height = c.height;
            for (int f : frames)
                o.screenshots.emplace_back(f, (dir / (tag + std::to_string(f) + ".png")).string());
            static ShownWatch watch;
            watch.names = {"Background", "TitleLogo"};
            watch.shown = false;
            EXPECT_EQ(Play(o, [] { sb::Engine::AddSystem(&watch); }), 0);
            sb::Engine::RemoveSystem(&watch);
            return watch.shown;
        };
        // These two results keep the picture comparison meaningful: the objects really are absent
        // in one run and present in the other.
        EXPECT_FALSE(shots("hidden", ""));
        EXPECT_TRUE(shots("drawn", (dir / "content").string()));
        for (int f : frames) {
            auto read = [&](const std::string& tag) {
                std::ifstream in(dir / (tag + std::to_string(f) + ".png"), std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), {});
            };
            std::string hidden = read("hidden");
            // A screenshot that was not written reads as an empty string, and two missing files
            // would otherwise compare as equal.
            EXPECT_FALSE(hidden.empty());
            // Comparing inside EXPECT_TRUE makes a mismatch report the frame instead of printing
            // the bytes of both images.
            EXPECT_TRUE(hidden == read("drawn")) << "frame " << f;
        }
    }
}

}  // namespace
}  // namespace game::test
