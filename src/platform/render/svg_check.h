#pragma once

#include <string>

namespace sb {

// What the image library is allowed to see of an SVG text. Its loader leaks the whole parsed
// picture when it finds no positive size (a file cut short inside the <svg> tag, a negative
// width), so only a complete, well-formed document with one <svg> root of a positive size gets
// through. Strict on purpose: markup never holds '<' or '>' inside it, so the library's own
// simpler scanner finds the same tags.
class SvgCheck {
  public:
    struct Result {
        bool ok = false;
        float width = 0, height = 0;  // in units: the viewBox, else width and height
        std::string why;              // what is wrong, when not ok
    };
    static Result Check(const std::string& text);
};

}  // namespace sb
