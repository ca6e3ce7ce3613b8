#if SKYBAT_DEVMENU

#include "home/screens/fixture_run.h"
#include "platform/render/text_table.h"
#include "platform/system/system_info.h"

namespace game::test {
namespace {

// A developer opens the menu scene, types into its entries and presses through every tab; the
// saved keys follow each edit at once, and the erase at the end empties the store.
TEST_F(FixtureRun, ADeveloperEditsEveryTabOfTheMenuScene) {
    const std::string m = "Canvas/DevMenu/";
    const std::string script =
        "30 click " + m + "UnitData/UnitCoin/InputField\n32 type 123456789\n33 enter\n" +
        "40 click " + m + "UnitData/UnitStamina/InputField\n42 type 12a\n43 enter\n" + "50 click " +
        m + "UnitData/UnitDailyReward/UnitDaily1/ButtonToday\n" + "60 click " + m +
        "ButtonBat\n70 click " + m + "UnitBat/UnitBat3/ButtonP1\n" + "80 click " + m +
        "ButtonStage\n" + "90 click " + m +
        "UnitStage/ScrollStageNormal/Content/Stage1/UnitDifficulty2/Star1_1\n" + "100 click " + m +
        "ButtonGym\n110 click " + m + "UnitGym/UnitHp/InputField\n112 type 150\n113 enter\n" +
        "120 click " + m + "ButtonData\n130 click " + m + "UnitData/ButtonDataDelete\n";
    ASSERT_EQ(Play("DevMenuScene", script, 150, "2026-12-26T09:00:00", "",
                   {{48, "data.png"}, {78, "bat.png"}, {98, "stage.png"}, {118, "gym.png"}}),
              0);
    ExpectNoErrors();
    EXPECT_EQ(Writes("coin"), std::vector<nlohmann::json>{99999999});
    EXPECT_TRUE(Writes("stamina").empty());  // "12a" is not a number
    EXPECT_EQ(Writes("dayGotDailyReward"), std::vector<nlohmann::json>{0});
    ASSERT_EQ(Writes("dateNextDailyReward").size(), 1u);
    EXPECT_EQ(Writes("batList").back(), "1,0,10,0,0,0,0,0,0,0,1,1,0");
    EXPECT_EQ(Writes("batEvolutionList").back(), "0,0,2,0,0,0,0,0,0,0,1,1,0");
    EXPECT_EQ(Writes("stageList").back(), "2,0,9,9,9,9,9,9,9,9,9,9");
    EXPECT_EQ(Writes("gymLvHp"), std::vector<nlohmann::json>{100});
    const auto erased = Events("data_deleted");
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0]["frame"], 131);
    for (const char* shot : {"data.png", "bat.png", "stage.png", "gym.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    ASSERT_TRUE(sb::Prefs::Open((dir / "data").string()));
    EXPECT_FALSE(sb::Prefs::HasKey("coin"));
    EXPECT_FALSE(sb::Prefs::HasKey("batList"));
    sb::Prefs::Close();
}

// Started on its own, the menu follows the device's language as the title and the match do,
// whatever language the texts were left in.
TEST_F(FixtureRun, TheMenuStartedOnItsOwnSpeaksTheDevicesLanguage) {
    struct Case {
        const char* locale;
        int language;
    };
    const Case cases[] = {{"en_US", 1}, {"ko_KR", 3}, {"ja_JP", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        std::filesystem::remove_all(dir / "data");
        sb::SystemInfo::SetLocaleOverride(c.locale);
        sb::SetLanguage(c.language == 0 ? 1 : 0);
        ASSERT_EQ(Play("DevMenuScene", "", 30), 0);
        EXPECT_EQ(sb::Language(), c.language);
    }
    sb::SystemInfo::SetLocaleOverride("");
}

}  // namespace
}  // namespace game::test

#endif
