/*
 * Filters a name in one pass over its UTF-8 bytes, copying valid printable characters unchanged
 * until kMaxNameChars are kept.
 */
#include "home/shell/ranking_data.h"

namespace game::ranking {

std::string CleanName(const std::string& name) {
    std::string out;
    int chars = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(name.data());
    const size_t n = name.size();
    for (size_t i = 0; i < n && chars < kMaxNameChars;) {
        const unsigned char c = s[i];
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        // A stray continuation byte, or a sequence cut off by the end of the name, drops one byte
        // and scanning resumes at the next.
        if (len == 0 || i + len > n) {
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte: for len 3, 0x7F >> 3 is 0x0F, so 0xE3
        // yields 3.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not text.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes 0xC0 0x80 decode to 0 with len 2, below the least value 0x80, so they are
        // dropped.
        if (!ok || cp < least[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            ++i;
            continue;
        }
        const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        if (!control) {
            out.append(name, i, len);
            ++chars;
        }
        i += len;
    }
    return out;
}

}  // namespace game::ranking
