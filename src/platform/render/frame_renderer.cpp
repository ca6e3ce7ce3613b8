#include "platform/render/frame_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/screen.h"
#include "platform/render/sdl_context.h"
#include "platform/render/soft_blit.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_rasterizer.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "platform/ui/ui_painter.h"

namespace sb {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Drawn {
    SpriteRenderer* sr;
    float z;
    int index;
};

// The camera's part of the window, in window pixels (origin top left).
SDL_Rect Viewport(const Camera& cam) {
    Rect pr = cam.pixelRect();
    return {static_cast<int>(std::lround(pr.x)),
            static_cast<int>(std::lround(Screen::height() - (pr.y + pr.h))),
            static_cast<int>(std::lround(pr.w)), static_cast<int>(std::lround(pr.h))};
}

// The enabled renderers of active objects in hierarchy order, numbered in that order.
void Collect(std::vector<Drawn>& out) {
    int index = 0;
    for (SpriteRenderer* sr : World::AllOfType<SpriteRenderer>())
        if (sr->enabled() && sr->gameObject()->activeInHierarchy())
            out.push_back({sr, sr->gameObject()->WorldPosition().z, index++});
}

}  // namespace

void FrameRenderer::SyncScreenSize() {
    int w = 0, h = 0;
    if (SdlContext::renderer && SDL_GetRendererOutputSize(SdlContext::renderer, &w, &h) == 0 &&
        w > 0 && h > 0)
        Screen::SetSize(w, h);
}

bool FrameRenderer::CameraFillsScreen(const Camera* cam) {
    if (!cam) return false;
    Rect pr = cam->pixelRect();
    return std::lround(pr.x) <= 0 && std::lround(pr.y) <= 0 &&
           std::lround(pr.x + pr.w) >= Screen::width() &&
           std::lround(pr.y + pr.h) >= Screen::height();
}

void FrameRenderer::DrawWorld(Camera* cam, bool resolveOnly) {
    SDL_Renderer* r = SdlContext::renderer;
    if (!cam) return;
    if (!resolveOnly) {
        SDL_Rect vp = Viewport(*cam);
        SDL_Color bg = UiPainter::ToSdl(cam->backgroundColor());
        if (!SoftFill(r, &vp, {bg.r, bg.g, bg.b, 255})) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
            SDL_RenderFillRect(r, &vp);
        }
        SetClip(r, &vp);
    }

    // A frame that is not drawn only looks sprites up, in draw order since a load may log; once
    // every one is looked up there is nothing to do.
    if (resolveOnly) {
        const int generation = SpriteCache::Generation();
        const auto& all = World::AllOfType<SpriteRenderer>();
        if (std::all_of(all.begin(), all.end(), [generation](const SpriteRenderer* sr) {
                return !sr->enabled() || sr->color().a <= 0 ||
                       !sr->gameObject()->activeInHierarchy() || sr->ResolvedAlready(generation);
            }))
            return;
    }
    std::vector<Drawn> list;
    Collect(list);
    std::stable_sort(list.begin(), list.end(), [](const Drawn& a, const Drawn& b) {
        if (a.sr->sortingOrder() != b.sr->sortingOrder())
            return a.sr->sortingOrder() < b.sr->sortingOrder();
        if (a.z != b.z) return a.z > b.z;  // further back first
        return a.index < b.index;
    });
    float ppu = cam->PixelsPerUnit();
    for (const Drawn& d : list) {
        SpriteRenderer* sr = d.sr;
        Color c = sr->color();
        if (c.a <= 0) continue;
        auto sp = sr->Resolved();
        if (!sp || !sp->texture || resolveOnly) continue;
        Affine m = sr->gameObject()->WorldMatrix();
        Vec2 sz = sr->size();
        float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        bool mirrored = (m.a * m.d - m.b * m.c) < 0;
        float ax = mirrored ? -m.a : m.a, ay = mirrored ? -m.b : m.b;
        float angle = -std::atan2(ay, ax) * 180.0f / kPi;
        Vec2 at = cam->WorldToWindow(m.Apply({0, 0}));
        Vec2 px{sz.x * sx * ppu, sz.y * sy * ppu};
        if (px.x <= 0 || px.y <= 0) continue;
        SDL_FRect dst{at.x - px.x / 2, at.y - px.y / 2, px.x, px.y};
        int flip = ((sr->flipX() != mirrored) ? SDL_FLIP_HORIZONTAL : 0) |
                   (sr->flipY() ? SDL_FLIP_VERTICAL : 0);
        const GpuTexture& gt = *sp->texture;
        SDL_Color k = UiPainter::ToSdl(c);
        // The plain copy is much cheaper in the software renderer, and cheapest when it needs
        // no scaling: a sprite drawn at its rasterised size lands on whole pixels.
        int tw = gt.width(), th = gt.height();
        if (angle == 0 && flip == 0 && std::fabs(px.x - tw) < 1 && std::fabs(px.y - th) < 1) {
            SDL_FRect whole{static_cast<float>(std::lround(at.x - tw / 2.0f)),
                            static_cast<float>(std::lround(at.y - th / 2.0f)),
                            static_cast<float>(tw), static_cast<float>(th)};
            if (SoftCopy(r, gt, nullptr, whole, k)) continue;
            SDL_Texture* t = gt.get();
            if (!t) continue;
            SDL_SetTextureColorMod(t, k.r, k.g, k.b);
            SDL_SetTextureAlphaMod(t, k.a);
            SDL_RenderCopyF(r, t, nullptr, &whole);
            continue;
        }
        if (angle == 0 && flip == 0 && SoftCopy(r, gt, nullptr, dst, k)) continue;
        if ((angle != 0 || flip != 0) && SoftCopyEx(r, gt, nullptr, dst, angle, flip, k)) continue;
        SDL_Texture* t = gt.get();
        if (!t) continue;
        SDL_SetTextureColorMod(t, k.r, k.g, k.b);
        SDL_SetTextureAlphaMod(t, k.a);
        if (angle == 0 && flip == 0)
            SDL_RenderCopyF(r, t, nullptr, &dst);
        else
            SDL_RenderCopyExF(r, t, nullptr, &dst, angle, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
    }
    SetClip(r, nullptr);
}

void FrameRenderer::Draw() {
    SDL_Renderer* r = SdlContext::renderer;
    if (!r) return;
    ForgetDrawState();  // the window may have changed size since the last frame
    // The first frame drawn rasterises what it shows; later unseen frames keep the pixels.
    SpriteCache::SetSizesOnly(false);
    SetClip(r, nullptr);
    // The bars beside a camera that does not fill the screen are black; a camera that fills it
    // clears every pixel itself.
    Camera* cam = Camera::Main();
    if (!CameraFillsScreen(cam) && !SoftFill(r, nullptr, {0, 0, 0, 255})) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    DrawWorld(cam, false);
    if (overlay_) overlay_();
}

void FrameRenderer::Resolve() {
    if (!SdlContext::renderer) return;
    SdlContext::resolveOnly = true;
    DrawWorld(Camera::Main(), true);
    if (overlay_) overlay_();
    SdlContext::resolveOnly = false;
}

namespace {
// The PNG of a surface, in memory.
bool EncodePng(SDL_Surface* s, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)
            ->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return IMG_SavePNG_RW(s, rw, 1) == 0;
}
}  // namespace

bool FrameRenderer::Capture(const std::string& path) {
    SDL_Renderer* r = SdlContext::renderer;
    if (!r) {
        log::Error(Str("screenshot ", path, ": no renderer"));
        return false;
    }
    // Read back whole, so the picture is the renderer's size, not the screen size last set.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) {
        log::Error(Str("screenshot ", path, ": no picture size (", SDL_GetError(), ")"));
        return false;
    }
    // Read back in the byte order PNG stores, so the encoder makes no second copy.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    std::string png;
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              EncodePng(s, png);
    SDL_FreeSurface(s);
    if (!ok) {
        log::Error(Str("screenshot ", path, " not written: ", SDL_GetError()));
        return false;
    }
    // Written with every error seen (a full disk shows only at the last write or the close);
    // a partial picture is removed rather than left looking like one.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        log::Error(Str("screenshot ", path, " not written: ", std::strerror(errno)));
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    }
    return ok;
}

void FrameRenderer::DropSpritesOfLeftScenes() {
    // Once a new scene has drawn its first frame, the sprites it shares with the one before
    // are held again; what no one holds belonged to the scene that went.
    if (World::ActiveScene() == drawnScene_) return;
    drawnScene_ = World::ActiveScene();
    SpriteCache::DropUnused();
}

void FrameRenderer::SetSkipUnseen(bool on) {
    skipUnseen_ = on;
    SpriteCache::SetSizesOnly(on);
}

void FrameRenderer::Render() {
    if (!SdlContext::renderer) return;
    std::int64_t frame = Time::frameCount();
    if (skipUnseen_ && std::none_of(shots_.begin(), shots_.end(),
                                    [frame](const auto& s) { return s.first == frame; })) {
        Resolve();
        DropSpritesOfLeftScenes();
        return;
    }
    Draw();
    for (auto it = shots_.begin(); it != shots_.end();) {
        if (it->first == frame) {
            if (!Capture(it->second)) ++failedShots_;
            it = shots_.erase(it);
        } else {
            ++it;
        }
    }
    SDL_RenderPresent(SdlContext::renderer);
    TextRasterizer::EndFrame();
    DropSpritesOfLeftScenes();
}

}  // namespace sb
