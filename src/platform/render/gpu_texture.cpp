/*
 * Pairs an SDL texture with a copy of its pixels in ARGB8888, which the software renderer can draw
 * by hand. FromSurface and FromPixels build the objects, and KeepPixels fills the copy, either
 * taking over a buffer the caller already has or calling Keep to convert the surface. In software
 * mode the SDL texture may not exist at first; get() makes it from the kept pixels on demand.
 * Stretched serves scaled blocks of those pixels from a small cache. SdlContext's renderer and
 * epoch decide whether a texture may still be created or destroyed.
 */
#include "platform/render/gpu_texture.h"

#include <algorithm>
#include <cstring>

#include "platform/render/sdl_context.h"

namespace sb {
namespace {

// Both routes to a texture, at once in FromSurface or late in get(), pass through here, so a
// picture draws the same whichever made it.
void Prepare(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

// The layout SDL gives a texture made from a surface of `format` with alpha: its own when the
// renderer takes it.
bool RendererTakes(Uint32 format) {
    SDL_RendererInfo info{};
    // A failed query counts as "not taken", which sends an ABGR surface down the ordinary texture
    // route in FromSurface.
    if (SDL_GetRendererInfo(SdlContext::renderer, &info) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == format) return true;
    return false;
}

}  // namespace

// Takes ownership of `t` and stamps it with the current epoch, which get() and the destructor
// compare before touching the renderer.
GpuTexture::GpuTexture(SDL_Texture* t, int w, int h)
    : tex_(t), w_(w), h_(h), epoch_(SdlContext::epoch) {}

GpuTexture::GpuTexture(int w, int h) : GpuTexture(nullptr, w, h) {}

// SDL_DestroyRenderer frees its textures too, so one from an earlier epoch must not be destroyed
// again here.
GpuTexture::~GpuTexture() {
    if (tex_ && SdlContext::renderer && epoch_ == SdlContext::epoch) SDL_DestroyTexture(tex_);
}

// Creates the texture on the first call that needs it. Without kept pixels, without a renderer or
// after an epoch change it returns whatever tex_ holds, which may be null.
SDL_Texture* GpuTexture::get() const {
    if (tex_ || pixels_.empty() || !SdlContext::renderer || epoch_ != SdlContext::epoch)
        return tex_;
    // Kept pixels are ARGB8888; the texture takes the layout SDL would have picked for the
    // surface (swapping the channels back loses nothing).
    tex_ = SDL_CreateTexture(SdlContext::renderer, format_, SDL_TEXTUREACCESS_STATIC, w_, h_);
    if (!tex_) return nullptr;
    std::vector<std::uint32_t> swapped;
    const void* src = pixels_.data();
    if (format_ != SDL_PIXELFORMAT_ARGB8888) {
        swapped.resize(pixels_.size());
        SDL_ConvertPixels(w_, h_, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w_ * 4, format_,
                          swapped.data(), w_ * 4);
        src = swapped.data();
    }
    if (SDL_UpdateTexture(tex_, nullptr, src, w_ * 4) != 0) {
        // Resetting to null lets the next call try again rather than hand out a texture with no
        // picture in it.
        SDL_DestroyTexture(tex_);
        tex_ = nullptr;
        return nullptr;
    }
    Prepare(tex_);
    return tex_;
}

// Strides are counted in pixels, hence the `* 4` for SDL's byte pitch. Both surfaces borrow their
// buffers, so freeing them leaves the pixels alone. `out` is already resized when the stretch
// fails, so its contents count only when true is returned.
bool StretchLinear(const ConstPixelSpan& src, int w, int h, std::vector<std::uint32_t>& out) {
    if (w <= 0 || h <= 0 || src.width <= 0 || src.height <= 0) return false;
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(src.data), src.width, src.height, 32, src.stride * 4,
        SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    // The channels' order does not matter: each is filtered on its own.
    bool ok = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    return ok;
}

// Keeps up to four results, keyed by source block and target size. The pointer leads into that
// cache, and a later call may replace what it points to. Nothing clips `src`, so it must lie
// inside the picture.
const KeptPixels* GpuTexture::Stretched(const SDL_Rect& src, int w, int h) const {
    constexpr std::size_t kSizesKept = 4;
    if (pixels_.empty() || w <= 0 || h <= 0) return nullptr;
    ++stretchUses_;
    for (StretchedCopy& c : stretched_) {
        if (c.kept.width != w || c.kept.height != h || c.src.x != src.x || c.src.y != src.y ||
            c.src.w != src.w || c.src.h != src.h)
            continue;
        c.lastUse = stretchUses_;
        // The cover is worked out on the second request only: a size asked for once, as during an
        // animation, never pays for it, and its `cover` stays empty.
        if (++c.uses == 2) c.kept.cover = CoverOf({c.kept.pixels.data(), w, h, w});
        return &c.kept;
    }
    StretchedCopy made{src, {w, h, {}, {}}, stretchUses_, 1};
    // The block is a window into the full picture, so its stride stays w_: with w_ 100 and src at
    // (10, 2) it starts at pixel 210 and each row begins 100 further on.
    ConstPixelSpan block{pixels_.data() + static_cast<std::ptrdiff_t>(src.y) * w_ + src.x, src.w,
                         src.h, w_};
    if (!StretchLinear(block, w, h, made.kept.pixels)) return nullptr;
    if (stretched_.size() < kSizesKept) {
        stretched_.push_back(std::move(made));
        return &stretched_.back().kept;
    }
    // The cache is full, so the entry with the smallest lastUse, the one unasked for longest,
    // gives up its place.
    auto oldest = std::min_element(
        stretched_.begin(), stretched_.end(),
        [](const StretchedCopy& a, const StretchedCopy& b) { return a.lastUse < b.lastUse; });
    *oldest = std::move(made);
    return &oldest->kept;
}

// No texture yet counts as blended, since get() will set that mode when it makes one.
bool GpuTexture::blended() const {
    SDL_BlendMode b = SDL_BLENDMODE_NONE;
    return !tex_ || (SDL_GetTextureBlendMode(tex_, &b) == 0 && b == SDL_BLENDMODE_BLEND);
}

// `kept` may be null; when its size fits, its buffers are moved out instead of converting the
// surface again.
std::shared_ptr<GpuTexture> GpuTexture::FromSurface(SDL_Surface* s, bool cover, KeptPixels* kept) {
    if (!s || !SdlContext::renderer) return nullptr;
    // Drawing by hand needs only the pixels: an ARGB or ABGR surface (text, pictures) gets its
    // SDL texture only if SDL ever has to draw it, instead of holding every picture twice.
    Uint32 f = s->format->format;
    if (SdlContext::software && s->w > 0 && s->h > 0 &&
        (f == SDL_PIXELFORMAT_ARGB8888 ||
         (f == SDL_PIXELFORMAT_ABGR8888 && !SDL_HasColorKey(s) && RendererTakes(f)))) {
        std::shared_ptr<GpuTexture> tex(new GpuTexture(s->w, s->h));
        tex->format_ = f;
        if (tex->KeepPixels(s, f, cover, kept)) return tex;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(SdlContext::renderer, s);
    if (!t) return nullptr;
    Prepare(t);
    auto tex = std::make_shared<GpuTexture>(t, s->w, s->h);
    Uint32 format = 0;
    // SDL chose the texture's layout, so it is asked for rather than assumed. If KeepPixels
    // refuses it, the texture is still returned and SDL draws it.
    if (SdlContext::software && SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) == 0)
        tex->KeepPixels(s, format, cover, kept);
    return tex;
}

// In software mode the pixels are moved out of `kept`; otherwise they are only uploaded and stay
// with the caller.
std::shared_ptr<GpuTexture> GpuTexture::FromPixels(KeptPixels& kept) {
    const int w = kept.width, h = kept.height;
    if (!SdlContext::renderer || w <= 0 || h <= 0 ||
        kept.pixels.size() != static_cast<std::size_t>(w) * h)
        return nullptr;
    if (SdlContext::software) {
        std::shared_ptr<GpuTexture> tex(new GpuTexture(w, h));
        tex->format_ = SDL_PIXELFORMAT_ARGB8888;
        if (tex->KeepPixels(nullptr, tex->format_, false, &kept)) return tex;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(kept.pixels.data(), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto tex = FromSurface(s, false, &kept);
    SDL_FreeSurface(s);
    return tex;
}

// Copies a surface into tightly packed ARGB8888 rows, with the cover computed only on request; an
// old cover in `out` is cleared so it cannot outlive its pixels.
bool GpuTexture::Keep(SDL_Surface* s, bool cover, KeptPixels& out) {
    if (!s || s->w <= 0 || s->h <= 0) return false;
    const Uint32 f = s->format->format;
    const int w = s->w, h = s->h;
    auto done = [&] {
        out.width = w;
        out.height = h;
        out.cover.clear();
        if (cover) out.cover = CoverOf({out.pixels.data(), w, h, w});
    };
    // A rasterised picture (RGBA) is converted straight into the kept pixels: a converted
    // surface beside it would hold a third copy of a picture that may be megabytes.
    if (f != SDL_PIXELFORMAT_ARGB8888 && !SDL_ISPIXELFORMAT_INDEXED(f) &&
        !SDL_ISPIXELFORMAT_FOURCC(f) && !SDL_HasColorKey(s) && SDL_LockSurface(s) == 0) {
        out.pixels.resize(static_cast<size_t>(w) * h);
        // SDL_ConvertPixels sees just bytes and a format, so surfaces with a palette or colour key
        // take the surface conversion below, as does one this call fails on.
        bool ok = SDL_ConvertPixels(w, h, f, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                                    out.pixels.data(), w * 4) == 0;
        SDL_UnlockSurface(s);
        if (ok) {
            done();
            return true;
        }
        out.pixels.clear();
    }
    // Text and most images arrive as ARGB already.
    bool same = f == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* argb = same ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool ok = SDL_LockSurface(argb) == 0;
    if (ok) {
        out.pixels.resize(static_cast<size_t>(w) * h);
        // Row by row because the pitch may include padding: a row 3 pixels wide has 12 bytes to
        // copy even if the pitch is 16.
        for (int y = 0; y < h; ++y)
            std::memcpy(
                out.pixels.data() + static_cast<size_t>(y) * w,
                static_cast<const char*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                static_cast<size_t>(w) * 4);
        SDL_UnlockSurface(argb);
        done();
    }
    if (!same) SDL_FreeSurface(argb);
    return ok;
}

// `format` is the texture's layout and picks the blend to imitate; the kept pixels are ARGB8888
// either way.
bool GpuTexture::KeepPixels(SDL_Surface* s, Uint32 format, bool cover, KeptPixels* kept) {
    // Only the two layouts whose SDL blend is reproduced; others keep drawing through SDL.
    if (format == SDL_PIXELFORMAT_ARGB8888)
        kind_ = BlendKind::Shifted;
    else if (format == SDL_PIXELFORMAT_ABGR8888)
        kind_ = BlendKind::Lerped;
    else
        return false;
    KeptPixels made;
    // A buffer of the wrong size, or one lacking a cover that was asked for, is left untouched and
    // the surface is read instead. With a null surface, as from FromPixels, the buffer has to fit.
    bool fits = kept && kept->width == w_ && kept->height == h_ &&
                kept->pixels.size() == static_cast<size_t>(w_) * h_ &&
                (!cover || !kept->cover.empty());
    if (!fits) {
        if (!Keep(s, cover, made)) return false;
        kept = &made;
    }
    pixels_ = std::move(kept->pixels);
    if (cover) cover_ = std::move(kept->cover);
    return true;
}

}  // namespace sb
