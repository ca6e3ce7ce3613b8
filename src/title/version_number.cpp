/*
 * Turns version text into a list of numbers and compares two such lists. NeedsUpdate parses both
 * texts and hands them to Compare, where the first differing part decides.
 */
#include "title/version_number.h"

#include <algorithm>

namespace game {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    VersionNumber v;
    long long part = 0;
    // Tells whether the current part has a digit yet. It rejects ".5" and "1..2" at the dot and
    // "1." after the loop.
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Absurdly long parts are malformed rather than overflowing.
            if (part > 99999999) return std::nullopt;
            // A part of 99999999 may still take one more digit, so nine digits fit and a tenth,
            // after a nonzero first digit, is refused.
            part = part * 10 + (c - '0');
            digits = true;
        } else if (c == '.') {
            if (!digits) return std::nullopt;
            v.parts_.push_back(part);
            part = 0;
            digits = false;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    v.parts_.push_back(part);
    return v;
}

int VersionNumber::Compare(const VersionNumber& a, const VersionNumber& b) {
    std::size_t n = std::max(a.parts_.size(), b.parts_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // For 1.2 against 1.2.1 the third parts are 0 and 1, giving -1.
        long long x = i < a.parts_.size() ? a.parts_[i] : 0;
        long long y = i < b.parts_.size() ? b.parts_[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool VersionNumber::NeedsUpdate(std::string_view installed, std::string_view required) {
    auto req = Parse(required);
    auto inst = Parse(installed);
    if (!req || !inst) return false;
    return Compare(*inst, *req) < 0;
}

}  // namespace game
