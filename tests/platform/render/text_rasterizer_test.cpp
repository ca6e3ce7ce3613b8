#include "platform/render/text_rasterizer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/gpu_texture.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "render_fixture.h"

using namespace sb;

namespace {
Text* Label(GameObject* canvas, const char* name, float y) {
    GameObject* o = World::CreateObject(name, canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({120, 20});
    rt->SetAnchoredPosition({0, y});
    return o->AddComponent<Text>();
}
}  // namespace

// Every size and outline is drawn by one font switched between them: a text comes out the same
// whatever was drawn before it.
TEST_F(RenderTest, TextDrawsTheSameAfterOtherSizesAndOutlines) {
    TextStyle big{28, {1, 1, 1, 1}, {0.1f, 0.1f, 0.3f, 1}, 3, 0, 1};
    TextStyle small{11, {1, 0.5f, 0, 1}, {0, 0, 0, 1}, 0, 0, 1};
    auto pixels = [](const TextStyle& st) {
        SDL_Surface* s = TextRasterizer::RenderSurface("Ag 12", st);
        EXPECT_NE(s, nullptr);
        if (!s) return std::vector<Uint32>{};
        KeptPixels k;
        EXPECT_TRUE(GpuTexture::Keep(s, false, k));
        SDL_FreeSurface(s);
        k.pixels.push_back(static_cast<Uint32>(k.width));
        return k.pixels;
    };
    TextRasterizer::Clear();
    auto firstBig = pixels(big);
    auto firstSmall = pixels(small);
    TextRasterizer::Clear();
    auto freshSmall = pixels(small);
    EXPECT_EQ(firstSmall, freshSmall);
    EXPECT_EQ(pixels(big), firstBig);
    EXPECT_EQ(pixels(small), freshSmall);
}

// A label keeps its texture while it is drawn; the texture goes soon after it is not, so text
// that changes every frame leaves no trail of old textures.
TEST_F(RenderTest, TextTexturesLiveWhileDrawn) {
    GameObject* canvas = World::CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Text* steady = Label(canvas, "Steady", 0);
    Text* score = Label(canvas, "Score", 40);
    steady->SetText("Home run");
    steady->SetOutline(true);
    for (int f = 0; f < 50; ++f) {
        score->SetText("Score " + std::to_string(f * 37));
        render::DrawFrame();
    }
    EXPECT_GE(render::TextTextureCount(), 2);
    EXPECT_LE(render::TextTextureCount(), 4);  // the steady label and the last scores
    canvas->SetActive(false);
    for (int f = 0; f < 3; ++f) render::DrawFrame();
    EXPECT_EQ(render::TextTextureCount(), 0);
}

// A changed label's picture is written into the pixels of one the cache dropped: it comes out as
// a fresh one would, and a picture someone still holds is never written over.
TEST_F(RenderTest, TextPicturesInReusedPixelsMatchFreshOnes) {
    TextStyle plain{20, {1, 1, 1, 1}, {0.1f, 0.1f, 0.3f, 1}, 0, 0, 1};
    TextStyle outlined = plain;
    outlined.outlinePx = 2;
    auto fresh = [](const std::string& text, const TextStyle& st) {
        TextRasterizer::Clear();  // nothing left to reuse
        SDL_Surface* s = TextRasterizer::RenderSurface(text, st);
        KeptPixels k;
        EXPECT_TRUE(s && GpuTexture::Keep(s, false, k)) << text;
        if (s) SDL_FreeSurface(s);
        return k;
    };
    auto text = [](int frame, int label) {
        // Shorter and longer numbers in turn, so reused pixels are of other sizes.
        return "Label " + std::to_string(label) + ": " + std::to_string((frame % 3 + 1) * 4099);
    };
    std::vector<std::pair<std::string, const TextStyle*>> labels;
    for (int f = 0; f < 8; ++f)
        for (int i = 0; i < 4; ++i)
            for (const TextStyle* st : {&plain, &outlined}) labels.push_back({text(f, i), st});
    std::vector<KeptPixels> want;
    for (const auto& [t, st] : labels) want.push_back(fresh(t, *st));
    TextRasterizer::Clear();
    auto held = TextRasterizer::Get("Held 8888", outlined);
    ASSERT_NE(held, nullptr);
    const std::vector<std::uint32_t> heldPixels = held->pixels();
    std::size_t k = 0;
    for (int f = 0; f < 8; ++f) {
        for (int i = 0; i < 8; ++i, ++k) {
            auto got = TextRasterizer::Get(labels[k].first, *labels[k].second);
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->width(), want[k].width) << labels[k].first;
            EXPECT_EQ(got->height(), want[k].height) << labels[k].first;
            EXPECT_TRUE(got->pixels() == want[k].pixels) << labels[k].first << " frame " << f;
        }
        TextRasterizer::EndFrame();
    }
    EXPECT_TRUE(held->pixels() == heldPixels);
}

namespace {

struct WrapCase {
    const char* what;
    const char* text;
    bool fits;  // on one line of the label's width
};

const WrapCase kWrapCases[] = {
    {"short latin", "Home run", true},
    {"digits", "1234567", true},
    {"kana", "ランキング", true},
    {"trailing space", "Score ", true},
    {"words past the width", "A home run over the far fence", false},
};

std::string Shot(const std::filesystem::path& dir, const char* name) {
    std::string path = (dir / name).string();
    EXPECT_TRUE(render::SaveScreenshot(path));
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

// A left-aligned line that fits its width draws the same whether the label wraps or not; one
// that does not fit still breaks into lines.
TEST_F(RenderTest, WrappingOnlyChangesLinesThatDoNotFit) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("skybat_wrap_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    GameObject* canvas = World::CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Text* label = Label(canvas, "Label", 0);
    label->SetOutline(true);
    auto shotWith = [&](const WrapCase& c, bool wrap) {
        label->Configure(Settings(nlohmann::json{{"text", c.text}, {"wrap", wrap}}, "test",
                                  label->gameObject(), nullptr));
        return Shot(dir, "shot.png");
    };
    for (const auto& c : kWrapCases) {
        std::string line = shotWith(c, false);
        EXPECT_EQ(shotWith(c, true) == line, c.fits) << c.what;
    }
    fs::remove_all(dir);
}
