#pragma once

// Private to the render module.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// One face of the font with its glyphs rasterised once per size and outline, and the shaping
// of the lines it laid out kept while they are asked for again. Labels are composed from the
// kept glyphs exactly as SDL_ttf's blended renders compose them (the same FreeType and
// HarfBuzz calls, the same positions, rounding and OR of coverage), so text looks as it did.
class GlyphCache {
  public:
    // A straight 0xAARRGGBB picture: every pixel the colour, alpha the glyphs' coverage.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
    };

    // A glyph of a shaped line, advances and offsets in 26.6.
    struct ShapedGlyph {
        std::uint32_t index;
        int xAdvance, yAdvance, xOffset, yOffset;
        bool operator==(const ShapedGlyph&) const = default;
    };

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The font's bytes stay the caller's and must outlive the cache. False, with `error` set,
    // when FreeType cannot read them.
    bool Open(const void* data, std::size_t size, long faceIndex, std::string& error);
    bool open() const;
    void Close();

    // One line (or, with `wrapped`, lines broken at newlines and, with a width, at spaces and
    // then anywhere), `align` 0 left, 1 centre, 2 right inside the widest line or the width.
    // False for an empty picture (no text, or text of no width).
    bool Render(std::string_view text, int px, int outline, std::uint32_t rgb, bool wrapped,
                int wrapWidth, int align, Picture& out);

    // One line shaped as it is laid out: pieces shaped once and kept are joined where the
    // shaper reads nothing across them, so a label whose number changes shapes only the new
    // digits. False without a face.
    bool Shape(std::string_view text, int px, std::vector<ShapedGlyph>& out);

    // Pixels of a picture no longer shown, written into by a later one of about its size; kept
    // until the next EndFrame.
    void Recycle(std::vector<std::uint32_t>&& pixels);

    // Glyph pictures, and shaped pieces of text longer than a character, kept (tests).
    std::size_t GlyphCount() const;
    std::size_t ShapedCount() const;
    std::size_t SpareCount() const;
    // Drops the shaped text not asked for since the last call and the recycled pixels (the
    // glyphs stay).
    void EndFrame();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sb
