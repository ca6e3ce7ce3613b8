#include "platform/render/glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

namespace sb {
namespace {

// 26.6 fixed point to whole pixels, rounding down (and up).
int Floor26(long v) {
    return static_cast<int>((v & -64) / 64);
}
int Ceil26(long v) {
    return Floor26(v + 63);
}

// What FreeType's loader is asked for: hinted outlines as the shaper measures them.
constexpr FT_Int32 kLoad = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// What the glyph pictures may hold between frames.
constexpr std::size_t kImageBudget = 2u << 20;
constexpr std::size_t kCharJoinBudget = 1u << 16;
// Pictures of dropped labels waiting for the next changed ones: about a frame's worth.
constexpr std::size_t kSpareBytes = 1u << 20;

struct Metrics {
    int left = 0, top = 0, width = 0, rows = 0;
    int advance = 0;  // 26.6
};

// Rows are padded with clear coverage to whole words, so that they are ORed a word at a time.
constexpr int kWord = 8;

// Coverage, one byte a pixel, rows `stride` long.
struct Image {
    int left = 0, top = 0, width = 0, rows = 0;
    int stride = 0;  // bytes a row
    std::vector<std::uint8_t> coverage;
};

using ShapedGlyph = GlyphCache::ShapedGlyph;

// Entries by a 64-bit key, the ones last found in front of the map: every glyph and every
// pair of characters of a label is looked up each time the label is laid out.
template <class T>
struct KeptMap {
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    struct Slot {
        std::uint64_t key = kNone;
        T* value = nullptr;
    };
    std::unordered_map<std::uint64_t, T> all;
    std::array<Slot, 1024> recent{};

    static std::size_t Index(std::uint64_t k) {
        return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 54);
    }
    T* Find(std::uint64_t k) {
        Slot& s = recent[Index(k)];
        if (s.key == k) return s.value;
        auto it = all.find(k);
        if (it == all.end()) return nullptr;
        s = {k, &it->second};
        return &it->second;
    }
    T* Add(std::uint64_t k, T v) {
        T* p = &all.insert_or_assign(k, std::move(v)).first->second;
        recent[Index(k)] = {k, p};
        return p;
    }
    void Clear() {
        all.clear();
        recent.fill({});
    }
};

// Text shaped alone.
struct Piece {
    std::vector<ShapedGlyph> glyphs;
    bool used = true;
};

// Two pieces next to each other: whether they shape apart.
struct Join {
    bool apart = false;
    bool used = true;
};

struct Placed {
    std::uint32_t index;
    int x, y;  // 26.6, from the line's origin on its top
};

struct Layout {
    std::vector<Placed> glyphs;
    int w = 0, h = 0, xstart = 0, ystart = 0;
    int extent = 0, count = 0;  // with a measured width: what fits
};

std::uint64_t GlyphKey(int px, int outline, std::uint32_t index) {
    return (static_cast<std::uint64_t>(px & 0xFFFF) << 48) |
           (static_cast<std::uint64_t>(outline & 0xFFFF) << 32) | index;
}

constexpr std::uint32_t kReplacement = 0xFFFD;

// One character of UTF-8 and how many bytes it took, read as SDL_ttf reads it so that lines
// break after the same characters (a broken sequence counts as one replacement character).
std::uint32_t NextChar(const char* src, std::size_t len, int& inc) {
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    std::size_t left = 0, start = len;
    std::uint32_t ch = kReplacement;
    if (len == 0) return kReplacement;
    unsigned char b = p[0];
    if (b >= 0xFC) {
        if ((b & 0xFE) == 0xFC) ch = b & 0x01u, left = 5;
    } else if (b >= 0xF8) {
        if ((b & 0xFC) == 0xF8) ch = b & 0x03u, left = 4;
    } else if (b >= 0xF0) {
        if ((b & 0xF8) == 0xF0) ch = b & 0x07u, left = 3;
    } else if (b >= 0xE0) {
        if ((b & 0xF0) == 0xE0) ch = b & 0x0Fu, left = 2;
    } else if (b >= 0xC0) {
        if ((b & 0xE0) == 0xC0) ch = b & 0x1Fu, left = 1;
    } else if ((b & 0x80) == 0) {
        ch = b;
    }
    --len;
    while (left > 0 && len > 0) {
        ++p;
        if ((p[0] & 0xC0) != 0x80) {
            ch = kReplacement;
            break;
        }
        ch = (ch << 6) | (p[0] & 0x3Fu);
        --len;
        --left;
    }
    if (left > 0 || (ch >= 0xD800 && ch <= 0xDFFF) || ch == 0xFFFE || ch == 0xFFFF || ch > 0x10FFFF)
        ch = kReplacement;
    inc = static_cast<int>(start - len);
    return ch;
}

int CountChars(std::string_view text) {
    int n = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        int inc = 0;
        std::uint32_t c = NextChar(text.data() + at, text.size() - at, inc);
        at += static_cast<std::size_t>(inc);
        if (c != 0xFEFF && c != 0xFFFE) ++n;
    }
    return n;
}

}  // namespace

struct GlyphCache::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;  // reused by every shaping
    int px = 0;                     // the size the face is set to
    int ascent = 0, lineskip = 0, height = 0;
    KeptMap<Metrics> metrics;
    KeptMap<Image> images;
    std::size_t imageBytes = 0;
    // Shaped text by size and text; for two characters, and for two longer pieces, whether
    // they shape apart.
    std::unordered_map<std::string, Piece> pieces;
    KeptMap<Piece> chars;
    KeptMap<bool> charJoins;
    std::unordered_map<std::string, Join> pieceJoins;
    std::vector<ShapedGlyph> joined;  // the line last shaped from pieces
    struct Cut {
        std::size_t at;
        bool single;         // the piece that ends here is one character,
        std::uint32_t last;  // this one
    };
    std::vector<Cut> cuts;
    std::string key, joinKey, pair;  // reused for lookups
    Layout line;                     // reused by each one-line picture
    std::vector<std::uint8_t> cover;
    int coverWidth = 0, coverHeight = 0;
    std::vector<std::vector<std::uint32_t>> spare;
    std::size_t spareBytes = 0;

    bool SetSize(int size) {
        if (px == size) return true;
        if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size) * 64, 0, 0) != 0) {
            px = 0;
            return false;
        }
        px = size;
        FT_Fixed scale = face->size->metrics.y_scale;
        ascent = Ceil26(FT_MulFix(face->ascender, scale));
        height = Ceil26(FT_MulFix(face->ascender - face->descender, scale));
        lineskip = Ceil26(FT_MulFix(face->height, scale));
        hb_ft_font_changed(shaper);
        return true;
    }

    const Metrics* GlyphMetrics(int size, std::uint32_t index) {
        std::uint64_t k = GlyphKey(size, 0, index);
        if (const Metrics* kept = metrics.Find(k)) return kept;
        if (!SetSize(size) || FT_Load_Glyph(face, index, kLoad) != 0) return nullptr;
        FT_GlyphSlot slot = face->glyph;
        Metrics m;
        m.left = slot->bitmap_left;
        m.top = slot->bitmap_top;
        m.rows = static_cast<int>(slot->bitmap.rows);
        m.width = static_cast<int>(slot->bitmap.width);
        if (m.left == 0 && m.top == 0 && m.rows == 0 && m.width == 0) {
            // Older FreeType leaves the box of an unrendered glyph empty.
            const FT_Glyph_Metrics& g = slot->metrics;
            int minx = Floor26(g.horiBearingX), maxx = Ceil26(g.horiBearingX + g.width);
            int maxy = Floor26(g.horiBearingY), miny = maxy - Ceil26(g.height);
            m = {minx, maxy, maxx - minx, maxy - miny, 0};
        }
        m.advance = static_cast<int>(slot->metrics.horiAdvance);
        return metrics.Add(k, m);
    }

    const Image* GlyphImage(int size, int outline, std::uint32_t index) {
        std::uint64_t k = GlyphKey(size, outline, index);
        if (const Image* kept = images.Find(k)) return kept;
        if (!SetSize(size) || FT_Load_Glyph(face, index, kLoad | FT_LOAD_COLOR) != 0)
            return nullptr;
        FT_GlyphSlot slot = face->glyph;
        Image img;
        FT_Glyph glyph = nullptr;
        const FT_Bitmap* src = nullptr;
        if ((outline > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) ||
            slot->format == FT_GLYPH_FORMAT_BITMAP) {
            if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
            if (outline > 0) {
                FT_Stroker stroker = nullptr;
                if (FT_Stroker_New(library, &stroker) != 0) {
                    FT_Done_Glyph(glyph);
                    return nullptr;
                }
                FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline) * 64,
                               FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
                FT_Glyph_Stroke(&glyph, stroker, 1);
                FT_Stroker_Done(stroker);
            }
            if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
                FT_Done_Glyph(glyph);
                return nullptr;
            }
            auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
            src = &bitmap->bitmap;
            img.left = bitmap->left;
            img.top = bitmap->top;
        } else {
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
            src = &slot->bitmap;
            img.left = slot->bitmap_left;
            img.top = slot->bitmap_top;
        }
        img.width = static_cast<int>(src->width);
        img.rows = img.width == 0 ? 0 : static_cast<int>(src->rows);
        img.stride = (img.width + kWord - 1) / kWord * kWord;
        img.coverage.assign(static_cast<std::size_t>(img.stride) * img.rows, 0);
        for (int y = 0; y < img.rows; ++y) {
            const unsigned char* row = src->buffer + static_cast<std::ptrdiff_t>(y) * src->pitch;
            std::uint8_t* to = img.coverage.data() + static_cast<std::size_t>(y) * img.stride;
            if (src->pixel_mode == FT_PIXEL_MODE_MONO) {
                for (int x = 0; x < img.width; ++x)
                    to[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else if (src->pixel_mode == FT_PIXEL_MODE_GRAY) {
                std::memcpy(to, row, static_cast<std::size_t>(img.width));
            }
        }
        if (glyph) FT_Done_Glyph(glyph);
        imageBytes += img.coverage.size() + sizeof(Image);
        return images.Add(k, std::move(img));
    }

    // The text shaped alone. With `join`, whether the glyph there starts a cut the shaper
    // read nothing across.
    void RunShaper(std::string_view text, Piece& out, std::size_t join = 0, bool* clear = nullptr) {
        if (!buffer) buffer = hb_buffer_create();
        hb_buffer_t* buf = buffer;
        hb_buffer_clear_contents(buf);
        hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, HB_SCRIPT_UNKNOWN);
        hb_buffer_set_flags(
            buf, clear ? HB_BUFFER_FLAG_PRODUCE_UNSAFE_TO_CONCAT : HB_BUFFER_FLAG_DEFAULT);
        hb_buffer_add_utf8(buf, text.data(), static_cast<int>(text.size()), 0,
                           static_cast<int>(text.size()));
        hb_shape(shaper, buf, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        out.glyphs.clear();
        out.glyphs.reserve(count);
        for (unsigned g = 0; g < count; ++g)
            out.glyphs.push_back({info[g].codepoint, pos[g].x_advance, pos[g].y_advance,
                                  pos[g].x_offset, pos[g].y_offset});
        if (clear)
            *clear = join < count &&
                     !(hb_glyph_info_get_glyph_flags(&info[join]) & HB_GLYPH_FLAG_UNSAFE_TO_CONCAT);
    }

    const Piece* PieceOf(std::string_view text, int size) {
        key.assign(reinterpret_cast<const char*>(&size), sizeof size);
        key.append(text);
        auto it = pieces.find(key);
        if (it != pieces.end()) {
            it->second.used = true;
            return &it->second;
        }
        Piece p;
        RunShaper(text, p);
        return &pieces.emplace(key, std::move(p)).first->second;
    }

    // Whether `a` and `b`, shaped apart and joined, give what shaping them together gives.
    // Shaped together, the shaper flags the first glyph of `b` where any of its lookups read
    // across the join, even ones that did not apply; and a lookup that reads across a whole
    // piece into the next is flagged at the first join, as it ran off the end there. So
    // pieces whose every join is clear join to the shaping of the whole line.
    bool Apart(std::string_view a, const Piece* pa, std::string_view b, const Piece* pb) {
        if (!pa || !pb || pa->glyphs.empty() || pb->glyphs.empty()) return false;
        pair.assign(a);
        pair.append(b);
        Piece both;
        bool clear = false;
        RunShaper(pair, both, pa->glyphs.size(), &clear);
        if (!clear || both.glyphs.size() != pa->glyphs.size() + pb->glyphs.size()) return false;
        auto mid = both.glyphs.begin() + static_cast<std::ptrdiff_t>(pa->glyphs.size());
        return std::equal(pa->glyphs.begin(), pa->glyphs.end(), both.glyphs.begin()) &&
               std::equal(pb->glyphs.begin(), pb->glyphs.end(), mid);
    }

    static std::uint64_t CharKey(int size, std::uint32_t c) {
        return (static_cast<std::uint64_t>(size & 0x7FFFFFFF) << 32) | c;
    }

    // One character shaped alone, kept as long as the pairs of characters are.
    const Piece* CharPiece(std::string_view bytes, std::uint32_t c, int size) {
        std::uint64_t k = CharKey(size, c);
        if (const Piece* kept = chars.Find(k)) return kept;
        Piece p;
        RunShaper(bytes, p);
        return chars.Add(k, std::move(p));
    }

    bool CharsApart(std::string_view a, std::uint32_t ca, std::string_view b, std::uint32_t cb,
                    int size) {
        std::uint64_t k = (static_cast<std::uint64_t>(size & 0x3FFFFF) << 42) |
                          (static_cast<std::uint64_t>(ca) << 21) | cb;
        if (const bool* kept = charJoins.Find(k)) return *kept;
        bool apart = Apart(a, CharPiece(a, ca, size), b, CharPiece(b, cb, size));
        charJoins.Add(k, apart);
        return apart;
    }

    bool PiecesApart(std::string_view a, std::string_view b, int size) {
        auto length = static_cast<std::uint32_t>(a.size());
        joinKey.assign(reinterpret_cast<const char*>(&size), sizeof size);
        joinKey.append(reinterpret_cast<const char*>(&length), sizeof length);
        joinKey.append(a);
        joinKey.append(b);
        auto it = pieceJoins.find(joinKey);
        if (it != pieceJoins.end()) {
            it->second.used = true;
            return it->second.apart;
        }
        const Piece* pa = PieceOf(a, size);
        bool apart = Apart(a, pa, b, PieceOf(b, size));
        pieceJoins.emplace(joinKey, Join{apart});
        return apart;
    }

    // The shaping of a line: kept pieces joined where the shaper reads nothing across, the
    // whole line shaped at once where it does.
    const std::vector<ShapedGlyph>* Shape(std::string_view text, int size) {
        if (!SetSize(size)) return nullptr;
        // Pieces end between two characters that shape apart; the rest stay together.
        cuts.clear();
        std::size_t at = 0, prevAt = 0;
        std::uint32_t prev = 0;
        bool prevSound = false;
        int chars = 0;  // in the piece so far
        while (at < text.size()) {
            int inc = 0;
            std::uint32_t c = NextChar(text.data() + at, text.size() - at, inc);
            auto bytes = text.substr(at, static_cast<std::size_t>(inc));
            // Broken or overlong bytes may be read otherwise by the shaper: never cut next to
            // them (and never take them for the character they spell).
            bool sound = (c != kReplacement || bytes == "\xEF\xBF\xBD") &&
                         bytes.size() == (c < 0x80      ? 1u
                                          : c < 0x800   ? 2u
                                          : c < 0x10000 ? 3u
                                                        : 4u);
            if (at > 0 && prevSound && sound &&
                CharsApart(text.substr(prevAt, at - prevAt), prev, bytes, c, size)) {
                cuts.push_back({at, chars == 1, prev});
                chars = 0;
            }
            ++chars;
            prev = c;
            prevSound = sound;
            prevAt = at;
            at += bytes.size();
        }
        if (!cuts.empty()) {
            cuts.push_back({text.size(), chars == 1, prev});
            joined.clear();
            std::size_t from = 0;
            std::string_view last;
            bool joinable = true, lastSingle = false;
            for (const Cut& cut : cuts) {
                std::string_view piece = text.substr(from, cut.at - from);
                const Piece* p =
                    cut.single ? CharPiece(piece, cut.last, size) : PieceOf(piece, size);
                // Two single characters were tried together when the cut was made.
                joinable = p && (last.empty() || (lastSingle && cut.single) ||
                                 PiecesApart(last, piece, size));
                if (!joinable) break;
                joined.insert(joined.end(), p->glyphs.begin(), p->glyphs.end());
                last = piece;
                lastSingle = cut.single;
                from = cut.at;
            }
            if (joinable) return &joined;
        }
        const Piece* whole = PieceOf(text, size);
        return whole ? &whole->glyphs : nullptr;
    }

    // The line's glyph positions and box; with `measure`, how much of it fits that width.
    bool Size(std::string_view text, int size, int outline, int measure, Layout& out) {
        out.glyphs.clear();  // keeps its room
        out.w = out.h = out.xstart = out.ystart = out.extent = out.count = 0;
        const std::vector<ShapedGlyph>* s = Shape(text, size);
        if (!s) return false;
        int x = 0, y = 0, minx = 0, maxx = 0, miny = 0, maxy = height;
        bool overflowed = false;
        for (std::size_t i = 0; i < s->size(); ++i) {
            const ShapedGlyph& g = (*s)[i];
            const Metrics* m = GlyphMetrics(size, g.index);
            if (!m) return false;
            int posX = x + g.xOffset, posY = y + ascent * 64 - g.yOffset;
            x += g.xAdvance;
            y += g.yAdvance;
            out.glyphs.push_back({g.index, posX, posY});
            int bx = Floor26(posX) + m->left, by = Floor26(posY) - m->top;
            minx = std::min(minx, bx);
            maxx = std::max(maxx, bx + m->width);
            miny = std::min(miny, by);
            maxy = std::max(maxy, by + m->rows);
            if (measure) {
                int cw = std::max(maxx, Floor26(x)) - minx + 2 * outline;
                if (cw > measure) {
                    overflowed = true;
                    break;
                }
                out.extent = cw;
                ++out.count;
            }
        }
        // Part of a text fits as so many glyphs, all of it as all its characters (they differ
        // by the ligatures; lines are then cut by counting characters, as SDL_ttf cuts them).
        if (measure && !overflowed) out.count = CountChars(text);
        maxx = std::max(maxx, Floor26(x));
        out.xstart = (minx < 0 ? -minx : 0) + outline;
        out.ystart = (miny < 0 ? -miny : 0) + outline;
        out.w = maxx - minx;
        if (out.w != 0) out.w += 2 * outline;
        out.h = maxy - miny + 2 * outline;
        return true;
    }

    // The picture being composed, as coverage one byte a pixel: glyphs are ORed into it
    // while it is small and warm, and the picture is written from it once.
    void Begin(int w, int h) {
        coverWidth = w;
        coverHeight = h;
        // A word of room past the end for the last row's padding.
        cover.assign(static_cast<std::size_t>(w) * h + kWord, 0);
    }

    // ORs the line's coverage into the picture's, clipped to it.
    bool Draw(const Layout& line, int size, int outline, int xstart, int ystart) {
        for (const Placed& p : line.glyphs) {
            const Image* img = GlyphImage(size, outline, p.index);
            if (!img) return false;
            int x = xstart + Floor26(p.x) + img->left;
            int y = ystart + Floor26(p.y) - img->top;
            int x0 = std::max(0, -x), x1 = std::min(img->width, coverWidth - x);
            int y0 = std::max(0, -y), y1 = std::min(img->rows, coverHeight - y);
            // A whole row ORs its padding too: clear coverage changes nothing it lands on.
            bool whole = x0 == 0 && x1 == img->width;
            for (int r = y0; r < y1; ++r) {
                const std::uint8_t* c =
                    img->coverage.data() + static_cast<std::size_t>(r) * img->stride;
                std::uint8_t* d = cover.data() + static_cast<std::size_t>(y + r) * coverWidth + x;
                if (whole) {
                    for (int i = 0; i < x1; i += kWord) {
                        std::uint64_t a, b;
                        std::memcpy(&a, d + i, kWord);
                        std::memcpy(&b, c + i, kWord);
                        a |= b;
                        std::memcpy(d + i, &a, kWord);
                    }
                } else {
                    for (int i = x0; i < x1; ++i) d[i] |= c[i];
                }
            }
        }
        return true;
    }

    // Every pixel the colour, alpha the coverage.
    void Finish(std::uint32_t rgb, Picture& pic) {
        pic.width = coverWidth;
        pic.height = coverHeight;
        const std::size_t n = static_cast<std::size_t>(coverWidth) * coverHeight;
        // A changed label's picture goes into the warm pixels of one just dropped, of about
        // its size (a much larger one would be held by the new texture for nothing).
        std::size_t best = spare.size();
        for (std::size_t i = 0; i < spare.size(); ++i) {
            std::size_t c = spare[i].capacity();
            if (c >= n && c <= n + n / 4 + 64 &&
                (best == spare.size() || c < spare[best].capacity()))
                best = i;
        }
        if (best != spare.size()) {
            spareBytes -= spare[best].capacity() * sizeof(std::uint32_t);
            pic.pixels.swap(spare[best]);
            spare[best].swap(spare.back());
            spare.pop_back();
        }
        // Written once: a reused picture keeps its length, so only growth is cleared first.
        pic.pixels.resize(n);
        const std::uint32_t colour = rgb & 0xFFFFFFu;
        const std::uint8_t* c = cover.data();
        std::uint32_t* d = pic.pixels.data();
        for (std::size_t i = 0; i < n; ++i) d[i] = colour | std::uint32_t{c[i]} << 24;
    }

    bool RenderLine(std::string_view text, int size, int outline, std::uint32_t rgb, Picture& out) {
        if (!Size(text, size, outline, 0, line) || line.w == 0) return false;
        Begin(line.w, line.h);
        if (!Draw(line, size, outline, line.xstart, line.ystart)) return false;
        Finish(rgb, out);
        return true;
    }

    // Lines are cut where SDL_ttf cuts them: at newlines, and with a width after the last
    // space or tab that still fits, else after as many characters as fit (at least one).
    bool RenderWrapped(std::string_view whole, int size, int outline, std::uint32_t rgb, int wrap,
                       int align, Picture& out) {
        Layout all;
        if (wrap < 0 || !Size(whole, size, outline, 0, all) || all.w == 0) return false;
        int width = all.w;
        // Line i runs from starts[i] to ends[i]; a newline ends its line where it stands.
        std::vector<std::size_t> starts, ends;
        if (!whole.empty()) {
            std::size_t at = 0, len = whole.size();
            do {
                starts.push_back(at);
                ends.push_back(std::string_view::npos);
                // What fits is measured on all the rest of the text, newlines and all.
                Layout fit;
                if (!Size(whole.substr(at), size, outline, wrap, fit)) return false;
                int maxCount = fit.count;
                if (wrap != 0 && maxCount == 0) maxCount = 1;
                int chars = 0;
                std::size_t saveAt = std::string_view::npos, saveLen = 0;
                while (len > 0) {
                    int inc = 0;
                    std::uint32_t c = NextChar(whole.data() + at, len, inc);
                    at += static_cast<std::size_t>(inc);
                    len -= static_cast<std::size_t>(inc);
                    if (c == 0xFEFF || c == 0xFFFE) continue;
                    ++chars;
                    bool delim =
                        wrap > 0 ? (c == ' ' || c == '\t' || c == '\r' || c == '\n') : c == '\n';
                    if (delim) {
                        saveAt = at;
                        saveLen = len;
                        if (c == '\n' || c == '\r') {
                            ends.back() = at - 1;
                            break;
                        }
                    }
                    if (chars == maxCount) break;
                }
                if (saveAt != std::string_view::npos && len) {
                    at = saveAt;
                    len = saveLen;
                }
            } while (len > 0);
        } else {
            starts.push_back(0);
            ends.push_back(0);
        }
        // A line ends at the next line's start or at its own newline.
        auto lineText = [&](std::size_t i) {
            std::size_t from = starts[i];
            std::size_t to = i + 1 < starts.size() ? starts[i + 1] : whole.size();
            if (ends[i] != std::string_view::npos) to = std::min(to, ends[i]);
            return whole.substr(from, to > from ? to - from : 0);
        };
        int lines = static_cast<int>(starts.size());
        int rowHeight = std::max(all.h, lineskip);
        if (wrap == 0) {
            if (lines > 1) {
                width = 0;
                for (int i = 0; i < lines; ++i) {
                    Layout l;
                    if (Size(lineText(i), size, outline, 0, l)) width = std::max(width, l.w);
                }
            }
        } else {
            // Centred and right-aligned text sits inside the whole width, even on one line.
            width = lines > 1 || align != 0 ? wrap : std::min(wrap, width);
        }
        if (width == 0) return false;
        Begin(width, rowHeight + lineskip * (lines - 1));
        for (int i = 0; i < lines; ++i) {
            Layout l;
            if (!Size(lineText(i), size, outline, 0, l)) return false;
            int xoffset = align == 2 ? width - l.w : (align == 1 ? width / 2 - l.w / 2 : 0);
            xoffset = std::max(0, xoffset);
            if (!Draw(l, size, outline, l.xstart + xoffset, l.ystart + i * lineskip)) return false;
        }
        Finish(rgb, out);
        return true;
    }
};

GlyphCache::GlyphCache() : impl_(std::make_unique<Impl>()) {}

GlyphCache::~GlyphCache() {
    Close();
}

bool GlyphCache::Open(const void* data, std::size_t size, long faceIndex, std::string& error) {
    Close();
    Impl& m = *impl_;
    if (FT_Init_FreeType(&m.library) != 0) {
        m.library = nullptr;
        error = "FreeType failed to start";
        return false;
    }
    if (FT_New_Memory_Face(m.library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(size),
                           faceIndex, &m.face) != 0) {
        m.face = nullptr;
        error = "not a font FreeType reads";
        Close();
        return false;
    }
    // Unicode: the full map when the font has one.
    FT_CharMap found = nullptr;
    for (int i = 0; i < m.face->num_charmaps && !found; ++i) {
        FT_CharMap c = m.face->charmaps[i];
        if (c->platform_id == 3 && c->encoding_id == 10) found = c;
    }
    for (int i = 0; i < m.face->num_charmaps && !found; ++i) {
        FT_CharMap c = m.face->charmaps[i];
        if ((c->platform_id == 3 && (c->encoding_id == 1 || c->encoding_id == 0)) ||
            (c->platform_id == 2 && c->encoding_id == 1) || c->platform_id == 0)
            found = c;
    }
    if (found) FT_Set_Charmap(m.face, found);
    m.shaper = hb_ft_font_create(m.face, nullptr);
    // Advances measured on the same hinted outlines that are drawn.
    hb_ft_font_set_load_flags(m.shaper, kLoad);
    return true;
}

bool GlyphCache::open() const {
    return impl_->face != nullptr;
}

void GlyphCache::Close() {
    Impl& m = *impl_;
    m.metrics.Clear();
    m.images.Clear();
    m.imageBytes = 0;
    m.pieces.clear();
    m.charJoins.Clear();
    m.chars.Clear();
    m.pieceJoins.clear();
    m.spare.clear();
    m.spareBytes = 0;
    if (m.buffer) hb_buffer_destroy(m.buffer);
    if (m.shaper) hb_font_destroy(m.shaper);
    if (m.face) FT_Done_Face(m.face);
    if (m.library) FT_Done_FreeType(m.library);
    m.buffer = nullptr;
    m.shaper = nullptr;
    m.face = nullptr;
    m.library = nullptr;
    m.px = 0;
}

bool GlyphCache::Render(std::string_view text, int px, int outline, std::uint32_t rgb, bool wrapped,
                        int wrapWidth, int align, Picture& out) {
    Recycle(std::move(out.pixels));
    out = Picture{};
    if (!impl_->face || px < 1 || text.empty()) return false;
    if (!impl_->SetSize(px)) return false;
    if (!wrapped) return impl_->RenderLine(text, px, std::max(0, outline), rgb, out);
    return impl_->RenderWrapped(text, px, std::max(0, outline), rgb, wrapWidth, align, out);
}

std::size_t GlyphCache::GlyphCount() const {
    return impl_->images.all.size();
}

std::size_t GlyphCache::ShapedCount() const {
    return impl_->pieces.size();
}

bool GlyphCache::Shape(std::string_view text, int px, std::vector<ShapedGlyph>& out) {
    out.clear();
    if (!impl_->face || px < 1) return false;
    const std::vector<ShapedGlyph>* s = impl_->Shape(text, px);
    if (s) out = *s;
    return s != nullptr;
}

void GlyphCache::Recycle(std::vector<std::uint32_t>&& pixels) {
    Impl& m = *impl_;
    std::size_t bytes = pixels.capacity() * sizeof(std::uint32_t);
    if (bytes == 0 || m.spareBytes + bytes > kSpareBytes) return;
    m.spareBytes += bytes;
    m.spare.push_back(std::move(pixels));
    pixels = {};
}

std::size_t GlyphCache::SpareCount() const {
    return impl_->spare.size();
}

void GlyphCache::EndFrame() {
    // Pictures no label took for a whole frame are not waited on longer.
    impl_->spare.clear();
    impl_->spareBytes = 0;
    // Text in every language at many sizes would keep thousands of glyphs: past the budget
    // they all go and the ones still shown are rasterised again.
    if (impl_->imageBytes > kImageBudget) {
        impl_->images.Clear();
        impl_->imageBytes = 0;
    }
    auto dropUnused = [](auto& kept) {
        for (auto it = kept.begin(); it != kept.end();) {
            if (!it->second.used) {
                it = kept.erase(it);
            } else {
                it->second.used = false;
                ++it;
            }
        }
    };
    dropUnused(impl_->pieces);
    dropUnused(impl_->pieceJoins);
    // Pairs of characters are few in any one language, but all of them at every size are not.
    if (impl_->charJoins.all.size() > kCharJoinBudget) {
        impl_->charJoins.Clear();
        impl_->chars.Clear();
    }
}

}  // namespace sb
