#include "platform/render/gpu_texture.h"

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
    return std::make_shared<GpuTexture>(t, s->w, s->h);
}

}  // namespace sb
