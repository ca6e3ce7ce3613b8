#include "platform/render/soft_blit.h"

#include <vector>

#include "platform/render/gpu_texture.h"
#include "platform/render/sdl_context.h"
#include "render_fixture.h"

using namespace sb;

namespace {

// A picture of every kind of pixel: clear, see-through in steps and opaque, in changing colours.
SDL_Surface* Picture(Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch);
            Uint8 a = (x + 2 * y) % 5 == 0 ? 0 : static_cast<Uint8>(std::min(255, 40 * (x + y)));
            row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(37 * x), static_cast<Uint8>(53 * y),
                                 static_cast<Uint8>(255 - 11 * (x + y)), a);
        }
    return s;
}

struct Case {
    const char* what;
    SDL_FRect dst;
    SDL_Rect src;   // w 0: the whole texture
    SDL_Rect clip;  // w 0: none
    SDL_Color mod;
};

class SoftBlitTest : public RenderTest {
  protected:
    // The top left of the screen after clearing it and drawing one copy.
    std::vector<Uint32> Drawn(const GpuTexture& t, const Case& c, bool bySdl) {
        SDL_Renderer* r = SdlContext::renderer;
        SetClip(r, nullptr);
        SDL_SetRenderDrawColor(r, 90, 120, 150, 255);
        SDL_RenderClear(r);
        SetClip(r, c.clip.w ? &c.clip : nullptr);
        const SDL_Rect* src = c.src.w ? &c.src : nullptr;
        if (bySdl) {
            SDL_Texture* tex = t.get();
            SDL_SetTextureColorMod(tex, c.mod.r, c.mod.g, c.mod.b);
            SDL_SetTextureAlphaMod(tex, c.mod.a);
            SDL_RenderCopyF(r, tex, src, &c.dst);
        } else {
            EXPECT_TRUE(SoftCopy(r, t, src, c.dst, c.mod)) << c.what;
        }
        SetClip(r, nullptr);
        std::vector<Uint32> px(80 * 80);
        SDL_Rect area{0, 0, 80, 80};
        EXPECT_EQ(SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, px.data(), 80 * 4), 0);
        return px;
    }
};

}  // namespace

// Scaled copies drawn by hand land exactly where and as SDL's software renderer puts them:
// up and down, cut by the clip or by the screen's edge, modulated, from a block of the texture,
// and again from the kept stretched copy.
TEST_F(SoftBlitTest, ScaledCopiesMatchSdlPixelForPixel) {
    ASSERT_TRUE(SdlContext::software);
    const SDL_Color plain{255, 255, 255, 255}, tinted{200, 255, 90, 170};
    const Case cases[] = {
        {"twice the size", {3, 4, 26, 18}, {}, {}, plain},
        {"shrunk, on fractions", {5.7f, 2.2f, 9.6f, 5.9f}, {}, {}, plain},
        {"tinted and faded", {10, 10, 31, 7}, {}, {}, tinted},
        {"a block of it", {1, 1, 20, 20}, {2, 1, 6, 5}, {}, plain},
        {"across the clip", {4, 6, 40, 30}, {}, {11, 9, 17, 40}, tinted},
        {"across the clip's corner", {2, 2, 39, 27}, {}, {0, 0, 21, 13}, plain},
        {"past the screen's edge", {-7, -3, 30, 22}, {}, {}, plain},
        {"past the edge and clipped", {-7, 3, 30, 22}, {}, {2, 0, 12, 60}, tinted},
        {"clip shows nothing", {4, 4, 20, 20}, {}, {60, 60, 5, 5}, plain},
    };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        SDL_Surface* s = Picture(format, 13, 9);
        auto tex = GpuTexture::FromSurface(s);
        SDL_FreeSurface(s);
        ASSERT_NE(tex, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + SDL_GetPixelFormatName(format));
            std::vector<Uint32> want = Drawn(*tex, c, true);
            EXPECT_EQ(Drawn(*tex, c, false), want);
            EXPECT_EQ(Drawn(*tex, c, false), want);  // a kept copy, with its cover now
        }
    }
}

// One texture drawn at more sizes than are kept: each size still draws right after others
// pushed it out.
TEST_F(SoftBlitTest, StretchedCopiesMakeRoomForNewSizes) {
    SDL_Surface* s = Picture(SDL_PIXELFORMAT_ARGB8888, 13, 9);
    auto tex = GpuTexture::FromSurface(s);
    SDL_FreeSurface(s);
    ASSERT_NE(tex, nullptr);
    for (int round = 0; round < 2; ++round)
        for (int w = 14; w < 24; ++w) {
            Case c{"size", {2, 2, float(w), float(w - 4)}, {}, {}, {255, 255, 255, 255}};
            SCOPED_TRACE(w);
            EXPECT_EQ(Drawn(*tex, c, false), Drawn(*tex, c, true));
        }
}
