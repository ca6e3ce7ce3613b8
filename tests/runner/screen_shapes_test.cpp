#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "runner/runner.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The camera's clear colour in the test's copies of the scenes: whatever of it shows on the
// screen is a place that nothing draws.
constexpr const char* kClear = "#FF00FF";

struct Shape {
    int w, h;
};

// The home and the match as a player sees them on a phone, a tall phone and a tablet: the
// backgrounds reach every edge of the screen and the HUD keeps inside the screen and its safe
// area.
class ScreenShapes : public ::testing::Test {
  protected:
    void SetUp() override {
        log::SetQuiet(true);
        dir = fs::temp_directory_path() / ("skybat_shapes_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "content/scenes");
        paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        for (const char* scene : {"MapScene", "GameScene"}) {
            std::string text;
            ASSERT_TRUE(paths::ReadText(std::string("scenes/") + scene + ".json", text));
            json doc = json::parse(text);
            for (json& o : doc["objects"])
                if (o["name"] == "Main Camera")
                    for (json& c : o["components"])
                        if (c["type"] == "Camera") c["background"] = kClear;
            std::ofstream(dir / "content/scenes" / (std::string(scene) + ".json")) << doc.dump();
        }
    }
    void TearDown() override {
        Close();
        fs::remove_all(dir);
        log::SetQuiet(false);
    }

    // The renderer outlives a run in one process, and keeps its first size: it is started again
    // for each shape.
    static void Close() {
        CloseServices();
        render::Shutdown();
    }
    void Open(Shape s) {
        Close();
        const fs::path data = dir / ("data_" + std::to_string(s.w) + "x" + std::to_string(s.h));
        Prefs::Open(data.string());
        for (auto [k, v] : {std::pair{"firstPlay", 1},
                            {"numShowTutorial", 3},
                            {"numShowTutorialMap", 2},
                            {"isReview", 1},
                            {"lastStage", 3},
                            {"lastBat", 1},
                            {"stamina", 5}})
            Prefs::SetInt(k, v);
        Prefs::SetString("stageList", "1,1,0,9,9,9,9,9,9,9,9,9");
        Prefs::Close();
        RunOptions o;
        o.headless = true;
        o.width = s.w;
        o.height = s.h;
        o.clock = "2026-12-26T09:00:00";
        o.dataDir = data.string();
        o.assets = (dir / "content").string();
        ASSERT_TRUE(OpenServices(o));
        ASSERT_TRUE(World::LoadSceneNow("TitleScene"));
    }
    // Steps frames until `done` holds, at most `limit` of them.
    static bool FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Engine::Frame(1.0 / 60.0);
        }
        return done();
    }
    static bool Shown(const char* path) {
        GameObject* o = World::Find(path);
        return o && o->activeInHierarchy();
    }
    static void Click(const char* path) {
        GameObject* o = World::Find(path);
        ASSERT_TRUE(o) << path;
        o->GetComponent<Button>()->onClick.Invoke();
    }
    // The object's rect in window pixels.
    static Rect WindowRect(const char* path) {
        GameObject* o = World::Find(path);
        if (!o) return {};
        auto* rt = o->GetComponent<RectTransform>();
        const RectLayout l = rt->Layout();
        const Affine m = rt->canvas()->CanvasToWindow() * l.toCanvas;
        const Vec2 a = m.Apply({l.local.x, l.local.y});
        const Vec2 b = m.Apply({l.local.xMax(), l.local.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Each edge of the picture on which half or more of the pixels show the clear colour (or
    // the black outside a camera's view).
    static std::vector<std::string> BareEdges(Shape s) {
        render::DrawOnly();
        auto bare = [](int x, int y) {
            const Color c = render::ReadPixel(x, y).value_or(Color{});
            const int r = int(c.r * 255), g = int(c.g * 255), b = int(c.b * 255);
            return (r > g + 60 && b > g + 60) || (r + g + b == 0);
        };
        struct Edge {
            const char* name;
            int n;
            std::function<bool(int)> at;
        };
        const Edge edges[] = {{"top", s.w, [&](int i) { return bare(i, 0); }},
                              {"bottom", s.w, [&](int i) { return bare(i, s.h - 1); }},
                              {"left", s.h, [&](int i) { return bare(0, i); }},
                              {"right", s.h, [&](int i) { return bare(s.w - 1, i); }}};
        std::vector<std::string> out;
        for (const Edge& e : edges) {
            int count = 0;
            for (int i = 0; i < e.n; ++i) count += e.at(i);
            if (count * 2 >= e.n) out.push_back(e.name);
        }
        return out;
    }
    static void ExpectInside(const std::vector<const char*>& paths, const Rect& area,
                             const char* areaName) {
        for (const char* p : paths) {
            ASSERT_TRUE(Shown(p)) << p;
            const Rect r = WindowRect(p);
            EXPECT_TRUE(r.x >= area.x - 0.5f && r.xMax() <= area.xMax() + 0.5f &&
                        r.y >= area.y - 0.5f && r.yMax() <= area.yMax() + 0.5f)
                << p << " at (" << r.x << "," << r.y << " " << r.w << "x" << r.h << ") leaves the "
                << areaName << " (" << area.x << "," << area.y << " " << area.w << "x" << area.h
                << ")";
        }
    }

    fs::path dir;
};

TEST_F(ScreenShapes, BackgroundsReachEveryEdgeAndTheHudKeepsToTheSafeArea) {
    for (Shape s : {Shape{540, 960}, {540, 1170}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Open(s);
        const Rect screen{0, 0, float(s.w), float(s.h)};
        ASSERT_EQ(Screen::width(), s.w);
        ASSERT_EQ(Screen::height(), s.h);

        // The home, once its black screen has gone.
        ASSERT_TRUE(
            FramesUntil([] { return Shown("Canvas/MapUi/StageDetail/ButtonPlayBall"); }, 400));
        ASSERT_TRUE(FramesUntil([] { return !Shown("UiHud/Transition"); }, 200));
        FramesUntil([] { return false; }, 120);  // the footer comes up
        EXPECT_EQ(BareEdges(s), std::vector<std::string>{}) << "home";
        const Rect homeSafe = WindowRect("UiHud/SafeArea");
        ExpectInside({"UiHud/SafeArea"}, screen, "screen");
        ExpectInside(
            {"UiHud/SafeArea/Header/CoinPlate", "UiHud/SafeArea/Header/StaminaGauge",
             "UiHud/SafeArea/Header/StaminaCount", "UiHud/SafeArea/Fotter/ButtonWeapon",
             "UiHud/SafeArea/Fotter/ButtonSetting", "Canvas/MapUi/StageDetail/ButtonPlayBall"},
            homeSafe, "home's safe area");

        // The match of stage 3, from Play to its HUD.
        Click("Canvas/MapUi/StageDetail/ButtonPlayBall");
        ASSERT_TRUE(FramesUntil([] { return Shown("BatSelectUi/ButtonPlayBall"); }, 600));
        EXPECT_EQ(BareEdges(s), std::vector<std::string>{}) << "bat selection";
        FramesUntil([] { return false; }, 120);  // the selection slides in
        Click("BatSelectUi/ButtonPlayBall");
        ASSERT_TRUE(FramesUntil(
            [] { return Shown("UiCanvas/SafeArea/ButtonPause") && Shown("UiCanvas/BallCount"); },
            900));
        FramesUntil([] { return false; }, 60);
        EXPECT_EQ(BareEdges(s), std::vector<std::string>{}) << "match";
        const Rect matchSafe = WindowRect("UiCanvas/SafeArea");
        ExpectInside({"UiCanvas/SafeArea"}, screen, "screen");
        ExpectInside({"UiCanvas/SafeArea/ButtonPause", "UiCanvas/BallCount",
                      "UiCanvas/EnemyHpGauge", "UiCanvas/BatHpGauge"},
                     matchSafe, "match's safe area");
    }
}

// The bats screen's tile strip runs from side to side of every screen, and its scroll still
// brings the first and the last tile to the middle.
TEST_F(ScreenShapes, TheBatStripSpansTheScreenAndCentresItsEndTiles) {
    constexpr const char* kStrip = "Canvas/WeaponUi/WeaponScroll";
    for (Shape s : {Shape{540, 960}, {540, 1170}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Open(s);
        ASSERT_TRUE(
            FramesUntil([] { return Shown("Canvas/MapUi/StageDetail/ButtonPlayBall"); }, 400));
        ASSERT_TRUE(FramesUntil([] { return !Shown("UiHud/Transition"); }, 200));
        FramesUntil([] { return false; }, 120);  // the footer comes up
        Click("UiHud/SafeArea/Fotter/ButtonWeapon");
        ASSERT_TRUE(FramesUntil([&] { return Shown(kStrip); }, 120));
        const Rect strip = WindowRect(kStrip);
        EXPECT_NEAR(strip.x, 0, 0.5f);
        EXPECT_NEAR(strip.xMax(), float(s.w), 0.5f);
        // Bat 1 leads the strip and bat 12 ends it.
        for (const char* tile : {"Bat12", "Bat1"}) {
            const std::string path = std::string(kStrip) + "/Content/" + tile;
            Click(path.c_str());
            FramesUntil([] { return false; }, 60);  // the glide
            const Rect r = WindowRect(path.c_str());
            EXPECT_NEAR(r.x + r.w / 2, s.w / 2.0f, r.w * 0.05f) << tile;
        }
    }
}

}  // namespace
}  // namespace sb
