// SVG sprites from any text: what the check lets through must not crash or leak in the image
// library.
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/svg_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    sb::SvgCheck::Result r = sb::SvgCheck::Check(text);
    if (!r.ok) return 0;
    // A small raster: the parse is what is tried, not the drawing of large pictures.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 32, 32)) SDL_FreeSurface(s);
    SDL_RWclose(rw);
    return 0;
}
