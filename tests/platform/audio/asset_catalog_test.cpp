#include "platform/assets/asset_catalog.h"

#include "audio_fixture.h"

using sb::AssetCatalog;

TEST(AssetCatalog, ListsLabelsInCatalogOrderAndLaterEntriesReplaceEarlier) {
    AssetCatalog c;
    std::vector<std::string> inc;
    ASSERT_TRUE(c.Parse(R"({"include": ["more.json"], "assets": [
        {"address": "a", "file": "a.wav", "labels": ["se"]},
        {"address": "Csv/t.csv", "file": "Csv/t.csv"},
        {"address": "b", "file": "b.wav", "labels": ["se", "bgm"]},
        {"address": "a", "file": "a2.wav", "labels": ["se"]}]})",
                        &inc));
    EXPECT_EQ(c.size(), 3u);
    EXPECT_EQ(c.Find("a")->file, "a2.wav");
    EXPECT_EQ(c.Find("Csv/t.csv")->labels.size(), 0u);
    EXPECT_EQ(c.Find("missing"), nullptr);
    auto se = c.WithLabel("se");
    ASSERT_EQ(se.size(), 2u);
    EXPECT_EQ(se[0]->address, "a");
    EXPECT_EQ(se[1]->address, "b");
    EXPECT_EQ(inc, std::vector<std::string>{"more.json"});
}

TEST(AssetCatalog, ABadFileChangesNothing) {
    const char* bad[] = {
        "not json",
        "[]",
        R"({"assets": {}})",
        R"({"assets": [{"address": "a"}]})",
        R"({"assets": [{"address": "", "file": "x"}]})",
        R"({"assets": [{"address": "a", "file": "a", "labels": "se"}]})",
        R"({"assets": [{"address": "a", "file": "a", "labels": [1]}]})",
        R"({"assets": [{"address": "ok", "file": "ok"}, {"file": "x"}]})",
        R"({"include": "x.json"})",
    };
    for (const char* text : bad) {
        AssetCatalog c;
        std::string why;
        EXPECT_FALSE(c.Parse(text, nullptr, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
        EXPECT_EQ(c.size(), 0u) << text;
    }
}

TEST_F(AudioTest, CatalogFilesPullInTheirIncludesAndSurviveABadOne) {
    Write("catalog.json", R"({"include": ["gen.json", "missing.json", "catalog.json"],
                              "assets": [{"address": "t", "file": "t.txt"}]})");
    Write("gen.json", R"({"assets": [{"address": "clip", "file": "c.wav", "labels": ["se"]}]})");
    AssetCatalog c;
    int errors = sb::log::ErrorCount();
    ASSERT_TRUE(c.LoadFile("catalog.json"));  // includes itself: stops at the nesting limit
    EXPECT_NE(c.Find("t"), nullptr);
    EXPECT_EQ(c.WithLabel("se").size(), 1u);
    EXPECT_GT(sb::log::ErrorCount(), errors);
    EXPECT_FALSE(c.LoadFile("nowhere.json"));
}
