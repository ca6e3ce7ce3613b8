#include "platform/render/svg_check.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace sb {
namespace {

// More attributes than this on one element and the image library drops the rest unseen.
constexpr int kMaxAttributes = 100;
// The library reads a number through a buffer of 64 characters: a longer one is cut.
constexpr size_t kMaxNumberLength = 32;
// The library's rasterizer takes seconds over a shape millions of units across, however small
// the picture: no sprite comes near this.
constexpr double kMaxCoordinate = 1e6;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsNameChar(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80 || c == '_' || c == ':' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.');
}

struct Scanner {
    const std::string& t;
    size_t i = 0;
    std::string why;

    bool AtEnd() const { return i >= t.size(); }
    bool StartsWith(const char* s) const { return t.compare(i, std::strlen(s), s) == 0; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(t[i])) ++i;
    }
    std::string Name() {
        size_t from = i;
        while (!AtEnd() && IsNameChar(t[i], i == from)) ++i;
        return t.substr(from, i - from);
    }
    bool Fail(std::string w) {
        why = std::move(w);
        return false;
    }
    // Skips `open`...`close`, whose body must not hold a bracket of its own.
    bool Skip(const char* open, const char* close, const char* what) {
        size_t from = i + std::strlen(open);
        size_t end = t.find(close, from);
        if (end == std::string::npos) return Fail(Str("ends inside ", what));
        if (t.find_first_of("<>", from) < end) return Fail(Str("a bracket inside ", what));
        i = end + std::strlen(close);
        return true;
    }
    static std::string Str(const char* a, const char* b) { return std::string(a) + b; }
};

// True when every number in an attribute's value is within kMaxCoordinate.
bool NumbersInBounds(const std::string& v) {
    if (!v.empty() && v[0] == '#') return true;  // a colour
    for (size_t i = 0; i < v.size();) {
        if (!(v[i] >= '0' && v[i] <= '9')) {
            ++i;
            continue;
        }
        size_t from = i;
        while (i < v.size() && ((v[i] >= '0' && v[i] <= '9') || v[i] == '.')) ++i;
        if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
            size_t e = i + 1;
            if (e < v.size() && (v[e] == '+' || v[e] == '-')) ++e;
            if (e < v.size() && v[e] >= '0' && v[e] <= '9') {
                i = e;
                while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
            }
        }
        double d = 0;
        auto r = std::from_chars(v.data() + from, v.data() + i, d);
        if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && d > kMaxCoordinate))
            return false;
    }
    return true;
}

// A plain number, as the library reads it: sign, digits, fraction, exponent; nothing else, not
// even a space before it (the library would read that as a zero).
bool Number(const std::string& s, size_t& i, float& out) {
    size_t from = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        size_t expDigits = e;
        while (e < s.size() && s[e] >= '0' && s[e] <= '9') ++e;
        if (e > expDigits) i = e;
    }
    if (i - from > kMaxNumberLength) return false;
    const char* b = s.data() + from + (s[from] == '+' ? 1 : 0);
    auto r = std::from_chars(b, s.data() + i, out);
    return r.ec == std::errc() && r.ptr == s.data() + i && std::isfinite(out);
}

bool PositiveLength(const std::string& s, float& out) {
    size_t i = 0;
    if (!Number(s, i, out) || !(out > 0)) return false;
    return i == s.size() || s.compare(i, std::string::npos, "px") == 0;
}

bool ViewBox(const std::string& s, float& w, float& h) {
    float v[4];
    size_t i = 0;
    for (int k = 0; k < 4; ++k) {
        while (k > 0 && i < s.size() && (IsSpace(s[i]) || s[i] == ',')) ++i;
        if (!Number(s, i, v[k])) return false;
    }
    while (i < s.size() && IsSpace(s[i])) ++i;
    w = v[2];
    h = v[3];
    return i == s.size() && w > 0 && h > 0;
}

}  // namespace

SvgCheck::Result SvgCheck::Check(const std::string& text) {
    Result r;
    auto fail = [&](std::string why) {
        r.why = std::move(why);
        return r;
    };
    if (text.find('\0') != std::string::npos) return fail("a zero byte in the text");
    Scanner sc{text, 0, {}};
    std::vector<std::string> open;
    std::map<std::string, std::string> root;
    bool rootSeen = false, rootClosed = false;
    while (!sc.AtEnd()) {
        char c = text[sc.i];
        if (c != '<') {
            if (open.empty() && !IsSpace(c)) return fail("text outside the <svg> element");
            ++sc.i;
            continue;
        }
        bool ok = true;
        if (sc.StartsWith("<!--")) {
            ok = sc.Skip("<!--", "-->", "a comment");
        } else if (sc.StartsWith("<![CDATA[")) {
            if (open.empty()) return fail("character data outside the <svg> element");
            ok = sc.Skip("<![CDATA[", "]]>", "character data");
        } else if (sc.StartsWith("<?")) {
            ok = sc.Skip("<?", "?>", "a processing instruction");
        } else if (sc.StartsWith("<!")) {
            if (rootSeen) return fail("a declaration inside the document");
            size_t end = text.find('>', sc.i + 2);
            if (end == std::string::npos) return fail("ends inside a declaration");
            if (text.find_first_of("<[", sc.i + 2) < end)
                return fail("a declaration with its own definitions");
            sc.i = end + 1;
        } else if (sc.StartsWith("</")) {
            sc.i += 2;
            std::string name = sc.Name();
            sc.SkipSpace();
            if (sc.AtEnd()) return fail("ends inside the closing tag </" + name + ">");
            if (text[sc.i] != '>') return fail("a broken closing tag </" + name + ">");
            ++sc.i;
            if (open.empty() || open.back() != name)
                return fail("</" + name + "> closes " +
                            (open.empty() ? std::string("nothing") : "<" + open.back() + ">"));
            open.pop_back();
            if (open.empty()) rootClosed = true;
        } else {
            ++sc.i;
            std::string name = sc.Name();
            if (name.empty())
                return fail(sc.AtEnd() ? "ends inside a tag" : "a '<' that starts no tag");
            if (rootClosed) return fail("a second element <" + name + "> after the <svg> root");
            if (open.empty() && name != "svg") return fail("the root element is <" + name + ">");
            if (!open.empty() && name == "svg") return fail("an <svg> inside the document");
            std::map<std::string, std::string> attrs;
            bool closed = false;
            for (;;) {
                size_t before = sc.i;
                sc.SkipSpace();
                if (sc.AtEnd()) return fail("ends inside the tag <" + name + ">");
                if (text[sc.i] == '>') {
                    ++sc.i;
                    break;
                }
                if (sc.StartsWith("/>")) {
                    sc.i += 2;
                    closed = true;
                    break;
                }
                std::string attr = sc.Name();
                if (attr.empty() || sc.i - attr.size() == before)
                    return fail("a broken attribute in <" + name + ">");
                sc.SkipSpace();
                if (sc.AtEnd()) return fail("ends inside the tag <" + name + ">");
                if (text[sc.i] != '=') return fail("attribute " + attr + " without a value");
                ++sc.i;
                sc.SkipSpace();
                if (sc.AtEnd()) return fail("ends inside the tag <" + name + ">");
                char q = text[sc.i];
                if (q != '"' && q != '\'') return fail("attribute " + attr + " is not quoted");
                size_t end = text.find(q, sc.i + 1);
                if (end == std::string::npos) return fail("ends inside the tag <" + name + ">");
                std::string value = text.substr(sc.i + 1, end - sc.i - 1);
                if (value.find_first_of("<>") != std::string::npos)
                    return fail("a bracket inside attribute " + attr + " of <" + name + ">");
                // The root's size is checked below, with its own reasons.
                if (!open.empty() && !NumbersInBounds(value))
                    return fail("a number beyond a million in attribute " + attr + " of <" + name +
                                ">");
                if (!attrs.emplace(attr, value).second)
                    return fail("attribute " + attr + " twice in <" + name + ">");
                if (static_cast<int>(attrs.size()) > kMaxAttributes)
                    return fail("too many attributes in <" + name + ">");
                sc.i = end + 1;
            }
            if (open.empty()) {
                rootSeen = true;
                root = std::move(attrs);
                if (closed) rootClosed = true;
            }
            if (!closed) open.push_back(name);
        }
        if (!ok) return fail(sc.why);
    }
    if (!open.empty()) return fail("ends inside <" + open.back() + ">");
    if (!rootSeen) return fail("no <svg> element");

    float w = 0, h = 0;
    for (const char* side : {"width", "height"}) {
        auto it = root.find(side);
        if (it == root.end()) continue;
        float v = 0;
        if (!PositiveLength(it->second, v))
            return fail(std::string("its ") + side + " is not a positive number");
        (side[0] == 'w' ? w : h) = v;
    }
    if (auto it = root.find("viewBox"); it != root.end()) {
        if (!ViewBox(it->second, w, h)) return fail("its viewBox is not four numbers of a size");
    } else if (!root.count("width") || !root.count("height")) {
        return fail("no size (a viewBox, or a width and a height)");
    }
    r.ok = true;
    r.width = w;
    r.height = h;
    return r;
}

}  // namespace sb
