/*
 * Checks BlendTransformed, which draws a block of pixels turned, mirrored or scaled. Quarter and
 * half turns at the source's own size are compared exactly, pixel by pixel, with letter pictures
 * of the expected screen and with BlendPixel for the colours. Turns at other angles or sizes have
 * soft edges, so there only the solid middle and the untouched surroundings are compared exactly,
 * and the rim must merely be partly covered.
 */
#include "platform/render/pixel_transform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace sb;

namespace {

// A 4 x 2 source of distinct opaque pixels, named a-d on the top row and e-h below.
const std::vector<std::uint32_t> kSource = {0xFF100000, 0xFF200000, 0xFF300000, 0xFF400000,
                                            0xFF000010, 0xFF000020, 0xFF000030, 0xFF000040};
constexpr std::uint32_t kScreen = 0x00405060;

struct TurnCase {
    const char* what;
    // Left, top, width and height of the box before turning, then the clockwise angle and the two
    // mirrorings. The box turns about its centre: 4 x 2 at (2, 3) has its centre at (4, 4), so a
    // quarter turn covers x 3 to 4 and y 2 to 5. Mirroring comes before the turn.
    PixelPlacement place;
    PixelBox clip;
    BlendMod mod;
    // A letter is an index into kSource, with 'a' for 0. It says which source pixel lands there,
    // not its final colour, which depends on the mod.
    const char* rows[8];  // the 8 x 8 screen afterwards; '.' is untouched
};

const PixelBox kAll{0, 0, 8, 8};

const TurnCase kTurnCases[] = {
    {"upright",
     {2, 3, 4, 2, 0, false, false},
     kAll,
     {},
     {"........", "........", "........", "..abcd..", "..efgh..", "........", "........",
      "........"}},
    {"quarter turn clockwise",
     {2, 3, 4, 2, 90, false, false},
     kAll,
     {},
     {"........", "........", "...ea...", "...fb...", "...gc...", "...hd...", "........",
      "........"}},
    {"half turn",
     {2, 3, 4, 2, 180, false, false},
     kAll,
     {},
     {"........", "........", "........", "..hgfe..", "..dcba..", "........", "........",
      "........"}},
    {"mirrored left to right",
     {2, 3, 4, 2, 0, true, false},
     kAll,
     {},
     {"........", "........", "........", "..dcba..", "..hgfe..", "........", "........",
      "........"}},
    {"mirrored top to bottom",
     {2, 3, 4, 2, 0, false, true},
     kAll,
     {},
     {"........", "........", "........", "..efgh..", "..abcd..", "........", "........",
      "........"}},
    {"mirrored, then a quarter turn",
     {2, 3, 4, 2, 90, true, false},
     kAll,
     {},
     {"........", "........", "...hd...", "...gc...", "...fb...", "...ea...", "........",
      "........"}},
    {"quarter turn cut by the left edge",
     {-2, 3, 4, 2, 90, false, false},
     kAll,
     {},
     {"........", "........", "a.......", "b.......", "c.......", "d.......", "........",
      "........"}},
    {"three quarters cut by the bottom edge",
     {2, 6, 4, 2, 270, false, false},
     kAll,
     {},
     {"........", "........", "........", "........", "........", "...dh...", "...cg...",
      "...bf..."}},
    {"quarter turn cut by the clip",
     {2, 3, 4, 2, 90, false, false},
     {0, 0, 4, 4},
     {},
     {"........", "........", "...e....", "...f....", "........", "........", "........",
      "........"}},
    {"off screen",
     {20, 3, 4, 2, 90, false, false},
     kAll,
     {},
     {"........", "........", "........", "........", "........", "........", "........",
      "........"}},
    {"half turn, colour and alpha modulated",
     {2, 3, 4, 2, 180, false, false},
     kAll,
     {200, 100, 255, 128},
     {"........", "........", "........", "..hgfe..", "..dcba..", "........", "........",
      "........"}},
};

}  // namespace

TEST(PixelTransform, TurnedAndMirroredPixelsLandWhereExpected) {
    for (const auto& c : kTurnCases) {
        std::vector<std::uint32_t> screen(64, kScreen);
        // Stays Shifted for the cases with an empty mod and becomes Modulated for the last one.
        BlendKind kind = KindFor(c.mod, BlendKind::Shifted);
        BlendTransformed({screen.data(), 8, 8, 8}, {kSource.data(), 4, 2, 4}, c.place, c.clip,
                         c.mod, kind);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                char n = c.rows[y][x];
                std::uint32_t want =
                    n == '.' ? kScreen : BlendPixel(kScreen, kSource[n - 'a'], c.mod, kind);
                EXPECT_EQ(screen[y * 8 + x], want) << c.what << " at " << x << "," << y;
            }
    }
}

TEST(PixelTransform, FlatInteriorKeepsItsColourAndEdgesFade) {
    // A 6 x 6 opaque square turned 45 degrees: the middle is the colour itself, the turned
    // corners are partly covered, and the bounding box corners stay untouched.
    std::vector<std::uint32_t> src(36, 0xFF80C040), screen(16 * 16, 0);
    // The centre is (8, 8) and half the diagonal is about 4.24, so the left tip reaches x 3.76.
    // The middle of pixel (4, 8) lies just inside the slanted edge and is blended in part, while
    // (4, 4) and (11, 11) are well outside.
    BlendTransformed({screen.data(), 16, 16, 16}, {src.data(), 6, 6, 6}, {5, 5, 6, 6, 45},
                     {0, 0, 16, 16}, {}, BlendKind::Lerped);
    EXPECT_EQ(screen[8 * 16 + 8], 0x0080C040u);
    EXPECT_EQ(screen[7 * 16 + 7], 0x0080C040u);
    EXPECT_EQ(screen[4 * 16 + 4], 0u);
    EXPECT_EQ(screen[11 * 16 + 11], 0u);
    std::uint32_t tip = screen[8 * 16 + 4];  // the left corner: neither clear nor full
    EXPECT_NE(tip, 0u);
    EXPECT_NE(tip, 0x0080C040u);
    // The opaque source must not carry its alpha into the screen's top byte.
    for (std::uint32_t p : screen) EXPECT_EQ(p >> 24, 0u) << "the screen byte stays";
}

TEST(PixelTransform, ScaledTurnCoversTheTurnedBox) {
    // A flat 4 x 2 drawn at twice the size and turned a quarter: 4 x 8 pixels from (6, 4),
    // solid inside, fading in the outer ring, nothing beyond.
    std::vector<std::uint32_t> src(8, 0xFF2080F0), screen(16 * 16, 0);
    // The box 8 x 4 at (4, 6) has its centre at (8, 8), so after the quarter turn it covers x 6 to
    // 9 and y 4 to 11.
    BlendTransformed({screen.data(), 16, 16, 16}, {src.data(), 4, 2, 4},
                     {4, 6, 8, 4, 90, false, false}, {0, 0, 16, 16}, {}, BlendKind::Shifted);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint32_t p = screen[y * 16 + x];
            bool inside = x >= 7 && x <= 8 && y >= 5 && y <= 10;
            // The outermost pixels of the turned box. They fade because the picture is scaled; the
            // quarter turns at the source's own size have hard edges.
            bool ring = !inside && x >= 6 && x <= 9 && y >= 4 && y <= 11;
            if (inside)
                EXPECT_EQ(p, 0x002080F0u) << x << "," << y;
            else if (ring)
                EXPECT_TRUE(p != 0 && p != 0x002080F0u) << x << "," << y;
            else
                EXPECT_EQ(p, 0u) << x << "," << y;
        }
}
