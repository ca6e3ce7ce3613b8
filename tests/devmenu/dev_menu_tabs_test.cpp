/*
 * Tests the bat and stage tabs of the developer menu by pressing their buttons and reading back
 * what was stored. A test seeds the saved values, opens the menu and picks a tab; the seeds go in
 * first because the rows are drawn from them. Helpers turn a bat, or a stage and difficulty, into
 * the object path of its row. After a press the checks compare the saved text in Prefs, the live
 * game data from d() and the buttons now on show. The code is compiled only when SKYBAT_DEVMENU is
 * nonzero.
 */
#if SKYBAT_DEVMENU

#include <vector>

#include "dev_menu_fixture.h"
#include "platform/ui/text.h"
#include "state/save_codec.h"

namespace game::test {
namespace {

// A button's position here is the number Choice returns: 0 to 10 for Button0 to Button10, 11 for
// ButtonP1, 12 for ButtonP2. Choice repeats the names, and both lists must keep the same order
// because their indices are compared.
const std::vector<std::string> kBatChoices = {
    "Button0", "Button1", "Button2", "Button3",  "Button4",  "Button5", "Button6",
    "Button7", "Button8", "Button9", "Button10", "ButtonP1", "ButtonP2"};

std::string BatRow(int bat) {
    return "UnitBat/UnitBat" + std::to_string(bat);
}

class DevMenuBats : public DevMenuTest {
  public:
    int Choice(int bat) {
        std::initializer_list<std::string> names = {
            "Button0", "Button1", "Button2", "Button3",  "Button4",  "Button5", "Button6",
            "Button7", "Button8", "Button9", "Button10", "ButtonP1", "ButtonP2"};
        return Current(BatRow(bat), names);
    }
    // Bats count from 1, so bat 13 reads entry 12. The index is unchecked: the saved list must
    // already hold that many numbers.
    static int Saved(const char* key, int bat) {
        return SaveCodec::ParseIntList(sb::Prefs::GetString(key), {})[bat - 1];
    }
};

TEST_F(DevMenuBats, RowsAreDrawnFromLevelAndPowerUps) {
    // Bat 4's second power-up is done without the first: the second decides.
    OpenMenu({{"batList", "3,0,10,7,10,0,0,0,0,0,1,1,0"},
              {"batEvolutionList", "0,0,2,1,2,0,0,0,0,0,0,0,0"},
              {"batEvolutionList2", "0,0,0,2,2,0,0,0,0,0,0,0,0"}});
    Tab("Bat");
    // Bat 3 has first 2 and second 0, which gives 11 (ButtonP1). Bat 4 stands at level 7 with
    // first 1 and second 2, and still gives 12 (ButtonP2).
    const int expected[] = {3, 0, 11, 12, 12, 0, 0, 0, 0, 0, 1, 1, 0};
    for (int bat = 1; bat <= 13; ++bat) EXPECT_EQ(Choice(bat), expected[bat - 1]) << bat;
}

TEST_F(DevMenuBats, AChoiceSetsLevelAndBothPowerUps) {
    // The last three numbers are the values expected in batList, batEvolutionList and
    // batEvolutionList2 after the press.
    struct Case {
        int bat;
        const char* button;
        int level, first, second;
    } steps[] = {
        // One sitting, in order: the power-ups of an earlier choice are locked by a level.
        {3, "ButtonP1", 10, 2, 0}, {3, "Button5", 5, 0, 0},    {3, "ButtonP2", 10, 2, 2},
        {3, "Button10", 10, 0, 0}, {13, "ButtonP2", 10, 2, 2}, {11, "Button0", 0, 0, 0},
        {1, "ButtonP1", 10, 2, 0},
    };
    // Bats 1 to 5 start with both power-ups at 1, so a press that fails to write 0 or 2 over them
    // shows up.
    OpenMenu({{"batEvolutionList", "1,1,1,1,1,0,0,0,0,0,0,0,0"},
              {"batEvolutionList2", "1,1,1,1,1,0,0,0,0,0,0,0,0"}});
    Tab("Bat");
    for (const Case& c : steps) {
        SCOPED_TRACE(std::to_string(c.bat) + " " + c.button);
        Press(BatRow(c.bat) + "/" + c.button);
        EXPECT_EQ(Saved("batList", c.bat), c.level);
        EXPECT_EQ(Saved("batEvolutionList", c.bat), c.first);
        EXPECT_EQ(Saved("batEvolutionList2", c.bat), c.second);
        // The live data has to follow the saved text within the same press, without reopening the
        // menu.
        EXPECT_EQ(d().batList[c.bat - 1], c.level);
        EXPECT_EQ(d().batEvolutionList2[c.bat - 1], c.second);
        // Turns the button name into its index. The search has no end check, so a name used in the
        // steps must also be in kBatChoices.
        int index = 0;
        while (kBatChoices[index] != c.button) ++index;
        EXPECT_EQ(Choice(c.bat), index);
    }
    // The other bats keep their state.
    EXPECT_EQ(sb::Prefs::GetString("batEvolutionList"), "2,1,0,1,1,0,0,0,0,0,0,0,2");
}

// StarRow(1, 2) gives UnitStage/ScrollStageNormal/Content/Stage1/UnitDifficulty2. The explicit
// std::string starts the chain, since two plain character pointers cannot be added.
std::string StarRow(int stage, int difficulty, bool parallel = false) {
    return std::string("UnitStage/") + (parallel ? "ScrollStageParallel" : "ScrollStageNormal") +
           "/Content/Stage" + std::to_string(stage) + "/UnitDifficulty" +
           std::to_string(difficulty);
}

class DevMenuStages : public DevMenuTest {
  public:
    void OpenStages(const Seed& seed, bool parallel = false) {
        OpenMenu(seed);
        Tab("Stage");
        if (parallel) Press("UnitStage/ButtonParallel");
    }
    // Each star has two buttons: the plain name sets it and the name ending in _no clears it. Pass
    // the change wanted, not the star's present state.
    void Star(int stage, int difficulty, int mission, bool set, bool parallel = false) {
        Press(StarRow(stage, difficulty, parallel) + "/Star1_" + std::to_string(mission) +
              (set ? "" : "_no"));
    }
};

// One entry per stage: 9 is locked, 0 is open but not cleared, and a higher entry such as 2 is the
// highest difficulty cleared. Here stage 1 alone is open.
const char* kFresh = "0,9,9,9,9,9,9,9,9,9,9,9";

// A first-mission star marks its difficulty cleared and opens the next stage.
TEST_F(DevMenuStages, AFirstMissionStarClearsTheDifficultyAndOpensTheNextStage) {
    // A null saved value means the stage list must stay as seeded. In the second case stage 3
    // keeps its 9 while stage 4 goes from 9 to 0.
    struct Case {
        const char* what;
        const char* stages;
        int stage, difficulty, mission;
        bool set;
        const char* saved;
    } cases[] = {
        {"fresh, stage 1 difficulty 2", kFresh, 1, 2, 1, true, "2,0,9,9,9,9,9,9,9,9,9,9"},
        {"a locked stage stays locked", kFresh, 3, 1, 1, true, "0,9,9,0,9,9,9,9,9,9,9,9"},
        {"stage 10 opens the challenge and the gate", "1,1,1,1,1,1,1,1,1,0,9,9", 10, 1, 1, true,
         "1,1,1,1,1,1,1,1,1,1,0,0"},
        {"the challenge stage opens the gate", "1,1,1,1,1,1,1,1,1,1,0,9", 11, 3, 1, true,
         "1,1,1,1,1,1,1,1,1,1,3,0"},
        {"a lower difficulty keeps the higher one", "3,0,9,9,9,9,9,9,9,9,9,9", 1, 1, 1, true,
         "3,0,9,9,9,9,9,9,9,9,9,9"},
        {"another mission clears nothing", kFresh, 1, 2, 2, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenStages({{"stageList", c.stages}});
        Star(c.stage, c.difficulty, c.mission, c.set);
        if (c.saved) {
            EXPECT_EQ(sb::Prefs::GetString("stageList"), c.saved);
        } else {
            EXPECT_EQ(sb::Prefs::GetString("stageList"), c.stages);
        }
        // Stage, difficulty and mission count from 1 in the paths and from 0 in the data.
        EXPECT_EQ(d().starList[c.stage - 1][c.difficulty - 1][c.mission - 1], 1);
        // The star's own buttons swap: only the clear button is there to press.
        EXPECT_FALSE(
            ShownHere(StarRow(c.stage, c.difficulty) + "/Star1_" + std::to_string(c.mission)));
        EXPECT_EQ(Listeners(StarRow(c.stage, c.difficulty) + "/Star1_" + std::to_string(c.mission) +
                            "_no"),
                  1);
    }
}

TEST_F(DevMenuStages, ClearingAStarNeverLocksOrLowers) {
    // In starList an underscore separates stages, a comma separates difficulties, and each digit
    // is one mission. The seed therefore holds one star: stage 1, difficulty 2, mission 1.
    OpenStages({{"stageList", "2,0,9,9,9,9,9,9,9,9,9,9"},
                {"starList", "0000,1000,0000,0000_0000,0000,0000,0000"},
                {"missionList", "120000000000000000000000"}});
    Star(1, 2, 1, false);
    EXPECT_EQ(sb::Prefs::GetString("stageList"), "2,0,9,9,9,9,9,9,9,9,9,9");
    // The star total falls from 1 to 0, yet mission rows already at 1 and 2 keep their values.
    EXPECT_EQ(sb::Prefs::GetString("missionList"), "120000000000000000000000");
    EXPECT_EQ(d().starAllNum, 0);
    EXPECT_TRUE(sb::Prefs::GetString("starList").starts_with("0000,0000,0000,0000_"));
    EXPECT_EQ(Listeners(StarRow(1, 2) + "/Star1_1"), 1);
}

TEST_F(DevMenuStages, StarTotalsUnlockTheMissionRowsTheyReach) {
    OpenStages({{"stageList", "0,0,0,9,9,9,9,9,9,9,9,9"}});
    const auto& rows = gm->GetMissionMasterDatas();
    ASSERT_GE(rows.size(), 2u);
    // All on stage 1: sixteen stars, mission rows untouched until the next single change.
    Press("UnitStage/ScrollStageNormal/Content/Stage1/StarALl");
    // Four difficulties of four missions make 16. The second press below must leave that total
    // alone rather than add another 16.
    EXPECT_EQ(d().starAllNum, 16);
    EXPECT_EQ(sb::Prefs::GetString("stageList"), "4,0,0,9,9,9,9,9,9,9,9,9");
    EXPECT_EQ(d().missionList[0], 0);
    Press("UnitStage/ScrollStageNormal/Content/Stage1/StarALl");
    EXPECT_EQ(d().starAllNum, 16);
    // Mission 3 clears nothing, so stage 2 stays at 0, but this single change brings the total to
    // 17 and makes the mission rows be worked out again.
    Star(2, 1, 3, true);
    EXPECT_EQ(d().starAllNum, 17);
    std::string expected;
    // Built from the master table, so the test still holds when the thresholds there change.
    for (const auto& r : rows) expected += r.starNum <= 17 ? '1' : '0';
    EXPECT_EQ(sb::Prefs::GetString("missionList"), expected);
    // None clears the stage's stars; the stage stays cleared.
    Press("UnitStage/ScrollStageNormal/Content/Stage1/StarALl_no");
    // 17 less the 16 of stage 1 leaves the one star on stage 2.
    EXPECT_EQ(d().starAllNum, 1);
    EXPECT_EQ(sb::Prefs::GetString("stageList"), "4,0,0,9,9,9,9,9,9,9,9,9");
    EXPECT_TRUE(sb::Prefs::GetString("starList").starts_with("0000,0000,0000,0000_0010,"));
}

TEST_F(DevMenuStages, RowsShowTheirStagesMissionsAndCaptions) {
    OpenStages({});
    auto caption = [&](int stage, int difficulty, bool parallel) {
        auto* t = Comp<sb::Text>(M(StarRow(stage, difficulty, parallel)));
        return t ? t->text() : std::string("?");
    };
    EXPECT_EQ(caption(1, 1, false), "EASY");
    EXPECT_EQ(caption(10, 4, false), "EX");
    EXPECT_EQ(caption(11, 1, false), "HARD");
    EXPECT_EQ(caption(11, 4, false), "UNKNOWN");
    // Stage 11 has two missions per difficulty, so stars 3 and 4 must show neither their set nor
    // their clear button.
    for (int k = 1; k <= 4; ++k) {
        const std::string star = StarRow(11, 2) + "/Star1_" + std::to_string(k);
        EXPECT_EQ(ShownHere(star) || ShownHere(star + "_no"), k <= 2) << k;
    }
    EXPECT_EQ(Obj(M("UnitStage/ScrollStageNormal/Content/Stage12")), nullptr);
    // With two missions the saved group is two digits wide: difficulty 2, mission 2 becomes 01 in
    // the second group.
    Press(StarRow(11, 2) + "/Star1_2");
    EXPECT_TRUE(sb::Prefs::GetString("starList").ends_with("_00,01,00,00"));
    EXPECT_EQ(Current("UnitStage", {"ButtonNormal", "ButtonParallel"}), 0);
    Press("UnitStage/ButtonParallel");
    EXPECT_EQ(Current("UnitStage", {"ButtonNormal", "ButtonParallel"}), 1);
    EXPECT_FALSE(ShownHere("UnitStage/ScrollStageNormal"));
    EXPECT_EQ(caption(1, 1, true), "HARD");
    EXPECT_EQ(caption(10, 4, true), "UNKNOWN");
    EXPECT_EQ(Obj(M("UnitStage/ScrollStageParallel/Content/Stage11")), nullptr);
}

TEST_F(DevMenuStages, ParallelStarsEditTheParallelWorld) {
    OpenStages({{"parallelStageList", "1,0,9,9,9,9,9,9,9,0"}, {"stageList", kFresh}}, true);
    // Stage 10 is the last entry of the parallel list, so clearing it opens nothing further.
    Star(10, 3, 1, true, true);
    EXPECT_EQ(sb::Prefs::GetString("parallelStageList"), "1,0,9,9,9,9,9,9,9,3");
    EXPECT_EQ(d().parallelStarAllNum, 1);
    Star(1, 2, 1, true, true);
    EXPECT_EQ(sb::Prefs::GetString("parallelStageList"), "2,0,9,9,9,9,9,9,9,3");
    // Stage 2 goes from 0 to 1 and opens stage 3, whose 9 becomes 0.
    Star(2, 1, 1, true, true);
    EXPECT_EQ(sb::Prefs::GetString("parallelStageList"), "2,1,0,9,9,9,9,9,9,3");
    Press("UnitStage/ScrollStageParallel/Content/Stage10/StarALl");
    EXPECT_EQ(sb::Prefs::GetString("parallelStageList"), "2,1,0,9,9,9,9,9,9,4");
    // Three stars were set one by one, and one of them is on stage 10. Filling that stage adds the
    // other 15, giving 18.
    EXPECT_EQ(d().parallelStarAllNum, 18);
    EXPECT_TRUE(sb::Prefs::GetString("parallelStarList").ends_with("_1111,1111,1111,1111"));
    // The normal world is untouched.
    EXPECT_EQ(d().starAllNum, 0);
    EXPECT_EQ(sb::Prefs::GetString("stageList"), kFresh);
    // The saved mission text has one character for each row of the parallel table.
    EXPECT_EQ(sb::Prefs::GetString("parallelMissionList").size(),
              gm->GetMissionMasterDatasParallel().size());
}

}  // namespace
}  // namespace game::test

#endif
