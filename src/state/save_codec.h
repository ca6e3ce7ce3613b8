#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// [stage][difficulty][mission]
using StarTree = std::vector<std::vector<std::vector<int>>>;

// The text encodings of the saved lists. Reading never throws: a malformed part takes a defined
// fallback and `malformed` (when given) is set so the caller can log it.
class SaveCodec {
  public:
    // Decimal whole number with optional sign and surrounding blanks; false when not a number
    // or out of the int range.
    static bool ParseInt(std::string_view text, int& out);

    // "1,2,3". An empty text is an empty list. An entry that is not a number takes fallback[i],
    // or 0 past the end of `fallback`.
    static std::vector<int> ParseIntList(std::string_view text, const std::vector<int>& fallback,
                                         bool* malformed = nullptr);
    static std::string JoinIntList(const std::vector<int>& list);

    static std::vector<std::string> SplitTexts(std::string_view text, char sep);
    static std::string JoinTexts(const std::vector<std::string>& list);

    // Star tree: difficulty groups of digits joined by ",", stages joined by "_". Reads
    // digitsPerStage.size() stages of `difficulties` groups; stage s keeps its first
    // digitsPerStage[s] digits. Missing stages, groups or digits read as 0, and so does any
    // character that is not a digit. `ones` counts the digits equal to 1.
    static StarTree ParseStarTree(std::string_view text, int difficulties,
                                  const std::vector<int>& digitsPerStage, int& ones,
                                  bool* malformed = nullptr);
    static std::string FormatStarTree(const StarTree& tree);
    static StarTree EmptyStarTree(int difficulties, const std::vector<int>& digitsPerStage);
    static int CountOnes(const StarTree& tree);

    // One digit per entry, no separator. Reads the first n characters; a short text is padded
    // with "0" (the padded text goes to `completed`); a character that is not a digit reads as 0.
    static std::vector<int> ParseDigits(std::string_view text, int n, std::string& completed,
                                        bool* malformed = nullptr);
    static std::string FormatDigits(const std::vector<int>& list);
};

}  // namespace game
