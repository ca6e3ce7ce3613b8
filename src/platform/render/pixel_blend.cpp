#include "platform/render/pixel_blend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

namespace sb {
namespace {

constexpr std::uint32_t kTop = 0xFF000000u;

std::uint32_t Channel(std::uint32_t p, int shift) {
    return (p >> shift) & 0xFFu;
}

#if defined(__SSE2__)

// floor(x / 255) for x <= 255 * 255, as SDL's integer division.
inline __m128i Div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
}

// Two pixels, one channel per 16-bit lane.
template <BlendKind K>
inline __m128i BlendHalf(__m128i s, __m128i d, __m128i mod) {
    const __m128i v255 = _mm_set1_epi16(255);
    if constexpr (K == BlendKind::Modulated) {
        s = Div255(_mm_mullo_epi16(s, mod));
        __m128i a = SpreadAlpha(s);
        __m128i c = Div255(_mm_mullo_epi16(s, a));
        return _mm_add_epi16(c, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(v255, a))));
    } else if constexpr (K == BlendKind::Shifted) {
        __m128i a = SpreadAlpha(s);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(v255, a)), 8));
    } else {
        __m128i a = SpreadAlpha(s);
        __m128i ia = _mm_sub_epi16(_mm_set1_epi16(256), a);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, ia), _mm_mullo_epi16(s, a)), 8);
    }
}

template <BlendKind K>
int BlendRowSse2(std::uint32_t* dst, const std::uint32_t* src, int count, BlendMod m) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_set1_epi32(static_cast<int>(kTop));
    const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i sa = _mm_and_si128(s, top);
        // Transparent runs are common at sprite edges; they leave the screen as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i out;
        if (K != BlendKind::Modulated && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, top)) == 0xFFFF) {
            out = s;
        } else {
            __m128i lo = BlendHalf<K>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod);
            __m128i hi = BlendHalf<K>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod);
            out = _mm_packus_epi16(lo, hi);
            if constexpr (K != BlendKind::Modulated) {
                // SDL copies opaque pixels and skips clear ones in these two paths.
                __m128i opaque = _mm_cmpeq_epi32(sa, top);
                __m128i clear = _mm_cmpeq_epi32(sa, zero);
                out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
                out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
            }
        }
        out = _mm_or_si128(_mm_andnot_si128(top, out), _mm_and_si128(top, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
    return i;
}

#if defined(__x86_64__) || defined(__i386__)
#define SB_HAVE_AVX2_BLEND 1

// The same eight pixels at a time. Unpacking and packing work within each 128-bit half, so
// pixel order and every formula stay those of the SSE2 loop.
#define SB_AVX2 __attribute__((target("avx2")))

SB_AVX2 inline __m256i Div255x8(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_set1_epi16(257));
}

SB_AVX2 inline __m256i SpreadAlphax8(__m256i x) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xFF), 0xFF);
}

// Two pixels of each 128-bit half, one channel per 16-bit lane, modulated.
SB_AVX2 inline __m256i ModulatedHalfx8(__m256i s, __m256i d, __m256i mod) {
    s = Div255x8(_mm256_mullo_epi16(s, mod));
    __m256i a = SpreadAlphax8(s);
    __m256i c = Div255x8(_mm256_mullo_epi16(s, a));
    return _mm256_add_epi16(
        c, Div255x8(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
}

// Each pixel's alpha in the four 16-bit lanes its channels take once unpacked: `hi` for the
// upper two pixels of each 128-bit half. One shuffle of the packed pixels does what unpacking
// and spreading would.
SB_AVX2 inline __m256i AlphaLanes(__m256i s, bool hi) {
    const char z = -128, a = hi ? 11 : 3, b = hi ? 15 : 7;
    const __m256i idx = _mm256_setr_epi8(a, z, a, z, a, z, a, z, b, z, b, z, b, z, b, z, a, z, a, z,
                                         a, z, a, z, b, z, b, z, b, z, b, z);
    return _mm256_shuffle_epi8(s, idx);
}

// Eight pixels of `s` over `d`; the destination's top byte is kept.
template <BlendKind K>
SB_AVX2 __attribute__((always_inline)) inline __m256i BlendEight(__m256i s, __m256i d,
                                                                 __m256i mod) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i top = _mm256_set1_epi32(static_cast<int>(kTop));
    if constexpr (K == BlendKind::Modulated) {
        __m256i lo =
            ModulatedHalfx8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod);
        __m256i hi =
            ModulatedHalfx8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod);
        return _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), d, top);
    } else {
        __m256i sa = _mm256_and_si256(s, top);
        __m256i opaque = _mm256_cmpeq_epi32(sa, top);
        if (_mm256_movemask_epi8(opaque) == -1) return _mm256_blendv_epi8(s, d, top);
        __m256i halves[2];
        for (int h = 0; h < 2; ++h) {
            __m256i sc = h ? _mm256_unpackhi_epi8(s, zero) : _mm256_unpacklo_epi8(s, zero);
            __m256i dc = h ? _mm256_unpackhi_epi8(d, zero) : _mm256_unpacklo_epi8(d, zero);
            __m256i a = AlphaLanes(s, h != 0);
            if constexpr (K == BlendKind::Shifted)
                halves[h] = _mm256_add_epi16(
                    _mm256_srli_epi16(_mm256_mullo_epi16(sc, a), 8),
                    _mm256_srli_epi16(
                        _mm256_mullo_epi16(dc, _mm256_xor_si256(a, _mm256_set1_epi16(255))), 8));
            else
                halves[h] = _mm256_srli_epi16(
                    _mm256_add_epi16(
                        _mm256_mullo_epi16(dc, _mm256_sub_epi16(_mm256_set1_epi16(256), a)),
                        _mm256_mullo_epi16(sc, a)),
                    8);
        }
        // SDL copies opaque pixels and skips clear ones in these two paths.
        __m256i out = _mm256_blendv_epi8(_mm256_packus_epi16(halves[0], halves[1]), s, opaque);
        return _mm256_blendv_epi8(out, d, _mm256_or_si256(_mm256_cmpeq_epi32(sa, zero), top));
    }
}

SB_AVX2 inline __m256i ModVector(BlendMod m) {
    return _mm256_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a, m.r,
                            m.g, m.b);
}

// Lanes [0, n) of eight set, for n < 8.
SB_AVX2 inline __m256i FirstLanes(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

constexpr int kAhead = 4;  // rows

// The cache lines of n pixels from p on.
inline void PrefetchRun(const std::uint32_t* p, int n) {
    const char* b = reinterpret_cast<const char*>(p);
    const char* e = reinterpret_cast<const char*>(p + n - 1);
    for (; b <= e; b += 64) _mm_prefetch(b, _MM_HINT_T0);
    _mm_prefetch(e, _MM_HINT_T0);
}

// [0, n) for n a multiple of eight.
template <BlendKind K>
SB_AVX2 __attribute__((always_inline)) inline void BlendChunksAvx2(std::uint32_t* d,
                                                                   const std::uint32_t* s, int n,
                                                                   __m256i m) {
    const __m256i top = _mm256_set1_epi32(static_cast<int>(kTop));
    for (int i = 0; i < n; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        // Transparent runs are common at sprite edges; they leave the screen as it is.
        if (_mm256_testz_si256(sv, top)) continue;
        auto* dp = reinterpret_cast<__m256i*>(d + i);
        _mm256_storeu_si256(dp, BlendEight<K>(sv, _mm256_loadu_si256(dp), m));
    }
}

// One row's [0, n) in chunks of eight that never overlap: a chunk's store is never read back
// by a wider load, which would wait for it. The last, short chunk reads its source whole when
// that stays inside `srcEnd` (lanes past n cleared, as they may belong to the next row or lie
// outside the clip) and writes the screen whole when that stays inside `dstEnd` (cleared lanes
// give back the screen's own pixels), as masked loads and stores are slow.
template <BlendKind K>
SB_AVX2 __attribute__((always_inline)) inline void BlendRunAvx2(std::uint32_t* d,
                                                                const std::uint32_t* s, int n,
                                                                __m256i m,
                                                                const std::uint32_t* dstEnd,
                                                                const std::uint32_t* srcEnd) {
    const __m256i top = _mm256_set1_epi32(static_cast<int>(kTop));
    const int i = n & ~7;
    BlendChunksAvx2<K>(d, s, i, m);
    if (i == n) return;
    __m256i mask = FirstLanes(n - i);
    __m256i sv =
        s + i + 8 <= srcEnd
            ? _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), mask)
            : _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
    if (_mm256_testz_si256(sv, top)) return;
    if (d + i + 8 <= dstEnd) {
        auto* dp = reinterpret_cast<__m256i*>(d + i);
        _mm256_storeu_si256(dp, BlendEight<K>(sv, _mm256_loadu_si256(dp), m));
    } else {
        auto* dp = reinterpret_cast<int*>(d + i);
        _mm256_maskstore_epi32(dp, mask, BlendEight<K>(sv, _mm256_maskload_epi32(dp, mask), m));
    }
}

template <BlendKind K>
SB_AVX2 void BlendRowAvx2(std::uint32_t* dst, const std::uint32_t* src, int count, BlendMod m) {
    BlendRunAvx2<K>(dst, src, count, ModVector(m), dst + count, src + count);
}

// BlendOver's rows, the kind fixed. Each row is one run of chunks from its cover's first drawn
// pixel to its last (the whole block without one).
template <BlendKind K>
SB_AVX2 void BlendCoveredAvx2(const PixelSpan& dst, const ConstPixelSpan& src, int x, int y, int x0,
                              int x1, int y0, int y1, BlendMod mod, const RowCover* cover,
                              int coverX) {
    const __m256i m = ModVector(mod);
    const std::uint32_t* dstEnd =
        dst.data + static_cast<std::ptrdiff_t>(dst.height - 1) * dst.stride + dst.width;
    const std::uint32_t* srcEnd =
        src.data + static_cast<std::ptrdiff_t>(src.height - 1) * src.stride + src.width;
    std::uint32_t* d = dst.data + static_cast<std::ptrdiff_t>(y0) * dst.stride + x;
    const std::uint32_t* s = src.data + static_cast<std::ptrdiff_t>(y0 - y) * src.stride;
    const int lo0 = x0 - x, hi0 = x1 - x;  // source columns; screen column = source column + x
    const RowCover* c = cover ? cover + (y0 - y) : nullptr;
    // The screen is larger than the caches near the core and a block's rows are a screen row
    // apart, out of the hardware prefetcher's sight: ask for rows a few ahead.
    for (int k = 0; k < kAhead && y0 + k < y1; ++k)
        PrefetchRun(d + static_cast<std::ptrdiff_t>(k) * dst.stride + lo0, hi0 - lo0);
    for (int row = y0; row < y1; ++row, d += dst.stride, s += src.stride) {
        if (row + kAhead < y1)
            PrefetchRun(d + kAhead * static_cast<std::ptrdiff_t>(dst.stride) + lo0, hi0 - lo0);
        if (!c) {
            BlendRunAvx2<K>(d + lo0, s + lo0, hi0 - lo0, m, dstEnd, srcEnd);
            continue;
        }
        const RowCover& r = *c++;
        const int lo = std::max(lo0, r.begin - coverX), hi = std::min(hi0, r.end - coverX);
        if (lo >= hi) continue;
        const int n = hi - lo;
        // Chunks wholly inside the opaque run are copied (the screen has no alpha: its top byte
        // is padding). They keep their places, so no chunk reads what another just stored.
        int a = n, b = n;
        if constexpr (K != BlendKind::Modulated) {
            a = std::min(n, (std::max(r.solidBegin - coverX - lo, 0) + 7) & ~7);
            b = std::max(a, (std::min(r.solidEnd - coverX, hi) - lo) & ~7);
        }
        if (b - a < 8) {
            BlendRunAvx2<K>(d + lo, s + lo, n, m, dstEnd, srcEnd);
            continue;
        }
        BlendChunksAvx2<K>(d + lo, s + lo, a, m);
        for (int i = lo + a; i < lo + b; i += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
        BlendRunAvx2<K>(d + lo + b, s + lo + b, n - b, m, dstEnd, srcEnd);
    }
}

// Whole-width stores: the screen is cleared every frame and is larger than the caches nearest
// the core, so the fewer stores the better.
SB_AVX2 void FillAvx2(std::uint32_t* p, int n, std::uint32_t value) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
    int i = 0;
    for (; i + 32 <= n; i += 32)
        for (int k = 0; k < 32; k += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i + k), v);
    for (; i + 8 <= n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), v);
    std::fill(p + i, p + n, value);
}

bool g_allowAvx2 = true;

bool UseAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_allowAvx2;
}

#endif

#endif

}  // namespace

std::uint32_t BlendPixel(std::uint32_t d, std::uint32_t s, BlendMod m, BlendKind kind) {
    std::uint32_t sa = s >> 24;
    std::uint32_t out = 0;
    const std::uint32_t mods[3] = {m.r, m.g, m.b};
    for (int k = 0; k < 3; ++k) {
        int shift = 16 - 8 * k;
        std::uint32_t sc = Channel(s, shift), dc = Channel(d, shift), c = 0;
        switch (kind) {
            case BlendKind::Modulated: {
                std::uint32_t a = sa * m.a / 255;
                c = sc * mods[k] / 255;
                c = c * a / 255 + dc * (255 - a) / 255;
                break;
            }
            case BlendKind::Shifted:
                c = sa == 255 ? sc : sa == 0 ? dc : ((sc * sa) >> 8) + ((dc * (255 - sa)) >> 8);
                break;
            case BlendKind::Lerped:
                c = sa == 255 ? sc : (dc * (256 - sa) + sc * sa) >> 8;
                break;
        }
        out |= c << shift;
    }
    return (d & kTop) | out;
}

void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count, BlendMod mod,
              BlendKind kind) {
    if (count <= 0) return;
    int i = 0;
#if defined(__SSE2__)
#if defined(SB_HAVE_AVX2_BLEND)
    if (UseAvx2()) {
        switch (kind) {
            case BlendKind::Modulated:
                BlendRowAvx2<BlendKind::Modulated>(dst, src, count, mod);
                break;
            case BlendKind::Shifted:
                BlendRowAvx2<BlendKind::Shifted>(dst, src, count, mod);
                break;
            case BlendKind::Lerped:
                BlendRowAvx2<BlendKind::Lerped>(dst, src, count, mod);
                break;
        }
        return;
    }
#endif
    switch (kind) {
        case BlendKind::Modulated:
            i += BlendRowSse2<BlendKind::Modulated>(dst + i, src + i, count - i, mod);
            break;
        case BlendKind::Shifted:
            i += BlendRowSse2<BlendKind::Shifted>(dst + i, src + i, count - i, mod);
            break;
        case BlendKind::Lerped:
            i += BlendRowSse2<BlendKind::Lerped>(dst + i, src + i, count - i, mod);
            break;
    }
#endif
    for (; i < count; ++i)
        if (src[i] & kTop) dst[i] = BlendPixel(dst[i], src[i], mod, kind);
}

bool AllowAvx2Blend(bool allow) {
#if defined(SB_HAVE_AVX2_BLEND)
    g_allowAvx2 = allow;
    return allow && UseAvx2();
#else
    (void)allow;
    return false;
#endif
}

void FillBox(const PixelSpan& dst, PixelBox box, std::uint32_t value) {
    for (int y = box.y; y < box.y + box.h; ++y) {
        std::uint32_t* row = dst.data + static_cast<std::ptrdiff_t>(y) * dst.stride + box.x;
#if defined(SB_HAVE_AVX2_BLEND)
        if (UseAvx2()) {
            FillAvx2(row, box.w, value);
            continue;
        }
#endif
        std::fill(row, row + box.w, value);
    }
}

std::vector<RowCover> CoverOf(const ConstPixelSpan& img) {
    std::vector<RowCover> out(img.height > 0 ? static_cast<std::size_t>(img.height) : 0);
    for (int y = 0; y < img.height; ++y) {
        const std::uint32_t* row = img.data + static_cast<std::ptrdiff_t>(y) * img.stride;
        RowCover& c = out[static_cast<std::size_t>(y)];
        int b = 0, e = img.width;
        while (b < e && !(row[b] & kTop)) ++b;
        while (e > b && !(row[e - 1] & kTop)) --e;
        if (b == e) continue;
        c.begin = b, c.end = e, c.solidBegin = c.solidEnd = b;
        for (int i = b; i < e;) {
            if ((row[i] & kTop) != kTop) {
                ++i;
                continue;
            }
            int j = i;
            while (j < e && (row[j] & kTop) == kTop) ++j;
            if (j - i > c.solidEnd - c.solidBegin) c.solidBegin = i, c.solidEnd = j;
            i = j;
        }
    }
    return out;
}

void BlendOver(const PixelSpan& dst, const ConstPixelSpan& src, int x, int y, PixelBox clip,
               BlendMod mod, BlendKind kind, const RowCover* cover, int coverX) {
    int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
    int x1 = std::min({x + src.width, clip.x + clip.w, dst.width});
    int y1 = std::min({y + src.height, clip.y + clip.h, dst.height});
    if (x0 >= x1 || y0 >= y1 || !dst.data || !src.data) return;
#if defined(SB_HAVE_AVX2_BLEND)
    if (UseAvx2()) {
        switch (kind) {
            case BlendKind::Modulated:
                BlendCoveredAvx2<BlendKind::Modulated>(dst, src, x, y, x0, x1, y0, y1, mod, cover,
                                                       coverX);
                break;
            case BlendKind::Shifted:
                BlendCoveredAvx2<BlendKind::Shifted>(dst, src, x, y, x0, x1, y0, y1, mod, cover,
                                                     coverX);
                break;
            case BlendKind::Lerped:
                BlendCoveredAvx2<BlendKind::Lerped>(dst, src, x, y, x0, x1, y0, y1, mod, cover,
                                                    coverX);
                break;
        }
        return;
    }
#endif
    // Unmodulated opaque pixels are plain copies in SDL's two fast paths.
    const bool copies = kind != BlendKind::Modulated;
    for (int row = y0; row < y1; ++row) {
        std::uint32_t* d = dst.data + static_cast<std::ptrdiff_t>(row) * dst.stride;
        const std::uint32_t* s = src.data + static_cast<std::ptrdiff_t>(row - y) * src.stride;
        int lo = x0 - x, hi = x1 - x;  // source columns; screen column = source column + x
        if (!cover) {
            BlendRow(d + x0, s + lo, hi - lo, mod, kind);
            continue;
        }
        const RowCover& c = cover[row - y];
        lo = std::max(lo, c.begin - coverX);
        hi = std::min(hi, c.end - coverX);
        if (lo >= hi) continue;
        int sb = lo, se = lo;
        if (copies) {
            sb = std::clamp(c.solidBegin - coverX, lo, hi);
            se = std::clamp(c.solidEnd - coverX, sb, hi);
        }
        BlendRow(d + x + lo, s + lo, sb - lo, mod, kind);
        // The screen has no alpha: its top byte is padding, so opaque runs are plain copies.
        if (se > sb) std::memcpy(d + x + sb, s + sb, static_cast<std::size_t>(se - sb) * sizeof *d);
        BlendRow(d + x + se, s + se, hi - se, mod, kind);
    }
}

}  // namespace sb
