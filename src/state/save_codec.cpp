/*
 * Converts between the compact texts kept in saves and the lists and star trees used in memory.
 * Damaged text does not stop the list, digit and tree parsers: they fill in a substitute value and
 * set `malformed`, which they never clear, so the caller must start it at false. The formatting
 * functions write the layouts that the parsers read.
 */
#include "state/save_codec.h"

#include <charconv>

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Always gives at least one part: an empty text yields one empty part, and "a," yields "a" and an
// empty one. The parts are views into `text`.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t p = text.find(sep, start);
        if (p == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

}  // namespace

bool SaveCodec::ParseInt(std::string_view text, int& out) {
    std::string_view s = Trim(text);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed
    // beforehand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "12x" fails, as does a number too large for int. `out`
    // keeps its old value on failure.
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = v;
    return true;
}

std::vector<int> SaveCodec::ParseIntList(std::string_view text, const std::vector<int>& fallback,
                                         bool* malformed) {
    std::vector<int> out;
    // Without this, Split would give one empty cell, and an empty text would read as a list with
    // one malformed entry.
    if (text.empty()) return out;
    auto cells = Split(text, ',');
    out.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        int v = 0;
        if (!ParseInt(cells[i], v)) {
            // "5,x,7" with fallback 1,2,3 reads as 5,2,7.
            v = i < fallback.size() ? fallback[i] : 0;
            if (malformed) *malformed = true;
        }
        out.push_back(v);
    }
    return out;
}

std::string SaveCodec::JoinIntList(const std::vector<int>& list) {
    std::string s;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(list[i]);
    }
    return s;
}

std::vector<std::string> SaveCodec::SplitTexts(std::string_view text, char sep) {
    std::vector<std::string> out;
    for (auto part : Split(text, sep)) out.emplace_back(part);
    return out;
}

// Entries are not escaped, so one that contains a comma reads back as two. An empty list gives "",
// which SplitTexts reads as one empty entry.
std::string SaveCodec::JoinTexts(const std::vector<std::string>& list) {
    std::string s;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) s += ',';
        s += list[i];
    }
    return s;
}

// Indexed by stage, then difficulty, then star.
StarTree SaveCodec::EmptyStarTree(int difficulties, const std::vector<int>& digitsPerStage) {
    StarTree tree;
    for (int digits : digitsPerStage) tree.emplace_back(difficulties, std::vector<int>(digits, 0));
    return tree;
}

StarTree SaveCodec::ParseStarTree(std::string_view text, int difficulties,
                                  const std::vector<int>& digitsPerStage, int& ones,
                                  bool* malformed) {
    // Starting from a full tree of zeros fixes the shape: missing parts stay 0, and surplus
    // stages, groups or digits are ignored. With 2 difficulties and 3 digits, "101,01" gives 1,0,1
    // and 0,1,0, sets ones to 3 and counts as malformed.
    StarTree tree = EmptyStarTree(difficulties, digitsPerStage);
    ones = 0;
    auto stages = Split(text, '_');
    bool bad = false;
    for (size_t s = 0; s < tree.size(); ++s) {
        if (s >= stages.size()) {
            bad = true;
            continue;
        }
        auto groups = Split(stages[s], ',');
        for (int d = 0; d < difficulties; ++d) {
            auto& cells = tree[s][d];
            std::string_view g = d < static_cast<int>(groups.size()) ? groups[d] : "";
            if (g.size() < cells.size()) bad = true;
            for (size_t m = 0; m < cells.size() && m < g.size(); ++m) {
                char c = g[m];
                if (c < '0' || c > '9') {
                    bad = true;
                    continue;
                }
                // Digits from 2 to 9 are kept as they are and not flagged; only 1s are counted.
                cells[m] = c - '0';
                if (cells[m] == 1) ++ones;
            }
        }
    }
    if (bad && malformed) *malformed = true;
    return tree;
}

std::string SaveCodec::FormatStarTree(const StarTree& tree) {
    std::string s;
    for (size_t st = 0; st < tree.size(); ++st) {
        if (st) s += '_';
        for (size_t d = 0; d < tree[st].size(); ++d) {
            if (d) s += ',';
            for (int v : tree[st][d]) s += std::to_string(v);
        }
    }
    return s;
}

int SaveCodec::CountOnes(const StarTree& tree) {
    int n = 0;
    for (auto& stage : tree)
        for (auto& group : stage)
            for (int v : group) n += v == 1;
    return n;
}

std::vector<int> SaveCodec::ParseDigits(std::string_view text, int n, std::string& completed,
                                        bool* malformed) {
    completed = std::string(text);
    // Padding is not flagged as malformed: "12" with n 4 completes to "1200". It also makes the
    // indexing below valid for every i. A bad character reads as 0 in the list but stays in
    // `completed`.
    if (static_cast<int>(completed.size()) < n) completed.append(n - completed.size(), '0');
    std::vector<int> out;
    // A negative n would turn into a huge size_t and make reserve throw.
    out.reserve(n > 0 ? n : 0);
    for (int i = 0; i < n; ++i) {
        char c = completed[i];
        if (c < '0' || c > '9') {
            if (malformed) *malformed = true;
            out.push_back(0);
        } else {
            out.push_back(c - '0');
        }
    }
    return out;
}

// Entries must be 0 to 9: a 10 would take two characters and shift all later entries when read
// back.
std::string SaveCodec::FormatDigits(const std::vector<int>& list) {
    std::string s;
    for (int v : list) s += std::to_string(v);
    return s;
}

}  // namespace game
