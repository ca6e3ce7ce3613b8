/*
 * Composes an SVG picture as text and offers colour helpers to go with it. The shape calls return
 * an Svg reference, so they can be written as a chain. Str hands over the text once the shapes are
 * in.
 */
#pragma once

#include <sstream>
#include <string>

namespace actorgen {

// Colour helpers on "#RRGGBB".
std::string Mix(const std::string& a, const std::string& b, double t);
inline std::string Lighter(const std::string& c, double t = 0.35) {
    return Mix(c, "#FFFFFF", t);
}
// Blends towards the same dark blue as kOutline rather than black; the value is written out twice,
// so change both together.
inline std::string Darker(const std::string& c, double t = 0.3) {
    return Mix(c, "#1B2340", t);
}

constexpr const char* kOutline = "#1B2340";

// A small SVG document in reference units (the viewBox is the sprite's size).
class Svg {
  public:
    Svg(double w, double h);
    Svg& Raw(const std::string& s);
    Svg& Rect(double x, double y, double w, double h, const std::string& fill, double rx = 0,
              double stroke = 0, double opacity = 1);
    Svg& Circle(double cx, double cy, double r, const std::string& fill, double stroke = 0,
                double opacity = 1);
    Svg& Ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                 double stroke = 0, double opacity = 1);
    Svg& Path(const std::string& d, const std::string& fill, double stroke = 0, double opacity = 1);
    // An open line (no fill).
    Svg& Line(const std::string& d, const std::string& color, double width, double opacity = 1);
    std::string Str() const;

  private:
    static std::string Paint(const std::string& fill, double stroke, double opacity);
    double w_, h_;
    // A string stream cannot be copied, so an Svg can be moved or passed by reference but not by
    // value copy.
    std::ostringstream body_;
};

std::string Num(double v);

}  // namespace actorgen
