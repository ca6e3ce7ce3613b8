#pragma once

// Private to the UI module: graphics draw through this, SDL types stay here.
#include <SDL.h>

#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace sb {

class GpuTexture;
struct UiNode;

class UiPainter {
  public:
    // A resolving painter draws nothing: graphics still look up what they would draw.
    explicit UiPainter(SDL_Renderer* r, bool resolveOnly = false)
        : r_(r), resolveOnly_(resolveOnly) {}
    SDL_Renderer* renderer() const { return r_; }
    bool resolveOnly() const { return resolveOnly_; }

    // Applies the node's clip (or none) before it draws.
    void Clip(const UiNode& n);
    // A texture (or part of it) centred at `center` with a window size and rotation; white
    // colour keeps the texture's own.
    void Texture(const GpuTexture* t, const SDL_Rect* src, Vec2 center, Vec2 size, float angle,
                 bool mirrored, Color c);
    // A solid quad with the corners of `local` mapped through the node.
    void Quad(const UiNode& n, const Rect& local, Color c);
    // Triangles in window space with texture coordinates (radial fills).
    void Triangles(SDL_Texture* t, const SDL_Vertex* v, int count);

    static SDL_Color ToSdl(Color c);

  private:
    SDL_Renderer* r_;
    bool resolveOnly_;
};

}  // namespace sb
