#pragma once

#include <string_view>

namespace sb {

// Content and saved texts nest a few levels; this many means a damaged or hostile file, whose
// values every recursive walk (copies, merges, checks) would follow off the end of the stack.
constexpr int kMaxJsonDepth = 256;

// True when no array or object in the JSON text nests deeper than `limit` (brackets inside
// strings do not count). Checked before parsing.
bool JsonNestingWithin(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace sb
