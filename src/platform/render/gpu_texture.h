#pragma once

// Private to the render module: SDL types stay out of public headers.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/pixel_blend.h"

namespace sb {

// A texture of the current renderer. Destroying it after the renderer went away is a no-op
// (the renderer freed it already).
class GpuTexture {
  public:
    GpuTexture(SDL_Texture* t, int w, int h);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Made on first use when only the kept pixels were needed so far.
    SDL_Texture* get() const;
    int width() const { return w_; }
    int height() const { return h_; }

    // Makes a texture from a surface (the surface stays the caller's); null on failure.
    // `cover` scans its rows for clear and opaque runs (worth it for pictures drawn often).
    // `kept`, when it holds the same picture, is taken instead of converting it here.
    static std::shared_ptr<GpuTexture> FromSurface(SDL_Surface* s, bool cover = true,
                                                   KeptPixels* kept = nullptr);
    // The same for straight 0xAARRGGBB pixels, taken from `kept` (no cover): no surface is made
    // for them with the software renderer.
    static std::shared_ptr<GpuTexture> FromPixels(KeptPixels& kept);
    // The pixels and cover FromSurface would keep for `s` (any thread, no renderer needed).
    static bool Keep(SDL_Surface* s, bool cover, KeptPixels& out);

    // With the software renderer the pixels are kept (straight 0xAARRGGBB) so that copies can
    // skip SDL's slow blitters; empty otherwise.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // The kept pixels handed over, for a texture that is going (its picture is then empty).
    std::vector<std::uint32_t> TakePixels() { return std::move(pixels_); }
    // Per row of pixels(): where it is clear and where opaque.
    const std::vector<RowCover>& cover() const { return cover_; }
    // Alpha-blended (all textures start so; one made only on first use has not changed).
    bool blended() const;
    // How SDL blends this texture when it is not modulated.
    BlendKind blendKind() const { return kind_; }

    // The block `src` of pixels() stretched to w x h as SDL's linear scaling stretches it,
    // kept for later frames: a few sizes per texture, the least used one making room. The copy
    // gets its cover once it is drawn a second time (one made for a size that animates is
    // drawn once). Null without kept pixels or for an empty size.
    const KeptPixels* Stretched(const SDL_Rect& src, int w, int h) const;

  private:
    GpuTexture(int w, int h);
    // Copies the pixels of `s`, which SDL would store as `format`; false when not kept.
    bool KeepPixels(SDL_Surface* s, Uint32 format, bool cover, KeptPixels* kept);
    mutable SDL_Texture* tex_;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;  // of the texture made on first use
    int w_, h_;
    int epoch_;
    std::vector<std::uint32_t> pixels_;
    std::vector<RowCover> cover_;
    BlendKind kind_ = BlendKind::Modulated;
    struct StretchedCopy {
        SDL_Rect src;
        KeptPixels kept;
        unsigned long long lastUse = 0;
        int uses = 0;
    };
    mutable std::vector<StretchedCopy> stretched_;
    mutable unsigned long long stretchUses_ = 0;
};

// `src` stretched into `out` (w x h) with SDL's linear scaling: what SDL's software renderer
// draws of a scaled copy before blending it. False when SDL refuses.
bool StretchLinear(const ConstPixelSpan& src, int w, int h, std::vector<std::uint32_t>& out);

}  // namespace sb
