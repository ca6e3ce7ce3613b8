// The saved lists' text encodings: reading never fails, and what is written reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/save_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::SaveCodec;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int n = 0;
    SaveCodec::ParseInt(text, n);
    auto list = SaveCodec::ParseIntList(text, {1, 2, 3});
    // The second read is given {} instead of {1, 2, 3}, so those values cannot make a lossy join
    // look right.
    if (SaveCodec::ParseIntList(SaveCodec::JoinIntList(list), {}) != list) std::abort();
    auto texts = SaveCodec::SplitTexts(text, ',');
    SaveCodec::JoinTexts(texts);
    int ones = 0;
    auto tree = SaveCodec::ParseStarTree(text, 4, {4, 4, 2}, ones);
    int again = 0;
    // Writing the tree and reading it again must give the same tree, and the count of ones from
    // both reads must agree with CountOnes.
    if (SaveCodec::ParseStarTree(SaveCodec::FormatStarTree(tree), 4, {4, 4, 2}, again) != tree ||
        again != ones || SaveCodec::CountOnes(tree) != ones)
        std::abort();
    std::string completed;
    auto digits = SaveCodec::ParseDigits(text, 12, completed);
    SaveCodec::FormatDigits(digits);
    return 0;
}
