#pragma once

// Private to the render module.
#include <SDL.h>

namespace sb {

class GpuTexture;

// Headless frames: an unrotated copy that SDL's software renderer would blit unscaled is blended
// straight into the screen surface instead, with the same result and much faster. False when SDL
// has to draw it (scaled, no kept pixels, a window, another render target).
bool SoftCopy(SDL_Renderer* r, const GpuTexture& t, const SDL_Rect* src, const SDL_FRect& dst,
              SDL_Color mod);

// The same for a turned or mirrored copy (`flip` as SDL_RendererFlip), sampled bilinearly; it
// differs from SDL's rotation only along the edges.
bool SoftCopyEx(SDL_Renderer* r, const GpuTexture& t, const SDL_Rect* src, const SDL_FRect& dst,
                double degrees, int flip, SDL_Color mod);

// The clip as SDL_RenderSetClipRect sets it. The engine sets the clip only through this, so
// the blits keep what they learn of the renderer's state rather than ask SDL at every draw.
void SetClip(SDL_Renderer* r, const SDL_Rect* clip);
// What the blits keep is asked again (each frame, and when the renderer is made or goes: a
// window's surface or viewport may have changed between frames).
void ForgetDrawState();

// An opaque fill of `rect` (null: all of it) inside the clip, as SDL's unblended fill.
bool SoftFill(SDL_Renderer* r, const SDL_Rect* rect, SDL_Color c);

}  // namespace sb
