#pragma once

#include <string_view>
#include <vector>

namespace game {

// The master tables' text format: lines end at LF, CR LF or a lone CR (a final break adds no
// line); cells are split at every comma, with no quoting and no trimming.
class CsvText {
  public:
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    // Whole number, optional sign, blanks around it accepted.
    static bool ParseWhole(std::string_view cell, int& out);
    // Decimal number with a point, whatever the locale.
    static bool ParseDecimal(std::string_view cell, float& out);
};

}  // namespace game
