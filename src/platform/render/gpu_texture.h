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

    SDL_Texture* get() const { return tex_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Makes a texture from a surface (the surface stays the caller's); null on failure.
    static std::shared_ptr<GpuTexture> FromSurface(SDL_Surface* s);

    // Headless runs keep the pixels (straight 0xAARRGGBB) so that unscaled copies can skip
    // SDL's slow blitters; empty otherwise.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // Per row of pixels(): where it is clear and where opaque.
    const std::vector<RowCover>& cover() const { return cover_; }
    // How SDL blends this texture when it is not modulated.
    BlendKind blendKind() const { return kind_; }

  private:
    void KeepPixels(SDL_Surface* s);
    SDL_Texture* tex_;
    int w_, h_;
    int epoch_;
    std::vector<std::uint32_t> pixels_;
    std::vector<RowCover> cover_;
    BlendKind kind_ = BlendKind::Modulated;
};

}  // namespace sb
