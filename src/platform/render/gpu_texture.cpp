#include "platform/render/gpu_texture.h"

#include <cstring>

#include "platform/render/sdl_context.h"

namespace sb {
namespace {

void Prepare(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

}  // namespace

GpuTexture::GpuTexture(SDL_Texture* t, int w, int h)
    : tex_(t), w_(w), h_(h), epoch_(SdlContext::epoch) {}

GpuTexture::GpuTexture(int w, int h) : GpuTexture(nullptr, w, h) {}

GpuTexture::~GpuTexture() {
    if (tex_ && SdlContext::renderer && epoch_ == SdlContext::epoch) SDL_DestroyTexture(tex_);
}

SDL_Texture* GpuTexture::get() const {
    if (tex_ || pixels_.empty() || !SdlContext::renderer || epoch_ != SdlContext::epoch)
        return tex_;
    // Kept pixels are ARGB8888, the format SDL itself picks for such a surface.
    tex_ = SDL_CreateTexture(SdlContext::renderer, SDL_PIXELFORMAT_ARGB8888,
                             SDL_TEXTUREACCESS_STATIC, w_, h_);
    if (!tex_) return nullptr;
    if (SDL_UpdateTexture(tex_, nullptr, pixels_.data(), w_ * 4) != 0) {
        SDL_DestroyTexture(tex_);
        tex_ = nullptr;
        return nullptr;
    }
    Prepare(tex_);
    return tex_;
}

bool GpuTexture::blended() const {
    SDL_BlendMode b = SDL_BLENDMODE_NONE;
    return !tex_ || (SDL_GetTextureBlendMode(tex_, &b) == 0 && b == SDL_BLENDMODE_BLEND);
}

std::shared_ptr<GpuTexture> GpuTexture::FromSurface(SDL_Surface* s, bool cover) {
    if (!s || !SdlContext::renderer) return nullptr;
    // Drawing by hand needs only the pixels: an ARGB surface (text, stretched pictures) gets
    // its SDL texture only if SDL ever has to draw it, instead of holding every picture twice.
    if (SdlContext::software && s->format->format == SDL_PIXELFORMAT_ARGB8888 && s->w > 0 &&
        s->h > 0) {
        std::shared_ptr<GpuTexture> tex(new GpuTexture(s->w, s->h));
        if (tex->KeepPixels(s, SDL_PIXELFORMAT_ARGB8888, cover)) return tex;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(SdlContext::renderer, s);
    if (!t) return nullptr;
    Prepare(t);
    auto tex = std::make_shared<GpuTexture>(t, s->w, s->h);
    Uint32 format = 0;
    if (SdlContext::software && SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) == 0)
        tex->KeepPixels(s, format, cover);
    return tex;
}

bool GpuTexture::KeepPixels(SDL_Surface* s, Uint32 format, bool cover) {
    // Only the two layouts whose SDL blend is reproduced; others keep drawing through SDL.
    if (format == SDL_PIXELFORMAT_ARGB8888)
        kind_ = BlendKind::Shifted;
    else if (format == SDL_PIXELFORMAT_ABGR8888)
        kind_ = BlendKind::Lerped;
    else
        return false;
    // Text and most images arrive as ARGB already.
    bool same = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* argb = same ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool ok = SDL_LockSurface(argb) == 0;
    if (ok) {
        pixels_.resize(static_cast<size_t>(w_) * h_);
        for (int y = 0; y < h_; ++y)
            std::memcpy(
                pixels_.data() + static_cast<size_t>(y) * w_,
                static_cast<const char*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                static_cast<size_t>(w_) * 4);
        SDL_UnlockSurface(argb);
        if (cover) cover_ = CoverOf({pixels_.data(), w_, h_, w_});
    }
    if (!same) SDL_FreeSurface(argb);
    return ok;
}

}  // namespace sb
