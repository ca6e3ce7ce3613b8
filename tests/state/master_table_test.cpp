/*
 * Checks the text splitting and number reading that the master tables rest on, then the parsers
 * for bat, sweat, mission and enemy rows, and last the shipped tables themselves. The parser tests
 * build their text in memory, so cell positions and row counts are known exactly. The
 * shipped-table tests read real files through the asset roots and check balance rules between rows
 * rather than fixed values. A parse reports through a bool, an error text and the row vector, and
 * the tests assert on the bool before they index any row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/paths.h"
#include "state/csv_text.h"
#include "state/master_table_parser.h"

namespace game {
namespace {

// Builds one bat row of 62 cells: 3 leading cells, three runs of 10 level values, 2 single values
// and 27 costs. The cell order is the contract with ParseBat, so a column added there has to be
// added here at the same place. hpCell is text so that a test can plant a bad number.
std::string BatLine(int id, const std::string& hpCell = "100") {
    std::string s =
        std::to_string(id) + ",Bat" + std::to_string(id) + "," + std::to_string(id * 100);
    for (int i = 0; i < 10; ++i) s += "," + hpCell;             // HP
    for (int i = 0; i < 10; ++i) s += ",10";                    // STR
    for (int i = 0; i < 10; ++i) s += ",1.5";                   // CRI_POWER
    s += ",2,1000";                                             // CRI_LENGTH, SKILL_NUM
    // Counting up from 0 makes each cost equal its position, so a shifted column shows at once:
    // HP_COST must be 0 to 8, and the last entry of CRI_COST must be 26.
    for (int i = 0; i < 27; ++i) s += "," + std::to_string(i);  // costs
    return s;
}

// The break goes in front of each row, so the text ends without one unless trailingBreak asks for
// it.
std::string BatTable(const std::string& eol, bool trailingBreak) {
    std::string s = "header";
    for (int id = 1; id <= 13; ++id) s += eol + BatLine(id);
    if (trailingBreak) s += eol;
    return s;
}

// A "\r\n" pair counts as one break, and a break at the very end starts no further line, while an
// empty line in the middle is kept. Cells keep their spaces, so trimming is left to the number
// readers. The results are views into the string literals, which outlive the comparison.
TEST(CsvText, SplitsLinesAtEveryKindOfBreak) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(CsvText::SplitLines("a\nb\r\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(CsvText::SplitLines("a\n"), (V{"a"}));
    EXPECT_EQ(CsvText::SplitLines("a\n\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(CsvText::SplitLines(""), V{});
    EXPECT_EQ(CsvText::SplitCells("1, 2 ,,x"), (V{"1", " 2 ", "", "x"}));
}

// Spaces around a number are accepted, but the rest of the cell has to be used up completely: "5a"
// fails instead of giving 5. The decimal mark is the point, whatever the locale writes.
TEST(CsvText, Numbers) {
    int i = 0;
    float f = 0;
    EXPECT_TRUE(CsvText::ParseWhole(" -5 ", i));
    EXPECT_EQ(i, -5);
    EXPECT_FALSE(CsvText::ParseWhole("5a", i));
    EXPECT_FALSE(CsvText::ParseWhole("1.5", i));
    EXPECT_TRUE(CsvText::ParseDecimal(" 1.5", f));
    EXPECT_EQ(f, 1.5f);
    EXPECT_TRUE(CsvText::ParseDecimal("2", f));
    EXPECT_FALSE(CsvText::ParseDecimal("1,5", f));
    EXPECT_FALSE(CsvText::ParseDecimal("", f));
}

TEST(MasterTableParser, BatTableWithAnyLineEnding) {
    for (const char* eol : {"\n", "\r\n", "\r"}) {
        for (bool trailing : {false, true}) {
            std::vector<BatMasterData> rows;
            std::string error;
            ASSERT_TRUE(MasterTableParser::ParseBat(BatTable(eol, trailing), rows, error)) << error;
            ASSERT_EQ(rows.size(), 13u);
            EXPECT_EQ(rows[12].ID, 13);
            EXPECT_EQ(rows[12].NAME, "Bat13");
            EXPECT_EQ(rows[12].PRICE, 1300);
            EXPECT_EQ(rows[0].CRI_POWER[9], 1.5f);
            EXPECT_EQ(rows[0].CRI_LENGTH, 2);
            EXPECT_EQ(rows[0].SKILL_NUM, 1000);
            EXPECT_EQ(rows[0].HP_COST, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
            // The last of the 27 costs, so this also proves that the 54 cells after the first 8 HP
            // values were counted correctly.
            EXPECT_EQ(rows[0].CRI_COST[8], 26);
        }
    }
}

TEST(MasterTableParser, MalformedRowsFailAndKeepEarlierRows) {
    struct Case {
        const char* name;
        std::string text;
        size_t rowsKept;
    };
    std::string shortRow = BatTable("\n", false);
    // A replaced length of 0 makes this an insertion: the short row lands before the real row 3,
    // which stays. The leading "\n" in the search keeps it from matching inside row 13. Parsing
    // stops at the short row with rows 1 and 2 kept.
    shortRow.replace(shortRow.find("\n3,"), 0, "\n3,Bat3,300");  // a row of three cells
    std::string badNumber = "header";
    // Row 5 gets the letter O in its HP cells, so four rows come before the failure.
    for (int id = 1; id <= 13; ++id) badNumber += "\n" + BatLine(id, id == 5 ? "1O0" : "100");
    // The first break only ends row 13; the second one makes an empty line, which counts as a bad
    // row. All 13 good rows are already stored by then.
    std::string blankLine = BatTable("\n", false) + "\n\n";
    std::string twelve = "header";
    for (int id = 1; id <= 12; ++id) twelve += "\n" + BatLine(id);
    const Case cases[] = {
        {"too few cells", shortRow, 2},
        {"not a number", badNumber, 4},
        {"blank line in the data", blankLine, 13},
        {"too few rows", twelve, 12},
        {"empty text", "", 0},
    };
    for (const auto& c : cases) {
        std::vector<BatMasterData> rows;
        std::string error;
        EXPECT_FALSE(MasterTableParser::ParseBat(c.text, rows, error)) << c.name;
        EXPECT_EQ(rows.size(), c.rowsKept) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// The first line is data, so rows[0].sweat must be 1; a parser that skipped a header would give 2.
// The last call shows that two well-formed rows are still too few.
TEST(MasterTableParser, SweatTableHasNoHeader) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += std::to_string(i + 1) + "," + std::to_string(i * 10) + "\n";
    std::vector<SweatMasterData> rows;
    std::string error;
    ASSERT_TRUE(MasterTableParser::ParseSweat(text, rows, error)) << error;
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0].sweat, 1);
    EXPECT_EQ(rows[99].coin, 990);
    rows.clear();
    EXPECT_FALSE(MasterTableParser::ParseSweat("1,2\n3,4\n", rows, error));
}

// Mission rows may carry extra cells, as the fourth cell "extra" shows, but two cells are too few.
// An enemy row has 20 cells: id, name, 8 damage bounds, the ball count, 4 HP, the coin value and 4
// XP.
TEST(MasterTableParser, MissionAndEnemyRows) {
    std::vector<MissionMasterData> missions;
    std::string error;
    ASSERT_TRUE(
        MasterTableParser::ParseMission("h\n3,coin,1000\n12,power,1,extra", missions, error));
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[1].starNum, 12);
    EXPECT_EQ(missions[1].type, "power");
    EXPECT_EQ(missions[1].value, 1);
    EXPECT_FALSE(MasterTableParser::ParseMission("h\n3,coin", missions, error));

    std::string enemy = "h";
    for (int id = 1; id <= 21; ++id)
        enemy += "\n" + std::to_string(id) + ",U,10,29,1,2,3,4,5,6,20,100,200,300,400,12.5,1,2,3,4";
    std::vector<EnemyMasterData> rows;
    ASSERT_TRUE(MasterTableParser::ParseEnemy(enemy, rows, error)) << error;
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0].DAMAGE, (std::vector<int>{10, 29, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rows[0].ALLBALL, 20);
    EXPECT_EQ(rows[0].HP[3], 400);
    EXPECT_EQ(rows[0].COIN, 12.5f);
    EXPECT_EQ(rows[0].XP[3], 4);
}

// The shipped tables load and make a game that grows harder and richer as it goes.
class ShippedTables : public ::testing::Test {
  protected:
    // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. A
    // failed read is reported here with its address, and the caller goes on with whatever text
    // holds.
    static std::string Read(const std::string& address) {
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR});
        std::string text;
        EXPECT_TRUE(sb::paths::ReadText(address, text)) << address;
        return text;
    }
};

// The three bats every player owns cost nothing; each bought bat is dearer and stronger than the
// one below it in price, and even the cheapest one beats every free bat.
TEST_F(ShippedTables, BatsRiseInPriceAndStrength) {
    std::vector<BatMasterData> bats;
    std::string error;
    ASSERT_TRUE(MasterTableParser::ParseBat(Read("Csv/batMasterData.csv"), bats, error)) << error;
    ASSERT_EQ(bats.size(), 13u);
    // Level 1 attack times level 1 critical power, one number by which bats can be ranked.
    auto power = [](const BatMasterData& b) { return b.STR[0] * b.CRI_POWER[0]; };
    for (int free : {1, 11, 12}) EXPECT_EQ(bats[free - 1].PRICE, 0) << free;
    // The pointers refer to elements of bats, so bats must not grow or be reordered while they are
    // in use.
    std::vector<const BatMasterData*> bought;
    for (const auto& b : bats)
        if (b.PRICE > 0) bought.push_back(&b);
    ASSERT_EQ(bought.size(), 10u);
    std::sort(bought.begin(), bought.end(), [](auto* a, auto* b) { return a->PRICE < b->PRICE; });
    for (int free : {1, 11, 12}) EXPECT_LT(power(bats[free - 1]), power(*bought[0])) << free;
    for (size_t i = 1; i < bought.size(); ++i) {
        EXPECT_GT(bought[i]->PRICE, bought[i - 1]->PRICE) << bought[i]->ID;
        EXPECT_GT(bought[i]->HP[0], bought[i - 1]->HP[0]) << bought[i]->ID;
        EXPECT_GT(power(*bought[i]), power(*bought[i - 1])) << bought[i]->ID;
    }
    // Later levels may stand still but never fall. Index l - 1 runs over 0 to 8, the nine upgrades
    // between ten levels.
    for (const auto& bat : bats)
        for (int l = 1; l < 10; ++l) {
            EXPECT_GE(bat.HP[l], bat.HP[l - 1]);
            EXPECT_GE(bat.STR[l], bat.STR[l - 1]);
            EXPECT_GT(bat.CRI_COST[l - 1], 0);
            EXPECT_GE(bat.CRI_LENGTH, 1);
            EXPECT_LE(bat.CRI_LENGTH, 4);
        }
}

TEST_F(ShippedTables, UfosGrowHarderOverDifficulties) {
    std::vector<EnemyMasterData> rows;
    std::string error;
    ASSERT_TRUE(MasterTableParser::ParseEnemy(Read("Csv/enemyMasterData.csv"), rows, error))
        << error;
    ASSERT_EQ(rows.size(), 21u);
    for (size_t r = 0; r < rows.size(); ++r) {
        // The first 11 rows use a pool of 20 balls, the other 10 rows a pool of 40.
        const int pool = r < 11 ? 20 : 40;
        EXPECT_EQ(rows[r].ALLBALL, pool) << r;
        for (int d = 0; d < 4; ++d) {
            // DAMAGE holds a low and a high bound for each difficulty, at 2d and 2d + 1. The low
            // bound may equal the high one.
            EXPECT_LE(rows[r].DAMAGE[2 * d], rows[r].DAMAGE[2 * d + 1]) << r;
            if (d == 0) continue;
            EXPECT_GT(rows[r].HP[d], rows[r].HP[d - 1]) << r;
            EXPECT_GT(rows[r].DAMAGE[2 * d], rows[r].DAMAGE[2 * d - 2]) << r;
        }
        // Row 11 starts the second group of stages, so its HP is not compared with the row before
        // it.
        if (r > 0 && r != 11) {
            EXPECT_GT(rows[r].HP[0], rows[r - 1].HP[0]) << r;
        }
    }
}

TEST_F(ShippedTables, MissionRewardsSpreadOverReachableStars) {
    struct World {
        const char* address;
        int reachableStars;
        const char* powerType;
    } worlds[] = {{"Csv/starMasterData.csv", 10 * 4 * 4 + 4 * 2 + 3 * 4 * 2, "power"},
                  {"Csv/starMasterDataParallel.csv", 10 * 4 * 4, "power2"}};
    for (const auto& w : worlds) {
        std::vector<MissionMasterData> rows;
        std::string error;
        ASSERT_TRUE(MasterTableParser::ParseMission(Read(w.address), rows, error)) << error;
        ASSERT_FALSE(rows.empty());
        // Four slots let the values 1 to 3 serve as indexes; slot 0 is never required. The at()
        // call below throws on a value outside the slots instead of writing past them.
        std::vector<bool> groups(4, false);
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_LE(rows[r].starNum, w.reachableStars) << w.address;
            if (r) {
                EXPECT_GT(rows[r].starNum, rows[r - 1].starNum) << w.address;
            }
            EXPECT_TRUE(rows[r].type == "coin" || rows[r].type == "stamina" ||
                        rows[r].type == w.powerType)
                << rows[r].type;
            if (rows[r].type == w.powerType) groups.at(rows[r].value) = true;
        }
        EXPECT_TRUE(groups[1] && groups[2] && groups[3]) << w.address;
        EXPECT_GT(rows.back().starNum, w.reachableStars / 2) << w.address;
    }
}

TEST_F(ShippedTables, SweatPricesCoverEveryGymLevel) {
    std::vector<SweatMasterData> rows;
    std::string error;
    ASSERT_TRUE(MasterTableParser::ParseSweat(Read("Csv/sweatMasterData.csv"), rows, error))
        << error;
    ASSERT_GE(rows.size(), 100u);
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].sweat, rows[i - 1].sweat);
        EXPECT_GE(rows[i].coin, rows[i - 1].coin);
    }
}

}  // namespace
}  // namespace game
