/*
 * Checks the text forms in which progress is saved: comma lists of whole numbers, digit strings,
 * text lists and the star tree of stages, difficulties and stars. Lists and trees are written and
 * read back, then short, overlong and broken texts are read. Reading never gives up: each bad or
 * absent part gets a default, and a separate flag tells the caller that something was wrong.
 */
#include "state/save_codec.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// An empty list becomes an empty text and reads back without the flag, whereas an empty star tree
// text does raise it.
TEST(SaveCodec, IntListsReadBackAsWritten) {
    const std::vector<std::vector<int>> lists = {
        {}, {0}, {0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {-3, 99999999, 2147483647}};
    for (const auto& list : lists) {
        std::string text = SaveCodec::JoinIntList(list);
        bool bad = false;
        EXPECT_EQ(SaveCodec::ParseIntList(text, {}, &bad), list) << text;
        EXPECT_FALSE(bad) << text;
    }
    EXPECT_EQ(SaveCodec::JoinIntList({1, 2, 3}), "1,2,3");
}

// The default is taken by position: the second entry falls back to 9, the first to 0. A bad entry
// beyond the defaults becomes 0, and the good entries around it are kept.
TEST(SaveCodec, IntListEntryThatIsNoNumberTakesItsDefault) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    } cases[] = {
        {"1,x,3", {1, 9, 3}},
        {"1,,3", {1, 9, 3}},
        {"1,2,3,4.5", {1, 2, 3, 0}},  // past the default's end
        {"99999999999,2", {0, 2}},    // out of int range
    };
    for (const auto& c : cases) {
        bool bad = false;
        EXPECT_EQ(SaveCodec::ParseIntList(c.text, {0, 9, 9}, &bad), c.expected) << c.text;
        EXPECT_TRUE(bad) << c.text;
    }
    int v = 0;
    EXPECT_TRUE(SaveCodec::ParseInt(" -12 ", v));
    EXPECT_EQ(v, -12);
    EXPECT_TRUE(SaveCodec::ParseInt("+7", v));
    EXPECT_EQ(v, 7);
}

// Indexes are stage, difficulty and star, all from 0. An underscore separates stages and a comma
// difficulties, so tree[0][1][3] is the last digit of the second group, "0001".
TEST(SaveCodec, StarTreeRoundTripsAndCounts) {
    const std::vector<int> digits = {4, 4, 2};
    StarTree tree = SaveCodec::EmptyStarTree(4, digits);
    tree[0][1][3] = 1;
    tree[2][3][1] = 1;
    tree[1][0][0] = 1;
    std::string text = SaveCodec::FormatStarTree(tree);
    EXPECT_EQ(text, "0000,0001,0000,0000_1000,0000,0000,0000_00,00,00,01");
    int ones = 0;
    bool bad = false;
    EXPECT_EQ(SaveCodec::ParseStarTree(text, 4, digits, ones, &bad), tree);
    EXPECT_EQ(ones, 3);
    EXPECT_FALSE(bad);
}

// The result always has the full shape, with 0 for whatever the text lacks.
TEST(SaveCodec, StarTreeWithMissingPartsReadsZeros) {
    const std::vector<int> digits = {4, 2};
    struct Case {
        const char* text;
        int ones;
        StarTree expected;
    } cases[] = {
        // second stage missing
        {"1111,0000,0000,0001",
         5,
         {{{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}},
          {{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        // short groups and a missing group
        {"11,1_1",
         4,
         {{{1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
          {{1, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        // non-digits read as 0
        {"1x11,0000,0000,0000_11,11,11,1?",
         10,
         {{{1, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
          {{1, 1}, {1, 1}, {1, 1}, {1, 0}}}},
        {"", 0, SaveCodec::EmptyStarTree(4, {4, 2})},
    };
    for (const auto& c : cases) {
        // Starts at -1 to show that the parser sets the count and doesn't add to it.
        int ones = -1;
        bool bad = false;
        EXPECT_EQ(SaveCodec::ParseStarTree(c.text, 4, digits, ones, &bad), c.expected) << c.text;
        EXPECT_EQ(ones, c.ones) << c.text;
        EXPECT_TRUE(bad) << c.text;
    }
}

TEST(SaveCodec, StarTreeIgnoresSurplus) {
    int ones = 0;
    bool bad = false;
    auto tree = SaveCodec::ParseStarTree("111111,1,1,1,1_11,11,11,11_1111", 4, {4, 2}, ones, &bad);
    EXPECT_EQ(tree[0][0], (std::vector<int>{1, 1, 1, 1}));
    // Four of the six digits count, then 3 from the short groups and 8 from the second stage. The
    // fifth group and the third stage are dropped.
    EXPECT_EQ(ones, 15);
    EXPECT_TRUE(bad);  // the first stage's groups 2 to 4 are short
}

// A short text is padded with zeros and is not malformed here, unlike in a star tree. The
// completed text keeps surplus digits and bad characters; only the returned values are cut to n
// and cleaned.
TEST(SaveCodec, DigitStrings) {
    struct Case {
        const char* text;
        int n;
        std::vector<int> expected;
        const char* completed;
        bool malformed;
    } cases[] = {
        {"0120", 4, {0, 1, 2, 0}, "0120", false}, {"12", 4, {1, 2, 0, 0}, "1200", false},
        {"", 3, {0, 0, 0}, "000", false},         {"012012", 4, {0, 1, 2, 0}, "012012", false},
        {"1a2", 3, {1, 0, 2}, "1a2", true},
    };
    for (const auto& c : cases) {
        std::string completed;
        bool bad = false;
        EXPECT_EQ(SaveCodec::ParseDigits(c.text, c.n, completed, &bad), c.expected) << c.text;
        EXPECT_EQ(completed, c.completed) << c.text;
        EXPECT_EQ(bad, c.malformed) << c.text;
    }
    EXPECT_EQ(SaveCodec::FormatDigits({0, 1, 2, 0}), "0120");
}

// A single text has no separator and must still come back as a list of one.
TEST(SaveCodec, TextLists) {
    EXPECT_EQ(SaveCodec::SplitTexts("p,s", ','), (std::vector<std::string>{"p", "s"}));
    EXPECT_EQ(SaveCodec::JoinTexts({"p", "g", "t"}), "p,g,t");
    EXPECT_EQ(SaveCodec::SplitTexts(SaveCodec::JoinTexts({"o"}), ','),
              (std::vector<std::string>{"o"}));
}

}  // namespace
}  // namespace game
