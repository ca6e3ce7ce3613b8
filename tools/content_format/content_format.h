#pragma once

#include <string>

namespace sb::content_format {

// The canonical text of a scene, template or clip file: two-space indents, and any object or
// array that fits in `width` columns, and every array of plain numbers, on one line. Member
// order is kept. Empty with `error` set when the text is not JSON.
std::string Format(const std::string& text, std::string* error = nullptr, int width = 100);

}  // namespace sb::content_format
