/*
 * Starts whole headless runs through sb::Run, several in one process, and judges them by exit
 * status, trace text and picture files. The fixture gives the tests a temporary directory; RunWith
 * writes an input script there, runs a scene for 90 frames and leaves a trace that Slurp reads
 * back. The components defined here emit "fixture" lines or cause faults, so the trace shows what
 * happened in which frame. State that outlives a run, such as caches and the preference store, can
 * reach the next one, so some tests clear or check it. The command line parser is tested on its
 * own at the end.
 */
#include "runner/runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_table.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

using namespace sb;

namespace {
// Exercises tweens, routines, delayed calls, animation events and input in one object.
class Busy : public Component {
  public:
    void Awake() override {
        RegisterAnimEvent("Beat", [this](const AnimEventArg&) {
            trace::Emit("fixture", {{"what", "beat"}});
        });
    }
    void Start() override {
        // Ends after 0.5 s, so a run has to last longer than that for "tween" to reach the trace.
        tween::LocalMove(gameObject(), {30, 0, 0}, 0.5f)->OnComplete([] {
            trace::Emit("fixture", {{"what", "tween"}});
        });
        StartRoutine(Loop());
        Invoke([] { trace::Emit("fixture", {{"what", "invoke"}}); }, 0.3f);
    }
    void Update() override {
        // The reaction test counts on exactly one line per tap.
        if (Input::GetMouseButtonDown()) trace::Emit("fixture", {{"what", "tap"}});
    }
    Routine Loop() {
        for (int i = 0; i < 3; ++i) {
            // The wait comes before the line is emitted, so ticks 0, 1 and 2 fall due after about
            // 0.25, 0.5 and 0.75 s.
            co_await WaitForSeconds{0.25f};
            // The order of the fields matters: a test searches the trace for "what" directly
            // followed by "i".
            trace::Emit("fixture", {{"what", "tick"}, {"i", i}});
        }
    }
};

// Moves its sprite each frame, and at frame 20 points it and the label at things that are not
// there: the faults are logged while the frame is drawn.
class Breaker : public Component {
  public:
    void Update() override {
        // Runs from -19 in frame 1 through 0 in frame 20 to 19 in frame 39, then wraps to -20.
        // Neighbouring frames differ, so a picture taken of the wrong frame would not match.
        gameObject()->transform().localPosition.x = float(Time::frameCount() % 40) - 20;
        // Frame 20 comes before frame 30, the only one the "skip" run draws, so the faults arise
        // in a frame that run leaves undrawn.
        if (Time::frameCount() != 20) return;
        gameObject()->GetComponent<SpriteRenderer>()->SetSprite("fixtures/not_drawn_yet");
        World::Find("Canvas/Label")->GetComponent<Text>()->SetKey("no.such.key");
    }
};

// A file that can't be opened gives "", so two missing files compare equal; the tests therefore
// also look for content.
std::string Slurp(const std::string& p) {
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

class RunnerTest : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        log::SetQuiet(true);
        // The process id keeps test processes running side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("skybat_runner_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        paths::SetAssetRoots({SKYBAT_TEST_DIR "/data", SKYBAT_ASSET_DIR});
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        log::SetQuiet(false);
    }
    int RunWith(const std::string& script, const std::string& traceName,
                const std::string& scene = "runner_fixture") {
        std::string in = (dir / (traceName + ".in")).string();
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the run reads it.
        std::ofstream(in) << script;
        RunOptions o;
        o.headless = true;
        o.frames = 90;
        o.scene = scene;
        // Shared by the runs of one test and removed in TearDown, so stored data can't pass from
        // one test to the next.
        o.dataDir = (dir / "data").string();
        o.input = in;
        o.trace = (dir / traceName).string();
        // Registration happens anew in each run; a second run in the same process may register the
        // same type again.
        return sb::Run(o, [] { registry::Register<Busy>(); });
    }
};
}  // namespace

TEST_F(RunnerTest, TwoRunsWithTheSameScriptGiveTheSameTrace) {
    const char* script = "10 tap 100 100\n40 press 10 10\n41 release\n";
    ASSERT_EQ(RunWith(script, "a.jsonl"), 0);
    ASSERT_EQ(RunWith(script, "b.jsonl"), 0);
    std::string a = Slurp((dir / "a.jsonl").string()), b = Slurp((dir / "b.jsonl").string());
    EXPECT_EQ(a, b);
    for (const char* what :
         {"\"scene\"", "\"beat\"", "\"tween\"", "\"tick\"", "\"invoke\"", "\"tap\"", "\"anim\""})
        EXPECT_NE(a.find(what), std::string::npos) << what << " missing from\n" << a;
    // The whole line is matched, which pins the script's frame 10 to the trace's frame 10 with no
    // offset.
    EXPECT_NE(a.find("{\"frame\":10,\"event\":\"fixture\",\"what\":\"tap\"}"), std::string::npos)
        << a;
}

// A headless run draws only the frames a screenshot asks for; drawing every frame must give the
// same trace (faults of undrawn frames included, in their frame) and the same picture.
TEST_F(RunnerTest, UndrawnFramesChangeNeitherTraceNorPictures) {
    auto run = [&](const std::string& name, bool everyFrame) {
        RunOptions o;
        o.headless = true;
        o.frames = 40;
        o.scene = "unseen_frames_fixture";
        o.dataDir = (dir / "data").string();
        o.trace = (dir / (name + ".jsonl")).string();
        // Asks for frames 1 to 30, or for 30 alone. Both ways include frame 30, which gives
        // skip30.png and all30.png to compare.
        for (int f = everyFrame ? 1 : 30; f <= 30; ++f)  // frame 1 is the first drawn
            o.screenshots.emplace_back(f, (dir / (name + std::to_string(f) + ".png")).string());
        // Faults are logged once per process: forget the first run's.
        SpriteCache::Clear();
        TextTable::Reload();
        return sb::Run(o, [] { registry::Register<Breaker>(); });
    };
    ASSERT_EQ(run("skip", false), 0);
    ASSERT_EQ(run("all", true), 0);
    std::string skipped = Slurp((dir / "skip.jsonl").string());
    EXPECT_EQ(skipped, Slurp((dir / "all.jsonl").string()));
    for (const char* fault : {"fixtures/not_drawn_yet", "no.such.key"})
        EXPECT_NE(skipped.find(fault), std::string::npos) << fault << " not logged in\n" << skipped;
    std::string shot = Slurp((dir / "skip30.png").string());
    EXPECT_FALSE(shot.empty());
    EXPECT_EQ(shot, Slurp((dir / "all30.png").string()));
}

TEST_F(RunnerTest, ScriptErrorsFailTheRun) {
    struct {
        const char* script;
        int status;
    } cases[] = {
        {"5 tap 10\n", 2},  // malformed line: refused before the run
        {"5 jump\n", 2},    // unknown verb
        {"on fixture what=tick +0 click Nowhere/Button\n", 3},
        {"on fixture +0 jump\n", 2},
        {"5 try click Nowhere/Button\non fixture what=tick +1 try click Nowhere/Button\n", 0},
        {"5 click Nowhere/Button\n", 3},  // a missing object fails at its frame
    };
    // Status 2 means the script was refused, 3 that a command failed during the run; "try" turns a
    // missing object into no failure.
    for (auto& c : cases) EXPECT_EQ(RunWith(c.script, "e.jsonl"), c.status) << c.script;
    EXPECT_NE(Slurp((dir / "e.jsonl").string()).find("Nowhere/Button"), std::string::npos);
}

TEST_F(RunnerTest, ReactionsTapAfterTheEventsTheyMatch) {
    ASSERT_EQ(RunWith("on fixture what=tick i=1 +2 tap 100 100\n", "r.jsonl"), 0);
    std::string t = Slurp((dir / "r.jsonl").string());
    auto tick = t.find("\"what\":\"tick\",\"i\":1}");
    ASSERT_NE(tick, std::string::npos) << t;
    // If the tick is on the first line, rfind gives npos and adding 1 wraps to 0, the start of the
    // text.
    auto lineStart = t.rfind('\n', tick) + 1;
    // Skips the 9 characters of {"frame": and stoi stops at the comma. A tick in frame 30 would
    // need its tap in frame 32.
    int frame = std::stoi(t.substr(lineStart + 9));
    std::string tap =
        "{\"frame\":" + std::to_string(frame + 2) + ",\"event\":\"fixture\",\"what\":\"tap\"}";
    EXPECT_NE(t.find(tap), std::string::npos) << tap << " missing from\n" << t;
    // First and last match coincide only when there is a single tap; ticks 0 and 2 must not
    // trigger the reaction.
    EXPECT_EQ(t.find("\"tap\""), t.rfind("\"tap\"")) << "only the second tick is answered\n" << t;
}

namespace impostor {
// Takes the name of one of the game's own types.
class UiController : public Component {};
}  // namespace impostor

TEST_F(RunnerTest, AComponentNameRegisteredTwiceStopsTheStart) {
    RunOptions o;
    o.headless = true;
    o.frames = 5;
    o.scene = "runner_fixture";
    o.dataDir = (dir / "data").string();
    EXPECT_EQ(sb::Run(o, [] { registry::Register<impostor::UiController>(); }), 2);
    // The refused registration must not linger, or this run would return 2 as well.
    EXPECT_EQ(sb::Run(o, [] { registry::Register<Busy>(); }), 0) << "the next start is clean";
}

// A run that stops before its first frame still destroys its objects and closes the store, as
// a finished run does.
TEST_F(RunnerTest, ARunThatStopsEarlyLeavesNothingOpen) {
    ASSERT_EQ(RunWith("", "early.jsonl", "NoSuchScene"), 2);
    Scene* kept = World::PersistentScene();
    EXPECT_TRUE(!kept || kept->roots().empty()) << "the advertisement screen outlived the run";
    // With the run's store closed, this write has to land in memory and not in the run's file.
    Prefs::SetInt("afterTheRun", 1);
    EXPECT_TRUE(Prefs::IsInMemory()) << "the run's store file is still open";
    // Drops the in-memory store so that it doesn't carry over into later tests.
    Prefs::Close();
}

TEST(RunnerOptions, ParsesTheCommandLine) {
    const char* argv[] = {"skybat",       "--headless", "--frames",     "120",
                          "--seed",       "7",          "--clock",      "2026-12-26T09:00:00",
                          "--screenshot", "30:a.png",   "--screenshot", "60:b.png",
                          "--ads",        "skipped"};
    RunOptions o;
    std::string error;
    // 14 is the number of entries in argv and must change with them.
    ASSERT_TRUE(ParseOptions(14, const_cast<char**>(argv), o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.clock, "2026-12-26T09:00:00");
    ASSERT_EQ(o.screenshots.size(), 2u);
    // A repeated --screenshot appends in order, and "60:b.png" splits at the colon into frame 60
    // and a path.
    EXPECT_EQ(o.screenshots[1].first, 60);
    EXPECT_EQ(o.ads, "skipped");
    for (auto bad : {std::vector<const char*>{"skybat", "--frames", "x"},
                     {"skybat", "--ads", "maybe"},
                     {"skybat", "--screenshot", "30"},
                     {"skybat", "--bogus"}}) {
        RunOptions r;
        EXPECT_FALSE(
            ParseOptions(static_cast<int>(bad.size()), const_cast<char**>(bad.data()), r, error));
    }
}
