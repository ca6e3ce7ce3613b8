/*
 * Draws textures, solid quads and triangles in window pixels through an SDL renderer. Texture and
 * Quad leave the clip alone, so a graphic calls Clip for its node first, as Text::Paint does. In
 * resolve-only mode the drawing calls return before touching the renderer.
 */
#include "platform/ui/ui_painter.h"

#include <cmath>

#include "platform/render/gpu_texture.h"
#include "platform/render/soft_blit.h"
#include "platform/ui/ui_node.h"

namespace sb {

SDL_Color UiPainter::ToSdl(Color c) {
    // Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 128.
    auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void UiPainter::Clip(const UiNode& n) {
    if (resolveOnly_) return;
    if (!n.clipped) {
        SetClip(r_, nullptr);
        return;
    }
    SDL_Rect cr{static_cast<int>(std::floor(n.clip.x)), static_cast<int>(std::floor(n.clip.y)),
                static_cast<int>(std::ceil(n.clip.w)), static_cast<int>(std::ceil(n.clip.h))};
    if (cr.w <= 0 || cr.h <= 0) cr = {-10, -10, 1, 1};  // nothing visible
    SetClip(r_, &cr);
}

void UiPainter::Texture(const GpuTexture* gt, const SDL_Rect* src, Vec2 center, Vec2 size,
                        float angle, bool mirrored, Color c) {
    if (resolveOnly_ || !gt || c.a <= 0 || size.x <= 0 || size.y <= 0) return;
    SDL_Color k = ToSdl(c);
    SDL_FRect dst{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    // The soft copies get the first try, and a true result ends the draw. The SDL texture is
    // fetched only when they decline.
    if (angle == 0 && !mirrored && SoftCopy(r_, *gt, src, dst, k)) return;
    if ((angle != 0 || mirrored) &&
        SoftCopyEx(r_, *gt, src, dst, angle, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, k))
        return;
    SDL_Texture* t = gt->get();
    if (!t) return;
    // SDL keeps these modulations on the texture between draws, so they are set each time, even
    // for white.
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
    // The plain copy is much cheaper in the software renderer.
    if (angle == 0 && !mirrored)
        SDL_RenderCopyF(r_, t, src, &dst);
    else
        SDL_RenderCopyExF(r_, t, src, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void UiPainter::Quad(const UiNode& n, const Rect& l, Color c) {
    if (resolveOnly_ || c.a <= 0) return;
    SDL_Color k = ToSdl(c);
    Vec2 p[4] = {n.toWindow.Apply({l.x, l.y}), n.toWindow.Apply({l.xMax(), l.y}),
                 n.toWindow.Apply({l.xMax(), l.yMax()}), n.toWindow.Apply({l.x, l.yMax()})};
    // True when the top edge is horizontal and the right edge vertical. A quarter turn fails this
    // test and takes the triangle path, which gives the same shape.
    bool axisAligned = p[0].y == p[1].y && p[1].x == p[2].x;
    if (axisAligned) {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, k.r, k.g, k.b, k.a);
        // The map flips y and may mirror x, so corner 0 need not be the top left on screen; the
        // minimum and absolute difference give a positive size either way.
        SDL_FRect fr{std::fmin(p[0].x, p[2].x), std::fmin(p[0].y, p[2].y),
                     std::fabs(p[2].x - p[0].x), std::fabs(p[2].y - p[0].y)};
        SDL_RenderFillRectF(r_, &fr);
        return;
    }
    SDL_Vertex v[6];
    // Two triangles that share the diagonal from corner 0 to corner 2.
    int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) v[i] = {{p[order[i]].x, p[order[i]].y}, k, {0, 0}};
    SDL_RenderGeometry(r_, nullptr, v, 6, nullptr, 0);
}

void UiPainter::Triangles(SDL_Texture* t, const SDL_Vertex* v, int count) {
    if (resolveOnly_ || count < 3) return;
    // Clears a tint left by an earlier Texture call, which would otherwise multiply into the
    // vertex colours.
    if (t) SDL_SetTextureColorMod(t, 255, 255, 255), SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderGeometry(r_, t, v, count, nullptr, 0);
}

}  // namespace sb
