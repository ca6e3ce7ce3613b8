#pragma once

// Private to the render module: SDL types stay out of public headers.
#include <SDL.h>

#include <memory>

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

  private:
    SDL_Texture* tex_;
    int w_, h_;
    int epoch_;
};

}  // namespace sb
