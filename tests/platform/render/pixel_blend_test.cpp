/*
 * Checks the software blending in layers, each resting on the one before. BlendPixel is held to a
 * table of SDL's results, then serves as the reference for BlendRow, and BlendRow's vector loops
 * are compared with it over many lengths, kinds and mods. BlendOver is tested for clipping,
 * strides and row covers, and FillBox for staying in its box. AllowAvx2Blend is a switch shared by
 * all the tests, so those that turn it off turn it on again at the end.
 */
#include "platform/render/pixel_blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

using namespace sb;

namespace {

// Colours are 0xAARRGGBB. The top byte of dst belongs to the screen and comes through a blend
// unchanged, as the rows starting with 0x11 and 0x7F show.
struct PixelCase {
    const char* what;
    // The half alpha rows tell the kinds apart. For red 0xFF over 0x20 at alpha 128, Shifted gives
    // (255 * 128 >> 8) + (32 * 127 >> 8) = 127 + 15 = 0x8E, while Lerped gives 32 + (223 * 128 >>
    // 8) = 143 = 0x8F.
    BlendKind kind;
    // Red, green, blue, alpha; an empty one modulates nothing.
    BlendMod mod;
    // In the first case the alpha is 128 * 128 / 255 = 64. Red is then 255 * 64 / 255 = 64 plus 32
    // * 191 / 255 = 23, each cut down before adding, which makes 87 = 0x57. Rounding the sum
    // instead would give 88.
    std::uint32_t dst, src, expected;
};

// Values as SDL 2.26's software renderer draws them (measured against it).
const PixelCase kPixelCases[] = {
    {"half alpha mod, truncated",
     BlendKind::Modulated,
     {255, 255, 255, 128},
     0x11204060,
     0x80FF8040,
     0x11574F57},
    {"colour mod of an opaque grey",
     BlendKind::Modulated,
     {255, 128, 0, 255},
     0x00FFFFFF,
     0xFF808080,
     0x00804000},
    {"colour mod of white over black",
     BlendKind::Modulated,
     {200, 100, 50, 255},
     0x00000000,
     0xFFFFFFFF,
     0x00C86432},
    {"clear source leaves the screen",
     BlendKind::Modulated,
     {255, 255, 255, 255},
     0x00102030,
     0x00FFFFFF,
     0x00102030},
    {"argb half alpha", BlendKind::Shifted, {}, 0x00204060, 0x80FF8040, 0x008E5F4F},
    {"argb faint white darkens (SDL's shift)",
     BlendKind::Shifted,
     {},
     0x00255025,
     0x01FFFFFF,
     0x00244F24},
    {"argb opaque copies", BlendKind::Shifted, {}, 0x00123456, 0xFF000000, 0x00000000},
    {"argb clear skips", BlendKind::Shifted, {}, 0x00123456, 0x00FFFFFF, 0x00123456},
    {"abgr half alpha", BlendKind::Lerped, {}, 0x00204060, 0x80FF8040, 0x008F6050},
    {"abgr faint black", BlendKind::Lerped, {}, 0x00C8C8C8, 0x01000000, 0x00C7C7C7},
    {"abgr opaque copies, screen byte kept",
     BlendKind::Lerped,
     {},
     0x7F123456,
     0xFFABCDEF,
     0x7FABCDEF},
};

}  // namespace

TEST(PixelBlend, PixelsMatchSdlsBlenders) {
    for (const auto& c : kPixelCases) {
        EXPECT_EQ(BlendPixel(c.dst, c.src, c.mod, c.kind), c.expected) << c.what;
        // The vector path, alone and within a row of four.
        std::vector<std::uint32_t> dst(4, c.dst), src(4, c.src);
        BlendRow(dst.data(), src.data(), 4, c.mod, c.kind);
        for (auto p : dst) EXPECT_EQ(p, c.expected) << c.what << " (row)";
    }
}

TEST(PixelBlend, ModulationOnlyCountsWhenSomethingIsModulated) {
    // A neutral mod keeps the kind passed in. A single channel below 255 is enough to lose it, be
    // it alpha at 254 or one colour.
    EXPECT_EQ(KindFor({}, BlendKind::Lerped), BlendKind::Lerped);
    EXPECT_EQ(KindFor({255, 255, 255, 254}, BlendKind::Shifted), BlendKind::Modulated);
    EXPECT_EQ(KindFor({0, 255, 255, 255}, BlendKind::Lerped), BlendKind::Modulated);
}

TEST(PixelBlend, RowsAgreeWithSinglePixelsForEveryKindAndLength) {
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 rng(7);
    auto pick = [&]() -> std::uint32_t {
        std::uint32_t p = rng();
        // A plain random alpha would be 0 or 255 in only 2 of 256 pixels, and the shortcuts for
        // clear and opaque pixels would hardly be met.
        switch (rng() % 4) {  // many clear and opaque pixels, as in sprites
            case 0:
                return p & 0x00FFFFFF;
            case 1:
                return p | 0xFF000000;
            default:
                return p;
        }
    };
    // Kinds and mods are paired freely, without KindFor, so row and pixel must also agree on a mod
    // that comes with Shifted or Lerped.
    const BlendMod mods[] = {{}, {255, 255, 255, 1}, {10, 200, 255, 77}, {0, 0, 0, 255}};
    const BlendKind kinds[] = {BlendKind::Modulated, BlendKind::Shifted, BlendKind::Lerped};
    for (BlendKind kind : kinds)
        for (BlendMod mod : mods)
            for (int n = 0; n <= 13; ++n)
                for (int round = 0; round < 40; ++round) {
                    // At length 0 the vectors are empty and data() may be null, so BlendRow must
                    // not touch its pointers then.
                    std::vector<std::uint32_t> dst(n), src(n), want(n);
                    for (int i = 0; i < n; ++i) {
                        dst[i] = rng();
                        src[i] = pick();
                        // Worked out before BlendRow runs, because that overwrites dst.
                        want[i] = BlendPixel(dst[i], src[i], mod, kind);
                    }
                    BlendRow(dst.data(), src.data(), n, mod, kind);
                    ASSERT_EQ(dst, want) << "kind " << int(kind) << " length " << n;
                }
}

TEST(PixelBlend, EveryChannelAndAlphaPairMatchesThePixelPath) {
    // All 256 x 256 colour/alpha pairs over a few screens: the vector division must be exact.
    std::vector<std::uint32_t> src(256);
    for (std::uint32_t d : {0x00000000u, 0x00253F80u, 0x00FFFFFFu})
        for (BlendKind kind : {BlendKind::Modulated, BlendKind::Shifted, BlendKind::Lerped})
            for (BlendMod mod : {BlendMod{}, BlendMod{255, 128, 3, 200}}) {
                for (std::uint32_t a = 0; a < 256; ++a) {
                    // Each channel passes through all 256 values as c runs, since 7 is odd and c *
                    // 7 repeats only after 256 steps. For c = 100 the colour is 0x64, 0x9B, 0xBC.
                    // One row per alpha thus covers every pair in every channel.
                    for (std::uint32_t c = 0; c < 256; ++c)
                        src[c] = (a << 24) | (c << 16) | ((255 - c) << 8) | (c * 7 & 255);
                    // A new screen for each alpha, as the last row was blended into the old one.
                    std::vector<std::uint32_t> dst(256, d);
                    BlendRow(dst.data(), src.data(), 256, mod, kind);
                    for (std::uint32_t c = 0; c < 256; ++c)
                        ASSERT_EQ(dst[c], BlendPixel(d, src[c], mod, kind))
                            << "alpha " << a << " colour " << c;
                }
            }
}

namespace {

struct ClipCase {
    const char* what;
    int x, y;
    // Position and size, not two corners. In "cut by the clip" the source covers x 2 to 4 and y 1
    // to 2, and the clip starts at x 3 and ends after y 1, which leaves (3, 1) and (4, 1).
    PixelBox clip;
    int drawn;           // screen pixels covered
    // Both are -1 when nothing is drawn, matching the start values in the test.
    int firstX, firstY;  // the screen pixel that got the source's first visible pixel
};

// A 3 x 2 opaque source on an 8 x 6 screen.
const ClipCase kClipCases[] = {
    {"inside", 2, 1, {0, 0, 8, 6}, 6, 2, 1},
    {"off the left and top edges", -1, -1, {0, 0, 8, 6}, 2, 0, 0},
    {"off the right and bottom edges", 6, 5, {0, 0, 8, 6}, 2, 6, 5},
    {"entirely off screen", 9, 0, {0, 0, 8, 6}, 0, -1, -1},
    {"cut by the clip", 2, 1, {3, 0, 8, 2}, 2, 3, 1},
    {"clip outside the screen", 2, 1, {-10, -10, 1, 1}, 0, -1, -1},
    {"clip larger than the screen", -2, 4, {-5, -5, 20, 20}, 2, 0, 4},
};

}  // namespace

TEST(PixelBlend, DrawingIsClippedToTheScreenAndTheClip) {
    for (const auto& c : kClipCases) {
        std::vector<std::uint32_t> screen(8 * 6, 0);
        // Each source pixel names itself, so the landing spot shows which part was drawn.
        std::vector<std::uint32_t> src(3 * 2);
        // Numbered from 1 because 0 stands for an untouched screen pixel. An opaque pixel is
        // copied while the screen's zero top byte stays, so the screen ends up holding the bare
        // number.
        for (int i = 0; i < 6; ++i) src[i] = 0xFF000000u | static_cast<std::uint32_t>(i + 1);
        BlendOver({screen.data(), 8, 6, 8}, {src.data(), 3, 2, 3}, c.x, c.y, c.clip, {},
                  BlendKind::Lerped);
        int drawn = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                std::uint32_t p = screen[y * 8 + x];
                if (!p) continue;
                if (!drawn) firstX = x, firstY = y;
                ++drawn;
                // With the source at (-1, -1), screen pixel (0, 0) comes from source (1, 1) and
                // must hold 1 * 3 + 1 + 1 = 5.
                int sx = x - c.x, sy = y - c.y;  // where it must have come from
                EXPECT_EQ(p, static_cast<std::uint32_t>(sy * 3 + sx + 1)) << c.what;
            }
        EXPECT_EQ(drawn, c.drawn) << c.what;
        EXPECT_EQ(firstX, c.firstX) << c.what;
        EXPECT_EQ(firstY, c.firstY) << c.what;
    }
}

TEST(PixelBlend, StridesLeaveTheRestOfTheRowAlone) {
    // A sub-block of a wider source into a screen whose rows are padded.
    std::vector<std::uint32_t> screen(5 * 3, 0x00111111), src(4 * 2, 0xFF222222);
    src[1] = 0xFF333333;
    // Strides count pixels. The screen is 4 wide in rows of 5, and the block is columns 1 and 2 of
    // a source 4 wide, so the marked src[1] is its top left corner and must land at (1, 1). The
    // fifth column of want is padding.
    BlendOver({screen.data(), 4, 3, 5}, {src.data() + 1, 2, 2, 4}, 1, 1, {0, 0, 4, 3}, {},
              BlendKind::Shifted);
    const std::uint32_t want[15] = {0x111111, 0x111111, 0x111111, 0x111111, 0x111111,
                                    0x111111, 0x333333, 0x222222, 0x111111, 0x111111,
                                    0x111111, 0x222222, 0x222222, 0x111111, 0x111111};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(screen[i], want[i]) << i;
}

TEST(PixelBlend, Avx2AndSse2RowsAgreeWithSinglePixels) {
    // Both vector loops, whichever the CPU runs by default, over lengths that leave every kind
    // of tail and over all colour/alpha pairs.
    std::mt19937 rng(11);
    const BlendMod mods[] = {{}, {255, 255, 255, 3}, {90, 200, 17, 255}};
    for (bool avx2 : {true, false}) {
        AllowAvx2Blend(avx2);
        for (BlendKind kind : {BlendKind::Modulated, BlendKind::Shifted, BlendKind::Lerped})
            for (BlendMod mod : mods) {
                // 37 is four groups of eight and five over, enough for whole vector steps followed
                // by a tail.
                for (int n = 0; n <= 37; ++n) {
                    std::vector<std::uint32_t> dst(n), src(n), want(n);
                    for (int i = 0; i < n; ++i) {
                        dst[i] = rng();
                        std::uint32_t p = rng();
                        // Clear, opaque and mixed pixels sit side by side (0 clear, 3 opaque, 5
                        // clear, 6 opaque), so one vector holds several sorts and cannot be
                        // treated as uniform.
                        src[i] = i % 5 == 0 ? p & 0x00FFFFFF : i % 3 == 0 ? p | 0xFF000000 : p;
                        want[i] = BlendPixel(dst[i], src[i], mod, kind);
                    }
                    BlendRow(dst.data(), src.data(), n, mod, kind);
                    ASSERT_EQ(dst, want) << "avx2 " << avx2 << " kind " << int(kind) << " n " << n;
                }
                std::vector<std::uint32_t> src(256), dst(256);
                for (std::uint32_t a = 0; a < 256; ++a) {
                    for (std::uint32_t c = 0; c < 256; ++c) {
                        src[c] = (a << 24) | (c << 16) | ((c * 13 & 255) << 8) | (255 - c);
                        // A grey falling from white to black while the source red rises. Refilled
                        // for each alpha because BlendRow overwrites it.
                        dst[c] = 0x00FFFFFFu - c * 0x010101u;
                    }
                    std::vector<std::uint32_t> want(256);
                    for (int c = 0; c < 256; ++c) want[c] = BlendPixel(dst[c], src[c], mod, kind);
                    BlendRow(dst.data(), src.data(), 256, mod, kind);
                    ASSERT_EQ(dst, want) << "avx2 " << avx2 << " alpha " << a;
                }
            }
    }
    AllowAvx2Blend(true);
}

TEST(PixelBlend, RowCoversChangeNothingButSpeed) {
    // Sprite-like rows (clear ends, an opaque middle, on odd rows with a soft spot) drawn with
    // and without their covers, as blocks of a larger image, at positions cut by the screen and
    // the clip, against the pixel path, in both vector loops.
    const int w = 23, h = 9;
    std::vector<std::uint32_t> img(w * h);
    std::mt19937 rng(5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = rng() & 0x00FFFFFF;
            // The distance to the nearer end, less 0 to 3 by row. In row 3, x = 2 gives 2 - 3 = -1
            // and is clear, so that row starts with three clear pixels. In row 0, x from 2 to 20
            // is opaque, a run of 19.
            int edge = std::min(x, w - 1 - x) - y % 4;
            std::uint32_t a = edge < 0           ? 0
                              : edge < 2         ? rng() & 0xFF
                              : x == 11 && y % 2 ? 0x80
                                                 : 0xFF;
            img[y * w + x] = (a << 24) | c;
        }
    std::vector<RowCover> cover = CoverOf({img.data(), w, h, w});
    EXPECT_EQ(cover[0].begin, 0);
    EXPECT_GT(cover[3].begin, 0) << "clear start";
    EXPECT_LT(cover[0].solidBegin, cover[0].solidEnd) << "opaque middle";
    EXPECT_GE(cover[0].solidEnd - cover[0].solidBegin, 16) << "long enough to copy";
    struct Place {
        int sx, sw, x, y;
        PixelBox clip;
    };
    // The fourth place, for example, puts image columns 9 to 18 at x 5 to 14. Its clip keeps x 8
    // to 13 and y 6 to 8, so only columns 12 to 17 of rows 1 to 3 are drawn and both the block and
    // the clip cut into the covers.
    const Place places[] = {{0, w, 3, 2, {0, 0, 40, 20}},
                            {0, w, -7, -3, {0, 0, 40, 20}},
                            {4, 15, 30, 15, {0, 0, 40, 20}},
                            {9, 10, 5, 5, {8, 6, 6, 3}},
                            {2, 20, 0, 0, {-3, 1, 60, 60}},
                            // Flush with the screen's last pixel: no room for whole-width tails.
                            {0, w, 40 - w, 20 - h, {0, 0, 40, 20}}};
    for (bool avx2 : {true, false}) {
        AllowAvx2Blend(avx2);
        for (BlendKind kind : {BlendKind::Modulated, BlendKind::Shifted, BlendKind::Lerped})
            for (BlendMod mod : {BlendMod{}, BlendMod{255, 255, 255, 100}})
                for (const Place& p : places) {
                    std::vector<std::uint32_t> a(40 * 20), b, want;
                    for (auto& px : a) px = rng();
                    // All three start from the same random screen, so any pixel written outside
                    // the box shows up as a difference.
                    b = want = a;
                    ConstPixelSpan block{img.data() + p.sx, p.sw, h, w};
                    for (int y = 0; y < 20; ++y)
                        for (int x = 0; x < 40; ++x) {
                            int sx = x - p.x, sy = y - p.y;
                            // The block and the clip are tested here; the loops themselves keep to
                            // the screen.
                            bool in = sx >= 0 && sx < p.sw && sy >= 0 && sy < h && x >= p.clip.x &&
                                      x < p.clip.x + p.clip.w && y >= p.clip.y &&
                                      y < p.clip.y + p.clip.h;
                            if (in)
                                want[y * 40 + x] = BlendPixel(want[y * 40 + x],
                                                              img[sy * w + p.sx + sx], mod, kind);
                        }
                    BlendOver({a.data(), 40, 20, 40}, block, p.x, p.y, p.clip, mod, kind);
                    // The covers describe whole image rows, so the block's first column goes along
                    // to place it within them.
                    BlendOver({b.data(), 40, 20, 40}, block, p.x, p.y, p.clip, mod, kind,
                              cover.data(), p.sx);
                    // Compared before the masking below: without covers even the top byte must
                    // match.
                    ASSERT_EQ(a, want)
                        << "avx2 " << avx2 << " kind " << int(kind) << " at " << p.x << "," << p.y;
                    // The top byte is the screen's padding: opaque runs copy over it.
                    for (auto* s : {&b, &want})
                        for (auto& px : *s) px &= 0x00FFFFFF;
                    ASSERT_EQ(b, want) << "avx2 " << avx2 << " kind " << int(kind) << " at " << p.x
                                       << "," << p.y << " (covered)";
                }
    }
    AllowAvx2Blend(true);
}

TEST(PixelBlend, FillsTouchOnlyTheirBox) {
    // Widths around the vector loops' steps, in a screen with padded rows.
    for (bool avx2 : {true, false}) {
        AllowAvx2Blend(avx2);
        // Eight pixels fill a 256-bit register, so these widths sit just below, on and above one
        // and four of them. Width 0 must write nothing.
        for (int bw : {0, 1, 7, 8, 9, 31, 32, 33, 41}) {
            const int w = 48, h = 4, stride = 50;
            std::vector<std::uint32_t> screen(stride * h, 0x00123456);
            FillBox({screen.data(), w, h, stride}, {3, 1, bw, 2}, 0xFF00FF00);
            // Columns up to the stride are read, so the two padding pixels after column 47 are
            // checked too.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < stride; ++x) {
                    bool in = x >= 3 && x < 3 + bw && y >= 1 && y < 3;
                    // Unlike a blend, a fill also writes the top byte.
                    ASSERT_EQ(screen[y * stride + x], in ? 0xFF00FF00u : 0x00123456u)
                        << "avx2 " << avx2 << " width " << bw << " at " << x << "," << y;
                }
        }
    }
    AllowAvx2Blend(true);
}
