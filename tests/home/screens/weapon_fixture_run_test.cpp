/*
 * Runs the bat screen from a script of timed clicks, then checks what the run recorded: saved
 * values, analytics events and screenshots. Expected coin totals are worked out from the bat
 * table, while the saved lists are compared as literal text. The frame gaps in the script matter,
 * because a click that lands while an effect is still playing is dropped.
 */
#include <filesystem>

#include "fixture_run.h"

namespace game::test {
namespace {

const char* kTile = "Canvas/WeaponUi/WeaponScroll/Content/Bat";
const char* kDetail = "Canvas/WeaponUi/WeaponDetail/";

// Buying bat 3, levelling it, and the two power-ups of bats 4 and 2, by taps: the saved coins,
// levels and power-up lists change by exactly the prices the buttons show.
TEST_F(FixtureRun, BatScreenPaysTheShownPricesAndStoresEachChange) {
    const auto rows = Tables()->BatMasterDatas;
    std::string s;
    // Adds one script line per call, such as "100 click
    // Canvas/WeaponUi/WeaponScroll/Content/Bat2".
    auto at = [&](int frame, const std::string& what) {
        s += std::to_string(frame) + " click " + what + "\n";
    };
    at(100, kTile + std::string("2"));
    at(160, kTile + std::string("3"));
    at(220, kDetail + std::string("ButtonBuy"));
    at(300, kDetail + std::string("ButtonLevelUp"));
    at(330, kDetail + std::string("ButtonLevelUp"));  // the level-up effect still holds input
    at(400, kTile + std::string("4"));
    at(460, kDetail + std::string("ButtonEvolution2"));
    at(540, kTile + std::string("3"));
    at(600, kTile + std::string("2"));
    at(660, kDetail + std::string("ButtonEvolution"));
    at(740, kTile + std::string("3"));
    at(800, kTile + std::string("4"));
    at(860, kTile + std::string("5"));
    ASSERT_EQ(Play("fixtures/weapon", s, 920, "2026-12-26T09:00:00", "",
                   {{90, "owned.png"}, {210, "locked.png"}, {910, "maxed.png"}}),
              0);
    ExpectNoErrors();
    const int start = 30000;
    // Rows count from zero, so rows[2] is bat 3. HP_COST[0] serves here as the price of bat 4's
    // second power-up and SKILL_NUM as that of bat 2's first.
    const int buy = rows[2].PRICE, level = rows[2].CRI_COST[0], up2 = rows[3].HP_COST[0],
              up1 = rows[1].SKILL_NUM;
    std::vector<nlohmann::json> coins = Writes("coin");
    // A sixth write would mean that the level-up press at frame 330 was paid too.
    ASSERT_EQ(coins.size(), 5u);  // the seed, then one per paid step
    EXPECT_EQ(coins[0], start);
    EXPECT_EQ(coins[1], start - buy);
    EXPECT_EQ(coins[2], start - buy - level);
    EXPECT_EQ(coins[3], start - buy - level - up2);
    EXPECT_EQ(coins[4], start - buy - level - up2 - up1);
    const auto bats = Writes("batList");
    ASSERT_EQ(bats.size(), 3u);
    // The third entry is bat 3's level: 1 once bought, 2 after the level-up.
    EXPECT_EQ(bats[1], "3,10,1,10,10,0,0,0,0,0,1,1,0");
    EXPECT_EQ(bats[2], "3,10,2,10,10,0,0,0,0,0,1,1,0");
    EXPECT_EQ(Writes("batEvolutionList2").back(), "0,0,0,2,2,0,0,0,0,0,1,1,0");
    EXPECT_EQ(Writes("batEvolutionList").back(), "0,2,0,2,2,0,0,0,0,0,1,1,0");
    const auto analytics = Events("analytics");
    // Four steps are paid but three events come: bat 4's second power-up sends none.
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(analytics[0]["name"], "Bat_Buy");
    EXPECT_EQ(analytics[0]["bat"], 3);
    EXPECT_EQ(analytics[1]["name"], "Bat_LevelUp");
    EXPECT_EQ(analytics[1]["batLv"], 2);
    EXPECT_EQ(analytics[2]["name"], "Bat_PowerUp");
    EXPECT_EQ(analytics[2]["bat"], 2);
    // Only owned bats become the last bat on selection.
    std::vector<int> last;
    for (const auto& v : Writes("lastBat")) last.push_back(v.get<int>());
    // The last six entries match the six tile taps from frame 400 on.
    EXPECT_EQ(last, (std::vector<int>{1, 2, 3, 3, 4, 3, 2, 3, 4, 5}));
    for (const char* shot : {"owned.png", "locked.png", "maxed.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

}  // namespace
}  // namespace game::test
