#include "platform/render/gpu_texture.h"

#include <cstring>

#include "platform/render/sdl_context.h"

namespace sb {

GpuTexture::GpuTexture(SDL_Texture* t, int w, int h)
    : tex_(t), w_(w), h_(h), epoch_(SdlContext::epoch) {}

GpuTexture::~GpuTexture() {
    if (tex_ && SdlContext::renderer && epoch_ == SdlContext::epoch) SDL_DestroyTexture(tex_);
}

std::shared_ptr<GpuTexture> GpuTexture::FromSurface(SDL_Surface* s) {
    if (!s || !SdlContext::renderer) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(SdlContext::renderer, s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto tex = std::make_shared<GpuTexture>(t, s->w, s->h);
    if (SdlContext::target) tex->KeepPixels(s);
    return tex;
}

void GpuTexture::KeepPixels(SDL_Surface* s) {
    // Only the two layouts whose SDL blend is reproduced; others keep drawing through SDL.
    Uint32 format = 0;
    if (SDL_QueryTexture(tex_, &format, nullptr, nullptr, nullptr) != 0) return;
    if (format == SDL_PIXELFORMAT_ARGB8888)
        kind_ = BlendKind::Shifted;
    else if (format == SDL_PIXELFORMAT_ABGR8888)
        kind_ = BlendKind::Lerped;
    else
        return;
    // Text and most images arrive as ARGB already.
    bool same = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* argb = same ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    pixels_.resize(static_cast<size_t>(w_) * h_);
    if (SDL_LockSurface(argb) == 0) {
        for (int y = 0; y < h_; ++y)
            std::memcpy(
                pixels_.data() + static_cast<size_t>(y) * w_,
                static_cast<const char*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                static_cast<size_t>(w_) * 4);
        SDL_UnlockSurface(argb);
        cover_ = CoverOf({pixels_.data(), w_, h_, w_});
    } else {
        pixels_.clear();
    }
    if (!same) SDL_FreeSurface(argb);
}

}  // namespace sb
