/*
 * Checks that the pixels GpuTexture holds for a surface, and the SDL texture it hands out, match
 * what SDL makes from the same surface. Picture paints one small test image in the asked layout,
 * and DrawnBySdl renders a texture through the shared SdlContext::renderer and reads the screen
 * back, so two textures can be compared by result. The other tests compare pixel arrays directly:
 * those filled by Keep, those a texture holds, and those of SDL's own conversion.
 */
#include "platform/render/gpu_texture.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render/sdl_context.h"
#include "render_fixture.h"

using namespace sb;

namespace {

// A small picture with clear, half-clear and opaque pixels in a layout.
SDL_Surface* Picture(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, format);
    // Each row shows all six colours once, moved on by one per row: row 0 starts clear, row 1 with
    // opaque red, row 2 with half-clear green.
    const SDL_Color colors[] = {{0, 0, 0, 0},     {255, 0, 0, 255},    {10, 200, 30, 128},
                                {40, 50, 250, 1}, {255, 255, 255, 64}, {90, 20, 160, 255}};
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            SDL_Color c = colors[(x + y) % 6];
            // The pitch counts bytes, so the row is found through a char pointer before it is read
            // as 32-bit pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch);
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    return s;
}

// What SDL draws of `t` over a grey target, scaled up so that its filtering shows.
std::vector<Uint32> DrawnBySdl(SDL_Texture* t) {
    SDL_Renderer* r = SdlContext::renderer;
    SDL_SetRenderDrawColor(r, 120, 120, 120, 255);
    SDL_RenderClear(r);
    SDL_SetTextureColorMod(t, 200, 255, 100);
    // The 6 x 3 picture becomes 17 x 9 and ends at x 20, y 14, inside the 24 x 16 area read back.
    SDL_FRect dst{3, 5, 17, 9};
    SDL_RenderCopyF(r, t, nullptr, &dst);
    std::vector<Uint32> px(24 * 16);
    SDL_Rect area{0, 0, 24, 16};
    EXPECT_EQ(SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, px.data(), 24 * 4), 0);
    return px;
}

class GpuTextureTest : public RenderTest {};

}  // namespace

TEST_F(GpuTextureTest, ATextureMadeOnFirstUseDrawsAsOneSdlMakesFromTheSurface) {
    ASSERT_TRUE(SdlContext::software);
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* s = Picture(format);
        SDL_Texture* own = SDL_CreateTextureFromSurface(SdlContext::renderer, s);
        ASSERT_NE(own, nullptr);
        // Blending and linear filtering are set by hand on this texture only. The comparison of
        // drawings below therefore also requires that get() returns a texture already set up that
        // way.
        SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(own, SDL_ScaleModeLinear);
        auto tex = GpuTexture::FromSurface(s);
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->pixels().size(), 18u);
        // The two layouts blend with slightly different rounding in SDL, so the kind has to follow
        // the surface's format.
        EXPECT_EQ(tex->blendKind(),
                  format == SDL_PIXELFORMAT_ARGB8888 ? BlendKind::Shifted : BlendKind::Lerped);
        ASSERT_NE(tex->get(), nullptr);
        Uint32 made = 0;
        SDL_QueryTexture(tex->get(), &made, nullptr, nullptr, nullptr);
        Uint32 sdls = 0;
        SDL_QueryTexture(own, &sdls, nullptr, nullptr, nullptr);
        EXPECT_EQ(made, sdls);
        // Each call clears the target and sets the same colour mod, so neither drawing depends on
        // the other or on which runs first.
        EXPECT_EQ(DrawnBySdl(tex->get()), DrawnBySdl(own));
        SDL_DestroyTexture(own);
        SDL_FreeSurface(s);
    }
}

TEST_F(GpuTextureTest, PixelsKeptElsewhereAreTakenOnlyForThePictureTheyFit) {
    SDL_Surface* s = Picture(SDL_PIXELFORMAT_ABGR8888);
    KeptPixels right;
    ASSERT_TRUE(GpuTexture::Keep(s, true, right));
    auto own = GpuTexture::FromSurface(s);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(right.pixels, own->pixels());
    auto taken = GpuTexture::FromSurface(s, true, &right);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->pixels(), own->pixels());
    EXPECT_EQ(taken->cover().size(), own->cover().size());
    // Pixels of another size (a stale picture) are ignored; the surface is converted here.
    KeptPixels stale;
    // Consistent in itself, with four pixels and one cover for each of two rows; only its size
    // disagrees with the 6 x 3 surface.
    stale.width = 2;
    stale.height = 2;
    stale.pixels.assign(4, 0xFFFFFFFFu);
    stale.cover.resize(2);
    auto converted = GpuTexture::FromSurface(s, true, &stale);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->pixels(), own->pixels());
    SDL_FreeSurface(s);
}

// Kept pixels are SDL's own conversion to ARGB, whatever the layout and row padding of the
// picture they come from (a rasterised SVG arrives as RGBA).
TEST_F(GpuTextureTest, KeptPixelsAreSdlsConversionOfAnyLayout) {
    // The last layout has 32 bits per pixel but no alpha, so its pixels must come out opaque.
    for (Uint32 format :
         {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888,
          SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* tight = Picture(format);
        // The same picture in rows padded to 40 bytes.
        std::vector<Uint8> padded(40 * tight->h, 0xAB);
        // Each row is 24 bytes of pixels and 16 of 0xAB filler; code that ignored the pitch would
        // read filler as pixels from row 1 on.
        for (int y = 0; y < tight->h; ++y)
            std::memcpy(padded.data() + y * 40,
                        static_cast<Uint8*>(tight->pixels) + y * tight->pitch, tight->w * 4);
        // This surface borrows the memory of padded, which therefore has to outlive it.
        SDL_Surface* loose =
            SDL_CreateRGBSurfaceWithFormatFrom(padded.data(), tight->w, tight->h, 32, 40, format);
        SDL_Surface* sdl = SDL_ConvertSurfaceFormat(tight, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_TRUE(loose && sdl);
        std::vector<std::uint32_t> want;
        for (int y = 0; y < sdl->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const Uint8*>(sdl->pixels) + y * sdl->pitch);
            want.insert(want.end(), row, row + sdl->w);
        }
        for (SDL_Surface* s : {tight, loose}) {
            KeptPixels kept;
            ASSERT_TRUE(GpuTexture::Keep(s, true, kept));
            EXPECT_EQ(kept.width, 6);
            EXPECT_EQ(kept.height, 3);
            EXPECT_EQ(kept.pixels, want);
            // One cover per row.
            EXPECT_EQ(kept.cover.size(), 3u);
        }
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(loose);
        SDL_FreeSurface(tight);
    }
}
