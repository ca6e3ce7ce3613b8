#pragma once

// Private to the render module.
#include <SDL.h>

namespace sb {

// The window and renderer of the run. `epoch` changes whenever the renderer is destroyed, so
// textures of an old renderer are never touched again.
class SdlContext {
  public:
    static inline SDL_Window* window = nullptr;
    static inline SDL_Renderer* renderer = nullptr;
    static inline SDL_Surface* target = nullptr;  // headless: what the renderer draws into
    // SDL's software renderer draws into memory the blits can reach: the headless target or
    // the window's own framebuffer.
    static inline bool software = false;
    // That memory (a window's surface is remade after a resize), else null.
    static SDL_Surface* Surface() {
        if (!software) return nullptr;
        if (target) return target;
        return window ? SDL_GetWindowSurface(window) : nullptr;
    }
    static inline int epoch = 0;
    static inline bool headless = false;
    // Set while a frame is resolved but not drawn: painters look things up and draw nothing.
    static inline bool resolveOnly = false;
};

}  // namespace sb
