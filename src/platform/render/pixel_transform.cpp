#include "platform/render/pixel_transform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sb {
namespace {

constexpr int kFrac = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFrac;
constexpr std::uint32_t kRB = 0x00FF00FFu;

// Four texels weighted by 8-bit fractions; two channels per multiply.
inline std::uint32_t Bilinear(std::uint32_t c00, std::uint32_t c01, std::uint32_t c10,
                              std::uint32_t c11, std::uint32_t fx, std::uint32_t fy) {
    std::uint32_t w11 = (fx * fy) >> 8, w01 = fx - w11, w10 = fy - w11;
    std::uint32_t w00 = 256 - fx - fy + w11;
    std::uint32_t rb =
        ((c00 & kRB) * w00 + (c01 & kRB) * w01 + (c10 & kRB) * w10 + (c11 & kRB) * w11) >> 8;
    std::uint32_t ag = ((c00 >> 8) & kRB) * w00 + ((c01 >> 8) & kRB) * w01 +
                       ((c10 >> 8) & kRB) * w10 + ((c11 >> 8) & kRB) * w11;
    return (rb & kRB) | (ag & ~kRB);
}

// The first and one-past-last x of a row where lo < p0 + x * dp < hi (all fixed point).
inline void Bounds(std::int64_t p0, std::int64_t dp, std::int64_t lo, std::int64_t hi, int& x0,
                   int& x1) {
    if (dp == 0) {
        if (p0 <= lo || p0 >= hi) x1 = x0;
        return;
    }
    double a = double(lo - p0) / double(dp), b = double(hi - p0) / double(dp);
    if (a > b) std::swap(a, b);
    a = std::clamp(a, -1e6, 1e6);
    b = std::clamp(b, -1e6, 1e6);
    // One pixel of slack each way; the per-pixel test below has the last word.
    x0 = std::max(x0, static_cast<int>(std::floor(a)) - 1);
    x1 = std::min(x1, static_cast<int>(std::ceil(b)) + 2);
}

inline std::uint32_t Frac8(std::int64_t p) {
    return static_cast<std::uint32_t>((p >> (kFrac - 8)) & 0xFF);
}

// Shrinks [x0, x1) to the pixels where lo <= p0 + x * dp < hi; the set is one run, so after a
// rough cut only its two ends need trimming.
inline void Inside(std::int64_t p0, std::int64_t dp, std::int64_t lo, std::int64_t hi, int& x0,
                   int& x1) {
    auto in = [&](int x) {
        std::int64_t p = p0 + dp * x;
        return p >= lo && p < hi;
    };
    Bounds(p0, dp, lo - 1, hi, x0, x1);
    while (x0 < x1 && !in(x0)) ++x0;
    while (x1 > x0 && !in(x1 - 1)) --x1;
}

// A sample near or past the source's edge: texels outside count as clear copies of their
// neighbour inside. Null when no texel of the 2 x 2 is inside.
std::uint32_t SampleEdge(const ConstPixelSpan& src, std::int64_t u, std::int64_t v) {
    const int sw = src.width, sh = src.height;
    if (u <= -kOne || v <= -kOne || u >= std::int64_t{sw} * kOne || v >= std::int64_t{sh} * kOne)
        return 0;
    // Floor, not truncation: samples left of the first texel centre are negative.
    int iu = static_cast<int>(u >> kFrac), iv = static_cast<int>(v >> kFrac);
    int u0 = std::max(iu, 0), u1 = std::min(iu + 1, sw - 1);
    int v0 = std::max(iv, 0), v1 = std::min(iv + 1, sh - 1);
    const std::uint32_t* r0 = src.data + static_cast<std::ptrdiff_t>(v0) * src.stride;
    const std::uint32_t* r1 = src.data + static_cast<std::ptrdiff_t>(v1) * src.stride;
    std::uint32_t c00 = r0[u0], c01 = r0[u1], c10 = r1[u0], c11 = r1[u1];
    if (!((c00 | c01 | c10 | c11) >> 24)) return 0;
    constexpr std::uint32_t kClear = 0x00FFFFFFu;
    if (iu < 0) c00 &= kClear, c10 &= kClear;
    if (iu + 1 >= sw) c01 &= kClear, c11 &= kClear;
    if (iv < 0) c00 &= kClear, c01 &= kClear;
    if (iv + 1 >= sh) c10 &= kClear, c11 &= kClear;
    return Bilinear(c00, c01, c10, c11, Frac8(u), Frac8(v));
}

}  // namespace

void BlendTransformed(const PixelSpan& dst, const ConstPixelSpan& src, const PixelPlacement& pl,
                      PixelBox clip, BlendMod mod, BlendKind kind) {
    if (!dst.data || !src.data || src.width <= 0 || src.height <= 0 || !(pl.w > 0) || !(pl.h > 0) ||
        !std::isfinite(pl.x + pl.y + pl.w + pl.h + pl.degrees))
        return;
    const double rad = pl.degrees * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(rad), sn = std::sin(rad);
    const double cx = pl.x + pl.w / 2.0, cy = pl.y + pl.h / 2.0;
    // The turned rectangle's bounds, cut to the clip and the screen.
    const double hw = pl.w / 2.0, hh = pl.h / 2.0;
    const double ex = std::fabs(cs) * hw + std::fabs(sn) * hh;
    const double ey = std::fabs(sn) * hw + std::fabs(cs) * hh;
    // Kept within int range: a sprite far off screen must not overflow the casts.
    const auto edge = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
    int bx0 = std::max({edge(std::floor(cx - ex)), clip.x, 0});
    int by0 = std::max({edge(std::floor(cy - ey)), clip.y, 0});
    int bx1 = std::min({edge(std::ceil(cx + ex)), clip.x + clip.w, dst.width});
    int by1 = std::min({edge(std::ceil(cy + ey)), clip.y + clip.h, dst.height});
    if (bx0 >= bx1 || by0 >= by1) return;

    // Screen point p -> unturned offset q = R(-angle)(p - c) -> source texel (centres at +0.5).
    const double kx = src.width / double(pl.w), ky = src.height / double(pl.h);
    double ux = cs * kx, uy = sn * kx;   // d(source x)/d(screen x), d(source x)/d(screen y)
    double vx = -sn * ky, vy = cs * ky;  // the same for source y
    if (pl.flipX) ux = -ux, uy = -uy;
    if (pl.flipY) vx = -vx, vy = -vy;
    const double su = src.width / 2.0 - 0.5, sv = src.height / 2.0 - 0.5;
    const auto fix = [](double v) { return static_cast<std::int64_t>(std::llround(v * kOne)); };
    const std::int64_t dux = fix(ux), dvx = fix(vx);
    // A sample counts while some texel of its 2 x 2 lies inside: -1 < u < width.
    const std::int64_t ulo = -kOne, uhi = std::int64_t{src.width} * kOne;
    const std::int64_t vlo = -kOne, vhi = std::int64_t{src.height} * kOne;
    const int sw = src.width, sh = src.height;
    thread_local std::vector<std::uint32_t> row;
    row.resize(static_cast<std::size_t>(bx1 - bx0));
    for (int y = by0; y < by1; ++y) {
        const double py = y + 0.5 - cy, px = bx0 + 0.5 - cx;
        std::int64_t u = fix(su + ux * px + uy * py), v = fix(sv + vx * px + vy * py);
        int x0 = 0, x1 = bx1 - bx0;
        Bounds(u, dux, ulo, uhi, x0, x1);
        Bounds(v, dvx, vlo, vhi, x0, x1);
        if (x0 >= x1) continue;
        // Where the whole 2 x 2 lies inside the source, no edge tests are needed.
        int i0 = x0, i1 = x1;
        Inside(u, dux, 0, std::int64_t{sw - 1} * kOne, i0, i1);
        Inside(v, dvx, 0, std::int64_t{sh - 1} * kOne, i0, i1);
        if (i0 >= i1) i0 = i1 = x1;
        u += dux * x0;
        v += dvx * x0;
        std::uint32_t* out = row.data();
        int x = x0;
        for (; x < i0; ++x, u += dux, v += dvx) out[x - x0] = SampleEdge(src, u, v);
        for (; x < i1; ++x, u += dux, v += dvx) {
            const std::uint32_t* r0 = src.data +
                                      static_cast<std::ptrdiff_t>(v >> kFrac) * src.stride +
                                      static_cast<std::ptrdiff_t>(u >> kFrac);
            const std::uint32_t* r1 = r0 + src.stride;
            std::uint32_t c00 = r0[0], c01 = r0[1], c10 = r1[0], c11 = r1[1];
            std::uint32_t c = 0;
            if (c00 == c01 && c10 == c11 && c00 == c10)
                c = c00;  // flat: the weights sum to one exactly
            else if ((c00 | c01 | c10 | c11) >> 24)
                c = Bilinear(c00, c01, c10, c11, Frac8(u), Frac8(v));
            out[x - x0] = c;
        }
        for (; x < x1; ++x, u += dux, v += dvx) out[x - x0] = SampleEdge(src, u, v);
        BlendRow(dst.data + static_cast<std::ptrdiff_t>(y) * dst.stride + bx0 + x0, row.data(),
                 x1 - x0, mod, kind);
    }
}

}  // namespace sb
