#include "content_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using sb::content_format::Format;

TEST(ContentFormat, PutsWhatFitsAndEveryNumberListOnOneLine) {
    struct {
        const char* in;
        int width;
        const char* out;
    } cases[] = {
        {R"({"size":[160,
             70], "z":1})",
         100, "{\"size\": [160, 70], \"z\": 1}\n"},
        // Too wide: one member a line, two-space indents, the order kept.
        {R"({"name":"Panel","size":[160,70],"components":[{"type":"Image"}]})", 30,
         "{\n  \"name\": \"Panel\",\n  \"size\": [160, 70],\n  \"components\": [\n    "
         "{\"type\": \"Image\"}\n  ]\n}\n"},
        // A number list never breaks, however long.
        {"[[0, 1.5, 2.25, 3, 4, 5, 6, 7, 8, 9], [1, 2]]", 20,
         "[\n  [0, 1.5, 2.25, 3, 4, 5, 6, 7, 8, 9],\n  [1, 2]\n]\n"},
        {R"({"a":{},"b":[],"t":"ウフォ","f":1.0,"n":null,"y":true})", 100,
         "{\"a\": {}, \"b\": [], \"t\": \"ウフォ\", \"f\": 1.0, \"n\": null, \"y\": true}\n"},
        // The comma after a value counts towards the width.
        {R"({"k":[["a","b"],["c","d"]],"z":0})", 26,
         "{\n  \"k\": [\n    [\"a\", \"b\"],\n    [\"c\", \"d\"]\n  ],\n  \"z\": 0\n}\n"},
    };
    for (auto& c : cases) EXPECT_EQ(Format(c.in, nullptr, c.width), c.out) << c.in;
    std::string error;
    EXPECT_EQ(Format("{\"a\":", &error), "");
    EXPECT_EQ(error, "not JSON");
}

// Formatting keeps the data and changes nothing a second time, on the largest scene there is.
TEST(ContentFormat, KeepsTheDataAndIsStable) {
    std::ifstream in(SKYBAT_TEST_DIR "/../assets/scenes/TitleScene.json");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string once = Format(ss.str());
    ASSERT_FALSE(once.empty());
    EXPECT_EQ(Format(once), once);
    EXPECT_EQ(nlohmann::ordered_json::parse(once), nlohmann::ordered_json::parse(ss.str()));
}
