#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/camera.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/pixel_snap.h"
#include "platform/render/sprite_prefetch.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "render_fixture.h"

using namespace sb;

TEST_F(RenderTest, SvgSpritesTakeTheirViewBoxSizeAndRasteriseAtWindowScale) {
    auto sp = SpriteCache::Get("ui/button_main");
    ASSERT_TRUE(sp);
    EXPECT_FLOAT_EQ(sp->width, 160);
    EXPECT_FLOAT_EQ(sp->height, 44);
    ASSERT_TRUE(sp->texture);
    EXPECT_FLOAT_EQ(sp->scale, 2);
    EXPECT_EQ(SpriteCache::Get("ui/button_main"), sp);  // cached
}

// Leaving a scene forgets the sprites only it held; one still held stays the same, and a
// missing one is not tried (and logged) again.
TEST_F(RenderTest, SpritesNoOneHoldsAreDroppedAndLoadAgain) {
    auto held = SpriteCache::Get("ui/button_main");
    const int width = SpriteCache::Get("ui/button_secondary")->texture->width();
    int errors = log::ErrorCount();
    EXPECT_EQ(SpriteCache::Get("fixtures/no_such_sprite"), nullptr);
    int size = SpriteCache::Size();
    SpriteCache::DropUnused();
    EXPECT_EQ(SpriteCache::Size(), size - 1);
    EXPECT_EQ(SpriteCache::Get("ui/button_main"), held);
    EXPECT_EQ(SpriteCache::Get("fixtures/no_such_sprite"), nullptr);
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    auto again = SpriteCache::Get("ui/button_secondary");
    ASSERT_TRUE(again && again->texture);
    EXPECT_EQ(again->texture->width(), width);
}

// One sprite is forgotten on request only when no one holds it; a renderer that moves to
// another sprite lets go of the one it drew.
TEST_F(RenderTest, ADroppedSpriteGoesOnlyWhenNoOneHoldsIt) {
    World::CreateObject("Cam")->AddComponent<Camera>();
    auto* sr = World::CreateObject("Picture")->AddComponent<SpriteRenderer>();
    sr->SetSprite("ui/button_main");
    Frames(1);
    const int size = SpriteCache::Size();
    SpriteCache::Drop("ui/button_main");
    EXPECT_EQ(SpriteCache::Size(), size);  // drawn by the renderer
    sr->SetSprite("ui/button_secondary");
    SpriteCache::Drop("ui/button_main");
    EXPECT_EQ(SpriteCache::Size(), size - 1);
    SpriteCache::Drop("ui/no_such_sprite");
    EXPECT_EQ(SpriteCache::Size(), size - 1);
    auto again = SpriteCache::Get("ui/button_main");
    ASSERT_TRUE(again && again->texture);
}

TEST_F(RenderTest, MissingOrUnreadableSpritesAreLoggedOnceAndNull) {
    for (const char* address :
         {"fixtures/no_such_sprite", "fixtures/unreadable", "fixtures/huge"}) {
        int before = log::ErrorCount();
        EXPECT_EQ(SpriteCache::Get(address), nullptr) << address;
        EXPECT_EQ(SpriteCache::Get(address), nullptr) << address;
        EXPECT_EQ(log::ErrorCount(), before + 1) << address;
    }
    // A renderer with a missing sprite draws nothing and does not stop the frame.
    World::CreateObject("Cam")->AddComponent<Camera>();
    World::CreateObject("Ghost")->AddComponent<SpriteRenderer>()->SetSprite(
        "fixtures/no_such_sprite");
    Frames(1);
}

// The image library leaks what it parsed of an SVG it finds no size in (a file cut inside its
// <svg> tag, a negative width): such a file must be refused before it gets there. The leak
// checker of the sanitizer build is what would catch one that slips through.
TEST_F(RenderTest, CutOrSizelessSvgFilesAreRefusedBeforeTheImageLibrary) {
    std::string whole;
    ASSERT_TRUE(paths::ReadText("sprites/ui/button_main.svg", whole));
    size_t tagEnd = whole.find('>');
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"in_svg_tag", whole.substr(0, tagEnd)},
        {"in_child", whole.substr(0, whole.find('"', tagEnd) + 2)},
        {"before_end", whole.substr(0, whole.rfind("</svg>"))},
        {"negative_width", std::string(R"(<svg viewBox="0 0 4 4" width="-4"/>)")},
    };
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "cut_sprites";
    std::filesystem::create_directories(root / "sprites/cut");
    for (const auto& c : cases)
        std::ofstream(root / "sprites/cut" / (std::string(c.name) + ".svg"), std::ios::binary)
            << c.text;
    auto roots = paths::AssetRoots();
    roots.insert(roots.begin(), root.string());
    paths::SetAssetRoots(roots);
    // The start-up prefetch reads them on its own threads first.
    std::vector<std::string> addresses;
    for (const auto& c : cases) addresses.push_back(std::string("cut/") + c.name);
    SpritePrefetch::StartAddresses(addresses, render::PixelScale());
    SpritePrefetch::Wait();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int before = log::ErrorCount();
        EXPECT_EQ(SpriteCache::Get(std::string("cut/") + c.name), nullptr);
        EXPECT_EQ(log::ErrorCount(), before + 1);
    }
    // The whole file still draws.
    EXPECT_TRUE(SpriteCache::Get("ui/button_main")->texture);
    SpritePrefetch::Stop();
    std::filesystem::remove_all(root);
}

TEST_F(RenderTest, TextImagesFollowTheLanguageAndAMissingKeyShowsItself) {
    SetLanguage(1);
    auto en = SpriteCache::Get("text:fixture.hello");
    SetLanguage(3);
    auto ko = SpriteCache::Get("text:fixture.hello");
    ASSERT_TRUE(en && ko);
    EXPECT_NE(en->width, ko->width);
    EXPECT_GT(en->height, 0);
    int before = log::ErrorCount();
    EXPECT_EQ(TextTable::Get(1, "fixture.nothing"), "fixture.nothing");
    EXPECT_EQ(log::ErrorCount(), before + 1);
    SetLanguage(9);
    EXPECT_EQ(Language(), 1);  // out of range: English
}

TEST_F(RenderTest, AMissingFontIsLoggedAndTextDrawsNothing) {
    render::SetFontPath("/nonexistent/font.ttc");
    int before = log::ErrorCount();
    EXPECT_EQ(SpriteCache::Get("text:fixture.hello"), nullptr);
    EXPECT_GE(log::ErrorCount(), before + 1);
}

namespace {

SpriteRenderer* Square(const char* name, Color c, int order, float z) {
    GameObject* o = World::CreateObject(name);
    o->transform().localPosition = {0, 0, z};
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite("fixtures/ball");
    sr->SetSize({40, 40});
    sr->SetColor(c);
    sr->SetSortingOrder(order);
    return sr;
}

}  // namespace

// Sorting order first, then z (further back first), then hierarchy order.
TEST_F(RenderTest, DrawOrderIsSortingOrderThenDepthThenHierarchy) {
    World::CreateObject("Cam")->AddComponent<Camera>();
    struct {
        int orderA, orderB;
        float zA, zB;
        bool aOnTop;
    } cases[] = {
        {0, 0, 0, 0, false},   // later in the hierarchy on top
        {1, 0, 0, 0, true},    // higher sorting order
        {0, 0, -1, 0, true},   // nearer
        {0, 1, -5, 0, false},  // order beats depth
    };
    for (const auto& c : cases) {
        World::NewEmptyScene("Order");
        World::CreateObject("Cam")->AddComponent<Camera>();
        Square("A", {1, 0, 0, 1}, c.orderA, c.zA);
        Square("B", {0, 0, 1, 1}, c.orderB, c.zB);
        render::DrawOnly();
        auto px = render::ReadPixel(270, 480);
        ASSERT_TRUE(px);
        EXPECT_TRUE(Near(*px, c.aOnTop ? 1 : 0, 0, c.aOnTop ? 0 : 1))
            << c.orderA << "," << c.orderB << "," << c.zA << "," << c.zB << " got " << px->r << ","
            << px->b;
    }
}

TEST_F(RenderTest, PixelSnapRoundsToEvenAndRestoresAfterRendering) {
    const std::pair<float, float> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2},  {-0.5f, 0},
                                             {-1.5f, -2}, {3.7f, 4}, {-2.2f, -2}};
    for (auto [in, out] : cases) EXPECT_EQ(PixelSnap::SnapUnit(in), out) << in;

    // Seen during the frame's drawing: whole units; after it: the true position again.
    GameObject* o = World::CreateObject("Snapped");
    o->AddComponent<PixelSnap>();
    o->transform().localPosition = {10.5f, -3.25f, 2};
    struct Watch : FrameSystem {
        GameObject* o;
        Vec3 seen{};
        void Render() override { seen = o->transform().localPosition; }
    } watch;
    watch.o = o;
    Engine::AddSystem(&watch);
    Frames(1);
    Engine::RemoveSystem(&watch);
    EXPECT_EQ(watch.seen, (Vec3{10, -3, 2}));
    EXPECT_EQ(o->transform().localPosition, (Vec3{10.5f, -3.25f, 2}));
}

TEST_F(RenderTest, RequestedScreenshotIsWrittenAtItsFrame) {
    World::CreateObject("Cam")->AddComponent<Camera>()->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    std::string path = ::testing::TempDir() + "render_shot.png";
    std::filesystem::remove(path);
    render::RequestScreenshot(Time::frameCount() + 3, path);
    Frames(2);
    EXPECT_FALSE(std::filesystem::exists(path));
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(path));
    auto px = render::ReadPixel(5, 5);
    ASSERT_TRUE(px);
    EXPECT_TRUE(Near(*px, 0.2f, 0.4f, 0.6f));
    EXPECT_FALSE(render::SaveScreenshot("/nonexistent/dir/x.png"));
}

// Frames nobody sees look their sprites up for their size only; the first frame drawn (a
// screenshot's) rasterises them, the same pixels as a run that draws every frame.
TEST_F(RenderTest, UnseenFramesKeepNoPixelsUntilOneIsDrawn) {
    World::CreateObject("Cam")->AddComponent<Camera>();
    auto* sr = World::CreateObject("Picture")->AddComponent<SpriteRenderer>();
    sr->SetSprite("ui/button_main");
    Frames(1);
    const auto drawn = sr->Resolved();
    ASSERT_TRUE(drawn && drawn->texture);
    const std::vector<std::uint32_t> pixels = drawn->texture->pixels();
    render::SetSkipUnseenFrames(true);
    Frames(2);
    auto unseen = sr->Resolved();
    ASSERT_TRUE(unseen);
    EXPECT_FLOAT_EQ(unseen->width, 160);
    EXPECT_FLOAT_EQ(unseen->height, 44);
    EXPECT_EQ(unseen->texture, nullptr);
    unseen.reset();
    std::string path = ::testing::TempDir() + "render_unseen.png";
    render::RequestScreenshot(Time::frameCount() + 1, path);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(path));
    auto shown = sr->Resolved();
    ASSERT_TRUE(shown && shown->texture);
    EXPECT_EQ(shown->texture->pixels(), pixels);
    Frames(1);  // unseen again: the pixels stay
    EXPECT_EQ(sr->Resolved(), shown);
    render::SetSkipUnseenFrames(false);
}

// A picture the camera does not show (beside the view, or scaled to nothing) is read for its
// size only; once it comes into view it is rasterised and draws as one shown from the start.
TEST_F(RenderTest, APictureOutOfViewHasNoPixelsUntilSeenThenDrawsTheSame) {
    World::CreateObject("Cam")->AddComponent<Camera>();
    auto* sr = World::CreateObject("Picture")->AddComponent<SpriteRenderer>();
    sr->SetSprite("ui/button_main");
    auto shot = [](const std::string& name) {
        std::string path = ::testing::TempDir() + name;
        render::RequestScreenshot(Time::frameCount() + 1, path);
        Frames(1);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string shown = shot("view_shown.png");
    ASSERT_FALSE(shown.empty());
    struct Case {
        const char* name;
        Vec3 position, scale;
    };
    const Case cases[] = {
        {"right of the view", {300, 0, 0}, {1, 1, 1}},
        {"below the view", {0, -400, 0}, {1, 1, 1}},
        {"scaled to nothing", {0, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteCache::Clear();
        sr->transform().localPosition = c.position;
        sr->transform().localScale = c.scale;
        Frames(2);
        auto unseen = sr->Resolved();
        ASSERT_TRUE(unseen);
        EXPECT_FLOAT_EQ(unseen->width, 160);
        EXPECT_EQ(unseen->texture, nullptr);
        unseen.reset();
        sr->transform().localPosition = {0, 0, 0};
        sr->transform().localScale = {1, 1, 1};
        EXPECT_EQ(shot("view_seen.png"), shown);
        auto seen = sr->Resolved();
        ASSERT_TRUE(seen && seen->texture);
    }
    // Partly inside the view counts as seen.
    SpriteCache::Clear();
    sr->transform().localPosition = {200, 0, 0};
    Frames(1);
    EXPECT_NE(sr->Resolved()->texture, nullptr);
}

// A screen size set by hand (tests do) must not make the read-back overrun its picture, and the
// next start takes the window's size again.
TEST_F(RenderTest, AScreenshotIsTheWholeWindowWhateverScreenSizeWasSet) {
    World::CreateObject("Cam")->AddComponent<Camera>();
    Screen::SetSize(270, 480);
    std::string path = ::testing::TempDir() + "render_whole.png";
    ASSERT_TRUE(render::SaveScreenshot(path));
    // The PNG's header holds its width and height, big-endian, at bytes 16 and 20.
    std::ifstream png(path, std::ios::binary);
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    auto at = [&](int i) {
        return head[i] << 24 | head[i + 1] << 16 | head[i + 2] << 8 | head[i + 3];
    };
    EXPECT_EQ(at(16), 540);
    EXPECT_EQ(at(20), 960);
    ASSERT_TRUE(render::Init(true));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

// The bars beside a camera that leaves part of the screen are black, also after a frame in
// which that camera filled the screen with its colour.
TEST_F(RenderTest, OnlyTheCameraViewportTakesItsColourAndTheBarsStayBlack) {
    auto* cam = World::CreateObject("Cam")->AddComponent<Camera>();
    cam->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    Frames(1);
    cam->SetRect({0.25f, 0, 0.5f, 1});
    Frames(1);
    auto bar = render::ReadPixel(5, 480), inside = render::ReadPixel(270, 480);
    ASSERT_TRUE(bar && inside);
    EXPECT_TRUE(Near(*bar, 0, 0, 0));
    EXPECT_TRUE(Near(*inside, 0.2f, 0.4f, 0.6f));
    cam->SetRect({0, 0, 1, 1});
    Frames(1);
    bar = render::ReadPixel(5, 480);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(Near(*bar, 0.2f, 0.4f, 0.6f));
}

// Turned sprites go through the headless blend too: they must land turned, in draw order with
// the upright ones around them.
TEST_F(RenderTest, TurnedSpritesLandTurnedAndKeepTheirDrawOrder) {
    World::CreateObject("Cam")->AddComponent<Camera>();
    SpriteRenderer* under = Square("Under", {1, 0, 0, 1}, 0, 0);
    under->SetSize({200, 200});
    SpriteRenderer* bar = Square("Bar", {0, 0, 1, 1}, 1, 0);
    bar->SetSize({160, 30});  // a wide ellipse, stood upright by the turn
    bar->gameObject()->transform().localRotation = 90;
    Square("Top", {0, 1, 0, 1}, 2, 0)->SetSize({10, 10});
    render::DrawOnly();
    struct Probe {
        int x, y;
        int channel;  // the one colour there (the ball is shaded, so only its hue is sure)
    } probes[] = {
        {270, 480, 1},                           // the upright sprite drawn last
        {270, 480 - 60, 2},                      // the turned bar reaches up and down...
        {270, 480 + 60, 2}, {270 - 60, 480, 0},  // ...but no longer sideways
        {270 + 60, 480, 0},
    };
    for (const auto& p : probes) {
        auto px = render::ReadPixel(p.x, p.y);
        ASSERT_TRUE(px);
        const float c[3] = {px->r, px->g, px->b};
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(k == p.channel ? c[k] > 0.4f : c[k] < 0.05f)
                << p.x << "," << p.y << " got " << px->r << "," << px->g << "," << px->b;
    }
}

// A PNG (one pixel a unit) is stretched once to the window's scale and covers exactly its size.
TEST_F(RenderTest, PngSpritesCoverTheirSizeAtWindowScale) {
    auto sp = SpriteCache::Get("fixtures/orange_dot");
    ASSERT_TRUE(sp && sp->texture);
    EXPECT_FLOAT_EQ(sp->width, 4);
    World::CreateObject("Cam")->AddComponent<Camera>();
    World::CreateObject("Dot")->AddComponent<SpriteRenderer>()->SetSprite("fixtures/orange_dot");
    render::DrawOnly();
    struct {
        int x, y;
        bool inside;
    } cases[] = {{266, 476, true},  {273, 483, true},  {270, 480, true}, {265, 480, false},
                 {274, 480, false}, {270, 475, false}, {270, 484, false}};
    for (const auto& c : cases) {
        auto px = render::ReadPixel(c.x, c.y);
        ASSERT_TRUE(px);
        EXPECT_EQ(Near(*px, 230 / 255.0f, 120 / 255.0f, 30 / 255.0f), c.inside)
            << c.x << "," << c.y;
    }
}
