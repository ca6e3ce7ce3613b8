/*
 * Builds an SVG document as text. Each drawing call appends one element to body_ and returns the
 * canvas for chaining, and Str wraps what has been gathered so far in the root element. Numbers go
 * through Num, and the filled shapes share Paint for fill, outline and opacity.
 */
#include "svg.h"

#include <cmath>
#include <cstdio>

namespace actorgen {

namespace {
// Reads two hex digits from index at; Mix passes 1, 3 and 5 to skip the "#". Text without hex
// digits there makes std::stoi throw, which main reports as a bad table.
int Hex(const std::string& c, int at) {
    return std::stoi(c.substr(static_cast<std::size_t>(at), 2), nullptr, 16);
}
}  // namespace

std::string Mix(const std::string& a, const std::string& b, double t) {
    // Holds "#RRGGBB" and the closing zero. Keep t within 0 and 1, so that each channel fits two
    // digits; 00 and FF mixed at 0.5 give 80.
    char out[8];
    int v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = static_cast<int>(std::lround(Hex(a, 1 + 2 * i) * (1 - t) + Hex(b, 1 + 2 * i) * t));
    std::snprintf(out, sizeof out, "#%02X%02X%02X", v[0], v[1], v[2]);
    return out;
}

std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    // "12.50" becomes "12.5" and "3.00" becomes "3". The point stops the trimming, so "100.00"
    // keeps its own zeros. A value such as -0.004 ends as "-0" and is written as "0".
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

Svg::Svg(double w, double h) : w_(w), h_(h) {}

std::string Svg::Paint(const std::string& fill, double stroke, double opacity) {
    std::string s = " fill=\"" + fill + "\"";
    if (stroke > 0)
        s += " stroke=\"" + std::string(kOutline) + "\" stroke-width=\"" + Num(stroke) +
             "\" stroke-linejoin=\"round\"";
    // Only the fill turns translucent; the outline stays opaque.
    if (opacity < 1) s += " fill-opacity=\"" + Num(opacity) + "\"";
    return s;
}

Svg& Svg::Raw(const std::string& s) {
    // Appended unescaped, so the caller must pass well-formed markup and close any group it opens.
    body_ << s << "\n";
    return *this;
}

Svg& Svg::Rect(double x, double y, double w, double h, const std::string& fill, double rx,
               double stroke, double opacity) {
    body_ << "<rect x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" width=\"" << Num(w)
          << "\" height=\"" << Num(h) << "\"";
    if (rx > 0) body_ << " rx=\"" << Num(rx) << "\"";
    body_ << Paint(fill, stroke, opacity) << "/>\n";
    return *this;
}

Svg& Svg::Circle(double cx, double cy, double r, const std::string& fill, double stroke,
                 double opacity) {
    body_ << "<circle cx=\"" << Num(cx) << "\" cy=\"" << Num(cy) << "\" r=\"" << Num(r) << "\""
          << Paint(fill, stroke, opacity) << "/>\n";
    return *this;
}

Svg& Svg::Ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                  double stroke, double opacity) {
    body_ << "<ellipse cx=\"" << Num(cx) << "\" cy=\"" << Num(cy) << "\" rx=\"" << Num(rx)
          << "\" ry=\"" << Num(ry) << "\"" << Paint(fill, stroke, opacity) << "/>\n";
    return *this;
}

Svg& Svg::Path(const std::string& d, const std::string& fill, double stroke, double opacity) {
    body_ << "<path d=\"" << d << "\"" << Paint(fill, stroke, opacity) << "/>\n";
    return *this;
}

Svg& Svg::Line(const std::string& d, const std::string& color, double width, double opacity) {
    body_ << "<path d=\"" << d << "\" fill=\"none\" stroke=\"" << color << "\" stroke-width=\""
          << Num(width) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) body_ << " stroke-opacity=\"" << Num(opacity) << "\"";
    body_ << "/>\n";
    return *this;
}

std::string Svg::Str() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(w_) + "\" height=\"" +
           Num(h_) + "\" viewBox=\"0 0 " + Num(w_) + " " + Num(h_) + "\">\n" + body_.str() +
           "</svg>\n";
}

}  // namespace actorgen
