#pragma once

// Private to the render module.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/math.h"

namespace sb {

class GpuTexture;

struct TextStyle {
    int pixelSize = 16;
    Color color{1, 1, 1, 1};
    Color outlineColor{0.106f, 0.137f, 0.251f, 1};  // #1B2340
    int outlinePx = 0;
    int wrapPx = 0;  // 0: break only at newlines
    int align = 1;   // 0 left, 1 centre, 2 right (lines of a wrapped text)
};

// Text with SDL2_ttf in the Noto CJK font. Textures are cached by text and style and dropped
// after some frames unused, so a frame of unchanged labels rasterises nothing.
class TextRasterizer {
  public:
    // Null for an empty text or when the font is missing (logged once with its path).
    static std::shared_ptr<GpuTexture> Get(const std::string& text, const TextStyle& style);
    // A new surface (the caller frees it); null as above.
    static SDL_Surface* RenderSurface(const std::string& text, const TextStyle& style);
    // Opens the fonts the style needs (a missing font is logged now) without rasterising.
    static void OpenFonts(const TextStyle& style);
    static void EndFrame();
    static void Clear();  // textures and fonts (font path change, renderer shutdown)
    static int CachedCount();
};

}  // namespace sb
