#include "platform/render/sprite_prefetch.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace sb;

namespace {
std::string SvgText(const std::string& address) {
    std::string text;
    EXPECT_TRUE(paths::ReadText("sprites/" + address + ".svg", text)) << address;
    return text;
}

// The bytes of a screenshot of this sprite drawn alone.
std::string Drawn(const std::string& address) {
    World::NewEmptyScene("Shot");
    World::CreateObject("Cam")->AddComponent<Camera>();
    World::CreateObject("Picture")->AddComponent<SpriteRenderer>()->SetSprite(address);
    auto file = std::filesystem::temp_directory_path() / "skybat_prefetch_shot.png";
    EXPECT_TRUE(render::SaveScreenshot(file.string()));
    std::ifstream f(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << f.rdbuf();
    return bytes.str();
}

class SpritePrefetchTest : public RenderTest {
  protected:
    void TearDown() override {
        SpritePrefetch::Stop();
        RenderTest::TearDown();
    }
};
}  // namespace

TEST_F(SpritePrefetchTest, TheCacheDrawsAPrefetchedPictureExactlyAsItsOwn) {
    std::string own = Drawn("fixtures/ufo");
    ASSERT_FALSE(own.empty());
    SpriteCache::Clear();
    SpritePrefetch::StartAddresses({"fixtures/ufo", "fixtures/ball"}, render::PixelScale());
    EXPECT_TRUE(Drawn("fixtures/ufo") == own);
    // The cache took it: there is nothing left to hand out.
    int pw = 0, ph = 0;
    std::string text = SvgText("fixtures/ufo");
    ASSERT_TRUE(SpriteCache::SvgPixelSize(text, render::PixelScale(), pw, ph));
    EXPECT_EQ(SpritePrefetch::Take("fixtures/ufo", text, pw, ph), nullptr);
}

// A prefetched picture no drawn frame took (an object not shown yet) is not held for the run:
// it goes with the sprites of the scenes that went, and the cache makes the same one later.
TEST_F(SpritePrefetchTest, APictureNoDrawnFrameTookIsFreedAndLaterDrawsTheSame) {
    std::string own = Drawn("fixtures/ball");
    ASSERT_FALSE(own.empty());
    SpriteCache::Clear();
    SpritePrefetch::StartAddresses({"fixtures/ufo", "fixtures/ball"}, render::PixelScale());
    SpritePrefetch::Wait();
    Drawn("fixtures/ufo");
    SpriteCache::DropUnused();
    int pw = 0, ph = 0;
    std::string text = SvgText("fixtures/ball");
    ASSERT_TRUE(SpriteCache::SvgPixelSize(text, render::PixelScale(), pw, ph));
    EXPECT_EQ(SpritePrefetch::Take("fixtures/ball", text, pw, ph), nullptr);
    EXPECT_TRUE(Drawn("fixtures/ball") == own);
}

TEST_F(SpritePrefetchTest, APictureIsHandedOutOnlyForTheSameTextAndSize) {
    const std::string text = SvgText("fixtures/ball");
    int pw = 0, ph = 0;
    ASSERT_TRUE(SpriteCache::SvgPixelSize(text, 2, pw, ph));
    struct Case {
        const char* what;
        std::string text;
        int pw, ph;
        bool handed;
    } cases[] = {
        {"same", text, pw, ph, true},
        {"edited file", text + " ", pw, ph, false},
        {"other width", text, pw + 1, ph, false},
        {"other height", text, pw, ph - 1, false},
    };
    for (const auto& c : cases) {
        SpritePrefetch::StartAddresses({"fixtures/ball"}, 2);
        SpritePrefetch::Wait();
        EXPECT_EQ(SpritePrefetch::Take("fixtures/ball", c.text, c.pw, c.ph) != nullptr, c.handed)
            << c.what;
        // Once asked for, it is gone either way.
        EXPECT_EQ(SpritePrefetch::Take("fixtures/ball", text, pw, ph), nullptr) << c.what;
    }
}

TEST_F(SpritePrefetchTest, PicturesItCannotMakeAreLeftToTheCache) {
    // A viewBox too large to draw, text with no size, text cut short inside its <svg> tag (the
    // image library leaks on it: the workers must not hand it over either), a PNG and a missing
    // file: the cache still reports what is wrong, once each, and still reads the PNG.
    const std::vector<std::string> refused = {"fixtures/huge", "fixtures/unreadable",
                                              "fixtures/cut_short", "fixtures/no_such_sprite"};
    std::vector<std::string> all = refused;
    all.push_back("fixtures/orange_dot");
    SpritePrefetch::StartAddresses(all, 2);
    SpritePrefetch::Wait();
    int before = log::ErrorCount();
    for (const auto& a : refused) EXPECT_EQ(SpriteCache::Get(a), nullptr) << a;
    EXPECT_EQ(log::ErrorCount(), before + static_cast<int>(refused.size()));
    auto dot = SpriteCache::Get("fixtures/orange_dot");
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->texture);
}

TEST(SpritePrefetchScene, ASceneNamesItsPicturesOnceEachInOrderWithoutTextImages) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> want;
    } cases[] = {
        {"nested objects and arrays",
         R"({"objects":[{"components":[{"type":"SpriteRenderer","sprite":"a/b"}],
             "children":[{"components":[{"type":"Image","sprite":"c"},
                                        {"type":"Image","sprite":"a/b"}]}]}]})",
         {"a/b", "c"}},
        {"text images and empty names",
         R"({"objects":[{"sprite":"text:title.logo"},{"sprite":""},{"sprite":"d"}]})",
         {"d"}},
        {"a sprite key that is not a name",
         R"({"sprite":{"sprite":"e"},"x":[{"sprite":3}]})",
         {"e"}},
        {"not JSON", R"({"objects":[)", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SpritePrefetch::AddressesIn(c.json), c.want) << c.what;
}
