#include "platform/render/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/render/gpu_texture.h"
#include "platform/render/pixel_blend.h"
#include "platform/render/pixel_transform.h"
#include "platform/render/sdl_context.h"

namespace sb {
namespace {

// What the blits have asked SDL, kept until the engine changes it or the frame ends.
struct DrawState {
    SDL_Renderer* renderer = nullptr;  // the one asked; null: nothing kept
    SDL_Surface* screen = nullptr;
    bool clipKnown = false;
    PixelBox clip{};
    // The clip last set, to leave SDL alone when it is set again unchanged.
    bool clipSet = false, clipOn = false;
    SDL_Rect clipRect{};
};

DrawState& Kept() {
    static DrawState s;
    return s;
}

// The screen surface when drawing into it directly gives what SDL would, else null.
SDL_Surface* AskScreen(SDL_Renderer* r) {
    SDL_Surface* screen = SdlContext::Surface();
    if (!screen || r != SdlContext::renderer || SDL_GetRenderTarget(r)) return nullptr;
    Uint32 format = screen->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_Rect vp{};
    SDL_RenderGetViewport(r, &vp);
    if (sx != 1 || sy != 1 || vp.x != 0 || vp.y != 0 || vp.w != screen->w || vp.h != screen->h)
        return nullptr;
    return screen;
}

// Only the engine's renderer is drawn into by hand, so only its state is kept.
SDL_Surface* DirectScreen(SDL_Renderer* r) {
    DrawState& k = Kept();
    if (k.renderer != r) {
        k = DrawState{};
        k.screen = AskScreen(r);
        k.renderer = r;
    }
    return k.screen;
}

PixelBox ClipOf(SDL_Renderer* r, const SDL_Surface* screen) {
    DrawState& k = Kept();
    if (k.renderer == r && k.clipKnown) return k.clip;
    PixelBox box{0, 0, screen->w, screen->h};
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect c{};
        SDL_RenderGetClipRect(r, &c);
        box = {c.x, c.y, c.w, c.h};
    }
    if (k.renderer == r) {
        k.clip = box;
        k.clipKnown = true;
    }
    return box;
}

// The screen when `t` can be blended into it by hand, with the source block in `s`.
SDL_Surface* BlendableScreen(SDL_Renderer* r, const GpuTexture& t, const SDL_Rect* src,
                             SDL_Rect& s) {
    SDL_Surface* screen = t.pixels().empty() ? nullptr : DirectScreen(r);
    if (!screen) return nullptr;
    s = src ? *src : SDL_Rect{0, 0, t.width(), t.height()};
    if (s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0 || s.x + s.w > t.width() ||
        s.y + s.h > t.height())
        return nullptr;
    return t.blended() ? screen : nullptr;
}

PixelSpan ScreenSpan(SDL_Surface* screen) {
    return {static_cast<std::uint32_t*>(screen->pixels), screen->w, screen->h, screen->pitch / 4};
}

ConstPixelSpan TextureSpan(const GpuTexture& t, const SDL_Rect& s) {
    return {t.pixels().data() + static_cast<std::ptrdiff_t>(s.y) * t.width() + s.x, s.w, s.h,
            t.width()};
}

// Where SDL's scaled blit lands when the destination crosses the clip inside the screen: it
// cuts the source block in proportion (rounded) and stretches that to the cut destination,
// which differs from cutting the whole stretched picture by up to a pixel of filtering.
bool CutToClip(SDL_Rect& s, SDL_Rect& d, const PixelBox& clip) {
    double sw = s.w, sh = s.h;
    double kx = d.w / sw, ky = d.h / sh;
    double sx0 = s.x, sy0 = s.y, sx1 = s.x + sw, sy1 = s.y + sh;
    double dx0 = d.x - clip.x, dy0 = d.y - clip.y, dx1 = dx0 + d.w, dy1 = dy0 + d.h;
    if (dx0 < 0) sx0 -= dx0 / kx, dx0 = 0;
    if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / kx, dx1 = clip.w;
    if (dy0 < 0) sy0 -= dy0 / ky, dy0 = 0;
    if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / ky, dy1 = clip.h;
    SDL_Rect block = s;
    s = {static_cast<int>(SDL_round(sx0)), static_cast<int>(SDL_round(sy0)),
         static_cast<int>(SDL_round(sx1 - sx0)), static_cast<int>(SDL_round(sy1 - sy0))};
    d = {static_cast<int>(SDL_round(dx0 + clip.x)), static_cast<int>(SDL_round(dy0 + clip.y)),
         static_cast<int>(SDL_round(dx1 - dx0)), static_cast<int>(SDL_round(dy1 - dy0))};
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&s, &block, &cut)) return false;
    s = cut;
    return d.w > 0 && d.h > 0 && s.w > 0 && s.h > 0;
}

}  // namespace

void SetClip(SDL_Renderer* r, const SDL_Rect* clip) {
    DrawState& k = Kept();
    const bool on = clip != nullptr;
    if (k.renderer == r && k.clipSet && k.clipOn == on &&
        (!on || SDL_RectEquals(clip, &k.clipRect)))
        return;
    SDL_RenderSetClipRect(r, clip);
    if (k.renderer != r) return;
    k.clipKnown = false;  // SDL's own reading of it is asked at the next draw
    k.clipSet = true;
    k.clipOn = on;
    if (on) k.clipRect = *clip;
}

void ForgetDrawState() {
    Kept() = DrawState{};
}

bool SoftFill(SDL_Renderer* r, const SDL_Rect* rect, SDL_Color c) {
    SDL_Surface* screen = DirectScreen(r);
    if (!screen) return false;
    PixelBox clip = ClipOf(r, screen);
    SDL_Rect f = rect ? *rect : SDL_Rect{0, 0, screen->w, screen->h};
    int x0 = std::max({f.x, clip.x, 0}), y0 = std::max({f.y, clip.y, 0});
    int x1 = std::min({f.x + f.w, clip.x + clip.w, screen->w});
    int y1 = std::min({f.y + f.h, clip.y + clip.h, screen->h});
    SDL_RenderFlush(r);
    if (x0 >= x1 || y0 >= y1) return true;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    FillBox(ScreenSpan(screen), {x0, y0, x1 - x0, y1 - y0},
            SDL_MapRGBA(screen->format, c.r, c.g, c.b, c.a));
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

bool SoftCopy(SDL_Renderer* r, const GpuTexture& t, const SDL_Rect* src, const SDL_FRect& dst,
              SDL_Color mod) {
    SDL_Rect s{};
    SDL_Surface* screen = BlendableScreen(r, t, src, s);
    if (!screen) return false;
    // The software renderer cuts the destination to whole pixels (towards zero) and blits
    // without scaling exactly when the sizes then match.
    SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
               static_cast<int>(dst.h)};
    if (d.w <= 0 || d.h <= 0) return false;
    PixelBox clip = ClipOf(r, screen);
    bool scaled = d.w != s.w || d.h != s.h;
    // Scaled, SDL stretches the block into a new surface of the destination's size and blends
    // that as it blends an unscaled copy; the stretched copy is kept instead. Across the clip
    // (inside the screen) it stretches a cut block, made here for the frame.
    const KeptPixels* stretched = nullptr;
    std::vector<std::uint32_t> cutPixels;
    SDL_Rect cutSrc = s;
    if (scaled) {
        // SDL keeps the clip inside the screen.
        PixelBox sc{std::max(clip.x, 0), std::max(clip.y, 0), 0, 0};
        sc.w = std::max(0, std::min(clip.x + clip.w, screen->w) - sc.x);
        sc.h = std::max(0, std::min(clip.y + clip.h, screen->h) - sc.y);
        bool inScreen = d.x >= 0 && d.y >= 0 && d.x + d.w <= screen->w && d.y + d.h <= screen->h;
        bool inClip =
            d.x >= sc.x && d.y >= sc.y && d.x + d.w <= sc.x + sc.w && d.y + d.h <= sc.y + sc.h;
        if (inScreen && !inClip) {
            SDL_RenderFlush(r);
            if (!CutToClip(cutSrc, d, sc)) return true;  // nothing of it shows
            if (!StretchLinear(TextureSpan(t, cutSrc), d.w, d.h, cutPixels)) return false;
        } else {
            stretched = t.Stretched(s, d.w, d.h);
            if (!stretched) return false;
        }
    }
    SDL_RenderFlush(r);  // what SDL has queued lands first: draw order stays exact
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    BlendMod m{mod.r, mod.g, mod.b, mod.a};
    BlendKind kind = KindFor(m, t.blendKind());
    if (!scaled)
        BlendOver(ScreenSpan(screen), TextureSpan(t, s), d.x, d.y, clip, m, kind,
                  t.cover().empty() ? nullptr : t.cover().data() + s.y, s.x);
    else if (stretched)
        BlendOver(ScreenSpan(screen), {stretched->pixels.data(), d.w, d.h, d.w}, d.x, d.y, clip, m,
                  kind, stretched->cover.empty() ? nullptr : stretched->cover.data());
    else
        BlendOver(ScreenSpan(screen), {cutPixels.data(), d.w, d.h, d.w}, d.x, d.y, clip, m, kind);
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

bool SoftCopyEx(SDL_Renderer* r, const GpuTexture& t, const SDL_Rect* src, const SDL_FRect& dst,
                double degrees, int flip, SDL_Color mod) {
    SDL_Rect s{};
    SDL_Surface* screen = BlendableScreen(r, t, src, s);
    if (!screen || !(dst.w > 0) || !(dst.h > 0) || !std::isfinite(degrees)) return false;
    PixelBox clip = ClipOf(r, screen);
    SDL_RenderFlush(r);
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    BlendMod m{mod.r, mod.g, mod.b, mod.a};
    PixelPlacement place{dst.x,
                         dst.y,
                         dst.w,
                         dst.h,
                         static_cast<float>(degrees),
                         (flip & SDL_FLIP_HORIZONTAL) != 0,
                         (flip & SDL_FLIP_VERTICAL) != 0};
    BlendTransformed(ScreenSpan(screen), TextureSpan(t, s), place, clip, m,
                     KindFor(m, t.blendKind()));
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

}  // namespace sb
