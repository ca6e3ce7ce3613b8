/*
 * Cuts table text into lines and cells and turns single cells into numbers. The split results are
 * views into the caller's text, so that text must outlive them. ParseDecimal accepts a cell only
 * as a whole and leaves its output untouched on failure.
 */
#include "state/csv_text.h"

#include <charconv>
#include <cmath>

#include "state/save_codec.h"

namespace game {

namespace {
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::vector<std::string_view> CsvText::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CsvText::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        size_t p = line.find(',', start);
        if (p == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, p - start));
        start = p + 1;
    }
}

bool CsvText::ParseWhole(std::string_view cell, int& out) {
    return SaveCodec::ParseInt(cell, out);
}

bool CsvText::ParseDecimal(std::string_view cell, float& out) {
    std::string_view s = Trim(cell);
    // from_chars refuses a leading plus, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    float v = 0;
    // The fixed format leaves an exponent unread, so "1e3" stops at the e and the end check
    // rejects it.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace game
