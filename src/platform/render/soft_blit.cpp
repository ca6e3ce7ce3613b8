#include "platform/render/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/gpu_texture.h"
#include "platform/render/pixel_blend.h"
#include "platform/render/pixel_transform.h"
#include "platform/render/sdl_context.h"

namespace sb {
namespace {

// The screen surface when drawing into it directly gives what SDL would, else null.
SDL_Surface* DirectScreen(SDL_Renderer* r) {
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

PixelBox ClipOf(SDL_Renderer* r, const SDL_Surface* screen) {
    if (!SDL_RenderIsClipEnabled(r)) return {0, 0, screen->w, screen->h};
    SDL_Rect c{};
    SDL_RenderGetClipRect(r, &c);
    return {c.x, c.y, c.w, c.h};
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

}  // namespace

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
    std::uint32_t v = SDL_MapRGBA(screen->format, c.r, c.g, c.b, c.a);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(
            static_cast<char*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch);
        std::fill(row + x0, row + x1, v);
    }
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
    if (static_cast<int>(dst.w) != s.w || static_cast<int>(dst.h) != s.h) return false;
    PixelBox clip = ClipOf(r, screen);
    SDL_RenderFlush(r);  // what SDL has queued lands first: draw order stays exact
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    BlendMod m{mod.r, mod.g, mod.b, mod.a};
    BlendOver(ScreenSpan(screen), TextureSpan(t, s), static_cast<int>(dst.x),
              static_cast<int>(dst.y), clip, m, KindFor(m, t.blendKind()),
              t.cover().empty() ? nullptr : t.cover().data() + s.y, s.x);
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
