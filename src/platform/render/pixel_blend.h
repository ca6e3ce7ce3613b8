#pragma once

#include <cstdint>
#include <vector>

namespace sb {

// Straight-alpha 0xAARRGGBB pixels blended over the screen, reproducing SDL 2.26's software
// blitters bit for bit, so that drawing past SDL leaves the picture as SDL would have made it.
// SDL blends three ways: any colour or alpha modulation takes its generic path; unmodulated
// ARGB8888 and ABGR8888 textures each take their own.
enum class BlendKind : std::uint8_t {
    Modulated,  // c' = c*m/255, premultiplied, d' = c' + d*(255-a)/255, truncating
    Shifted,    // unmodulated ARGB8888: (c*a >> 8) + (d*(255-a) >> 8)
    Lerped,     // unmodulated ABGR8888: d + floor((c-d)*a / 256)
};

struct BlendMod {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool identity() const { return (r & g & b & a) == 255; }
};

// A block of pixels; `stride` counts pixels from one row to the next.
struct PixelSpan {
    std::uint32_t* data = nullptr;
    int width = 0, height = 0, stride = 0;
};
struct ConstPixelSpan {
    const std::uint32_t* data = nullptr;
    int width = 0, height = 0, stride = 0;
};

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// What one source row has to draw: pixels outside [begin, end) are clear and those in
// [solidBegin, solidEnd) opaque, so blits can skip the first and copy the second.
struct RowCover {
    int begin = 0, end = 0, solidBegin = 0, solidEnd = 0;
};

// One cover per row of `img` (its longest opaque run counts as the solid part).
std::vector<RowCover> CoverOf(const ConstPixelSpan& img);

// A picture already in the layout drawing by hand reads (straight 0xAARRGGBB) with its cover,
// made away from the main thread.
struct KeptPixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<RowCover> cover;
};

// The kind SDL would use: modulation wins over the texture's layout.
inline BlendKind KindFor(BlendMod mod, BlendKind unmodulated) {
    return mod.identity() ? unmodulated : BlendKind::Modulated;
}

// One row: dst[i] = src[i] over dst[i]. The destination's top byte is kept (the screen has no
// alpha).
void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count, BlendMod mod,
              BlendKind kind);
// The same one pixel at a time, without vector code (tests compare the two).
std::uint32_t BlendPixel(std::uint32_t dst, std::uint32_t src, BlendMod mod, BlendKind kind);

// Rows take an AVX2 loop where the CPU has one; tests switch it off to check the SSE2 loop.
// Returns whether AVX2 is now in use.
bool AllowAvx2Blend(bool allow);

// `src` with its top left at (x, y) of `dst`, drawn only inside `clip` and `dst`. `cover`, if
// given, holds one entry per row of `src`, counted from `coverX` columns left of it (a block of a
// larger image keeps that image's covers); the picture is the same either way (opaque runs of a
// cover are copied whole, so only the screen's unused top byte may differ).
void BlendOver(const PixelSpan& dst, const ConstPixelSpan& src, int x, int y, PixelBox clip,
               BlendMod mod, BlendKind kind, const RowCover* cover = nullptr, int coverX = 0);

// Every pixel of `box` (inside `dst`) set to `value`, top byte included.
void FillBox(const PixelSpan& dst, PixelBox box, std::uint32_t value);

}  // namespace sb
