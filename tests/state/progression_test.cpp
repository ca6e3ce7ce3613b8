/*
 * Drives the game manager through stage clears, stars, power-ups, run hit points, currencies and
 * rewards, and compares the record in memory with the text or number saved in Prefs. Most tests
 * follow one path: put values in Prefs, load, select a stage and difficulty, call a setter, then
 * check both sides. Prefs and table texts must be in place before Load, since the record is built
 * there. In the stage lists 9 is locked, 0 is open and 1 to 4 is the highest difficulty cleared.
 */
#include "state/save_codec.h"
#include "state_fixture.h"

namespace game::test {
namespace {

using sb::Prefs;
using V = std::vector<int>;

// Gives every test a loaded manager with small mission tables, so that one or two stars are enough
// to reach the next mission row.
class Progression : public StateTest {
  protected:
    // The base set-up comes first, then the table texts, then the load that reads them. A test
    // that changes Prefs later has to call Load again.
    void SetUp() override {
        StateTest::SetUp();
        texts["Csv/batMasterData.csv"] = BatTableText(100);
        texts["Csv/starMasterData.csv"] = "h\n0,coin,100\n2,power,1\n3,stamina,1";
        texts["Csv/starMasterDataParallel.csv"] = "h\n1,coin,100\n2,power2,2";
        Load();
    }
    // Clear, open and high-score calls take no stage or difficulty of their own; they work on this
    // stored selection.
    void Select(int stage, int difficulty) {
        gm->SetGameDataLastStage(stage);
        gm->SetGameDataLastDifficulty(difficulty);
    }
};

// Stage 3 sits at index 2. Clearing it on 2, then 1, then 4 gives 2, 2 and 4, so an easier clear
// never lowers the entry.
TEST_F(Progression, StageClearKeepsTheHighestDifficulty) {
    Prefs::SetString("stageList", "1,1,1,9,9,9,9,9,9,9,9,9");
    Load();
    struct Step {
        int difficulty, state;
    } steps[] = {{2, 2}, {1, 2}, {4, 4}};
    for (const auto& s : steps) {
        Select(3, s.difficulty);
        gm->SetGameDataStageClear();
        EXPECT_EQ(d().stageList[2], s.state);
        EXPECT_EQ(Str("stageList"), SaveCodec::JoinIntList(d().stageList));
    }
    Select(4, 3);  // a locked stage is never cleared
    gm->SetGameDataStageClear();
    EXPECT_EQ(d().stageList[3], 9);
}

// Finishing a stage turns the next entry from 9 to 0. After stage 10 two entries open together,
// the 11th and the 12th, but only if the 11th was still locked. An entry that is already open or
// cleared keeps its value, as the case "1,0,9" shows.
TEST_F(Progression, OpeningAfterStageTenOpensTheGate) {
    struct Case {
        const char* stored;
        int lastStage;
        V expected;
    } cases[] = {
        {"1,1,1,1,1,1,1,1,1,1,9,9", 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        // challenge already open: the gate stays
        {"1,1,1,1,1,1,1,1,1,1,0,9", 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 9}},
        {"1,1,1,1,1,1,1,1,1,1,1,9", 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"1,0,9,9,9,9,9,9,9,9,9,9", 1, {1, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"1,9,9,9,9,9,9,9,9,9,9,9", 1, {1, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        // outside the list: nothing opens
        {"1,9,9,9,9,9,9,9,9,9,9,9", 12, {1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        Prefs::SetString("stageList", c.stored);
        Load();
        gm->SetGameDataLastStage(c.lastStage);
        gm->SetGameDataStageOpen();
        EXPECT_EQ(d().stageList, c.expected) << c.stored << " after " << c.lastStage;
        EXPECT_EQ(Str("stageList"), SaveCodec::JoinIntList(c.expected));
    }
}

// The load itself opens the second revenge entry: 0,9,9 is stored and 0,0,9 is read back. Clearing
// it on 3 then gives 0,3,9. Normal, revenge and parallel stages each have their own selection and
// list.
TEST_F(Progression, RevengeAndParallelStages) {
    Prefs::SetString("stageList", "1,1,1,1,1,2,0,9,9,9,9,9");
    Prefs::SetString("stageRevenge3List", "0,9,9");
    Load();
    EXPECT_EQ(d().stageRevenge3List, (V{0, 0, 9}));

    gm->SetGameDataLastStageRevenge3(2);
    gm->SetGameDataLastDifficultyRevenge3(3);
    gm->SetGameDataStageRevenge3Clear();
    EXPECT_EQ(d().stageRevenge3List, (V{0, 3, 9}));
    EXPECT_EQ(Str("stageRevenge3List"), "0,3,9");

    // The stage is chosen before the difficulty, whose value lands in the first entry of the
    // stored difficulty list. Clear sets entry 1 to 2, and open then turns entry 2 from 9 to 0.
    gm->SetGameDataLastStageParallel(1);
    gm->SetGameDataLastDifficultyParallel(2);
    gm->SetGameDataStageClearParallel();
    gm->SetGameDataStageOpenParallel();
    EXPECT_EQ(d().parallelStageList, (V{2, 0, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(Str("parallelLastDifficultyList"), "2,1,1,1,1,1,1,1,1,1,1");

    gm->SetGameDataLastStageParallel(10);  // no stage after the last
    gm->SetGameDataStageOpenParallel();
    gm->SetGameDataLastStageParallel(0);  // the node back to the map clears nothing
    gm->SetGameDataStageClearParallel();
    EXPECT_EQ(d().parallelStageList, (V{2, 0, 9, 9, 9, 9, 9, 9, 9, 9}));
}

// A mission entry is 0 while it lacks stars, 1 once it has them and 2 after its reward is taken.
// Stars are counted once each.
TEST_F(Progression, StarsUnlockMissionsOfTheirWorld) {
    // Normal rows need 0, 2 and 3 stars; parallel rows 1 and 2.
    gm->SetGameDataMissionStar(1, 1, 1);
    EXPECT_EQ(d().starAllNum, 1);
    EXPECT_EQ(d().missionList, (V{1, 0, 0}));
    EXPECT_EQ(Str("missionList"), "100");

    gm->SetGameDataMissionStar(1, 1, 1);  // the same star again
    EXPECT_EQ(d().starAllNum, 1);

    // Two parallel stars satisfy both parallel rows, yet the normal total stays at 1.
    gm->SetGameDataMissionStarParallel(1, 1, 1);
    gm->SetGameDataMissionStarParallel(2, 4, 4);
    EXPECT_EQ(d().starAllNum, 1);
    EXPECT_EQ(d().missionList, (V{1, 0, 0}));
    EXPECT_EQ(d().parallelMissionList, (V{1, 1}));

    // Revenge stars count towards the normal total, so this second star opens the row that needs
    // 2.
    gm->SetGameDataMissionStarRevenge3(3, 4, 2);
    EXPECT_EQ(d().starAllNum, 2);
    EXPECT_EQ(d().missionList, (V{1, 1, 0}));

    // The mission index starts at 0, unlike stage numbers. The next star is the third and opens
    // the last row, while the entry at 2 is left alone.
    gm->SetGameDataMissionIncentiveGetDone(0);
    gm->SetGameDataMissionStar(11, 4, 2);
    EXPECT_EQ(d().missionList, (V{2, 1, 1}));
    EXPECT_EQ(Str("missionList"), "211");
    // The text after the last underscore belongs to stage 11, which has two stars per difficulty.
    // Star 2 on difficulty 4 is its very last digit.
    EXPECT_EQ(Str("starList").substr(Str("starList").rfind('_') + 1), "00,00,00,01");
    EXPECT_EQ(Str("starRevenge3List"), "00,00,00,00_00,00,00,00_00,00,00,01");

    // Out of range: no change, no crash.
    gm->SetGameDataMissionStar(11, 1, 3);
    gm->SetGameDataMissionStar(12, 1, 1);
    gm->SetGameDataMissionStarRevenge3(0, 1, 1);
    gm->SetGameDataMissionIncentiveGetDone(3);
    EXPECT_EQ(d().starAllNum, 3);
    EXPECT_EQ(d().missionList, (V{2, 1, 1}));
}

// Bat 13 is set to 2 first, to show that enabling never lowers an entry. Group 1 covers bats 1 to
// 5, 11 and 12, group 2 covers 6 to 8, group 3 covers 9 and 10, and group 4 changes nothing.
TEST_F(Progression, PowerUpGroups) {
    gm->SetGameDataBatEvolutionList(13);
    struct Step {
        int group;
        V expected;
    } steps[] = {
        {1, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 2}}, {2, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 2}},
        {2, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 2}}, {3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
    };
    for (const auto& s : steps) {
        gm->SetGameDataBatEvolutionEnable(s.group);
        EXPECT_EQ(d().batEvolutionList, s.expected) << s.group;
        EXPECT_EQ(Str("batEvolutionList"), SaveCodec::JoinIntList(s.expected));
    }
    // The second list is grouped differently: group 3 covers bats 9 to 12, and it leaves bats 1 to
    // 8 untouched.
    gm->SetGameDataBatEvolutionEnable2(3);
    EXPECT_EQ(d().batEvolutionList2, (V{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0}));
}

TEST_F(Progression, RunHitPointsWithGymAndBonus) {
    // Bat 1 at level 1 has 100 hit points.
    gm->SetGameDataGymLvHp(2);
    gm->SetPlayingChallengeBatHpListDefault(false);
    EXPECT_EQ(d().playingChallengeBatHpList, (V{101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 101, 101, 0}));
    EXPECT_EQ(Str("playingChallengeBatHpList"), "101,0,0,0,0,0,0,0,0,0,101,101,0");

    // The bonus at the start adds 10 to 101, while the one on the way further down adds 11, from
    // 10.1 rounded up. The two don't round alike.
    gm->SetPlayingChallengeBatHpListDefault(true);
    EXPECT_EQ(d().playingChallengeBatHpList[0], 111);

    gm->SetGameDataBatList(2, 3);  // 300 hit points
    gm->SetPlayingChallengeBatHpListDefault(false);
    gm->SetPlayingChallengeBatHpList(11, 0);  // broken in the run
    gm->SetPlayingChallengeBatHpList(1, 40);
    // Taken before the call, so the last check can show that the stored text did not change.
    const std::string stored = Str("playingChallengeBatHpList");
    // Returns the new maxima and raises the current values by the bonus alone: bat 1 goes from 40
    // to 40 + 11 = 51. Bat 11 is at 0 and stays there, although its maximum is 112.
    V maximum = gm->SetPlayingChallengeBatHpListPlusHpOnTheWay();
    // 300 + floor(3.0) = 303, bonus ceiling(30.3) = 31
    EXPECT_EQ(maximum, (V{112, 334, 0, 0, 0, 0, 0, 0, 0, 0, 112, 112, 0}));
    EXPECT_EQ(d().playingChallengeBatHpList, (V{51, 334, 0, 0, 0, 0, 0, 0, 0, 0, 0, 112, 0}));
    EXPECT_EQ(Str("playingChallengeBatHpList"), stored);  // memory only
}

TEST_F(Progression, RunHitPointsWithPowerUps) {
    // Bat 1 gets both power-ups and bat 9 only the first, at level 2.
    gm->SetGameDataBatEvolutionList(1);
    gm->SetGameDataBatEvolutionList2(1);
    gm->SetGameDataBatEvolutionList(9);
    gm->SetGameDataBatList(9, 2);
    gm->SetPlayingChallengeBatHpListDefault(false);
    // bat 1: floor(1.4 x 4 x 100) = 560; bat 9 first only: 200 + 1
    EXPECT_EQ(d().playingChallengeBatHpList[0], 560);
    EXPECT_EQ(d().playingChallengeBatHpList[8], 201);
}

// The list grows from one entry to 13. Bat 1 gets 50 + 10 = 60, while bats 11 and 12 are owned but
// have no entry, so they stay at 0.
TEST_F(Progression, RunListShorterThanTheBatsCountsMissingAsBroken) {
    gm->SetPlayingChallengeBatHpListDirect({50});
    V maximum = gm->SetPlayingChallengeBatHpListPlusHpOnTheWay();
    EXPECT_EQ(maximum[0], 110);
    EXPECT_EQ(d().playingChallengeBatHpList, (V{60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Difficulty 3 writes index 2. A difficulty outside the four entries leaves the list as it was.
TEST_F(Progression, HighScoreGoesToTheSelectedDifficulty) {
    Select(11, 3);
    gm->SetGameDataHighScore(777);
    EXPECT_EQ(d().highScoreList, (V{0, 0, 777, 0}));
    EXPECT_EQ(Str("highScoreList"), "0,0,777,0");
    Select(11, 9);  // no such difficulty
    gm->SetGameDataHighScore(5);
    EXPECT_EQ(d().highScoreList, (V{0, 0, 777, 0}));
}

// Damage dealt adds up over calls and stops at the largest int instead of wrapping: 123 +
// 2147483647 stays 2147483647. Bat damage is replaced by each call, so 7 follows 40.
TEST_F(Progression, RunCounters) {
    gm->SetPlayingChallengeAllDamageNum(100);
    gm->SetPlayingChallengeAllDamageNum(23);
    EXPECT_EQ(Prefs::GetInt("playingChallengeAllDamageNum"), 123);
    gm->SetPlayingChallengeAllDamageNum(2147483647);
    EXPECT_EQ(d().playingChallengeAllDamageNum, 2147483647);
    gm->SetPlayingChallengeAllDamageNumReset();
    EXPECT_EQ(d().playingChallengeAllDamageNum, 0);
    gm->SetPlayingChallengeAllBatDamageNum(40);
    gm->SetPlayingChallengeAllBatDamageNum(7);
    EXPECT_EQ(Prefs::GetInt("playingChallengeAllBatDamageNum"), 7);
    gm->SetPlayingChallengeAfterMissionStarList({1, 0});
    EXPECT_EQ(Str("playingChallengeAfterMissionStarList"), "1,0");
}

TEST_F(Progression, CurrenciesStayInRange) {
    struct Case {
        const char* name;
        std::function<void()> act;
        int coin, stamina, sweat;
    } cases[] = {
        {"spend more coins than held", [this] { gm->SetGameDataCoinNum(false, 50); }, 0, 10, 10},
        {"coins stop at the top",
         [this] {
             gm->SetGameDataCoinNum(true, 2147483000);
             gm->SetGameDataCoinNum(true, 2147483000);
         },
         2147483647, 10, 10},
        {"stamina above its maximum", [this] { gm->SetGameDataStamina(25, true); }, 0, 35, 10},
        {"stamina spent below 0", [this] { gm->SetGameDataStamina(11, false); }, 0, 0, 10},
        {"stamina set below 0", [this] { gm->SetGameDataStaminaDirect(-4); }, 0, 0, 10},
        {"sweat stops at 99,999,999", [this] { gm->SetGameDataSweatNum(99999995, true); }, 0, 10,
         99999999},
        {"sweat spent below 0", [this] { gm->SetGameDataSweatNum(11, false); }, 0, 10, 0},
        {"sweat set directly", [this] { gm->SetGameDataSweatDirect(123456789); }, 0, 10, 123456789},
    };
    for (const auto& c : cases) {
        // Every case starts from empty Prefs: 0 coins, 10 stamina and 10 sweat.
        Prefs::DeleteAll();
        Load();
        c.act();
        EXPECT_EQ(d().coin, c.coin) << c.name;
        EXPECT_EQ(d().stamina, c.stamina) << c.name;
        EXPECT_EQ(d().sweat, c.sweat) << c.name;
        EXPECT_EQ(Prefs::GetInt("coin"), c.coin) << c.name;
        // The fallback 10 is the starting value, needed where the action never saved this key.
        EXPECT_EQ(Prefs::GetInt("stamina", 10), c.stamina) << c.name;
        EXPECT_EQ(Prefs::GetInt("sweat", 10), c.sweat) << c.name;
    }
}

TEST_F(Progression, StaminaMaxRaisesBoth) {
    gm->SetGameDataStaminaDirect(3);
    gm->SetGameDataStaminaMax(5);
    EXPECT_EQ(d().stamina, 8);
    EXPECT_EQ(d().staminaMax, 15);
}

// The next reward is due at the coming local midnight, not 24 hours later: here one minute on, and
// in the next year.
TEST_F(Progression, DailyRewardAtOneMinuteToMidnight) {
    sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 31, 23, 59, 0}));
    gm->SetGameDataDayGotDailyReward();
    EXPECT_EQ(d().dayGotDailyReward, 1);
    EXPECT_EQ(Str("dateGotDailyReward"), "2026-12-31T23:59:00");
    EXPECT_EQ(Str("dateNextDailyReward"), "2027-01-01T00:00:00");
}

// The gym is closed in a fresh game and open once the stored list has its fourth entry at 0.
TEST_F(Progression, SimpleQueries) {
    EXPECT_FALSE(gm->GetIsOpenGym());
    Prefs::SetString("stageList", "1,1,1,0,9,9,9,9,9,9,9,9");
    Load();
    EXPECT_TRUE(gm->GetIsOpenGym());
    gm->SetGameDataGymLvGym(3);
    EXPECT_EQ(gm->GetSweatBonus(), 540);
}

// This manager never loads, so gameData stays null and the flags have to go straight to Prefs. A
// second manager reads back what the first one wrote, and its getter also fills the firstPlay
// field.
TEST_F(Progression, FlagsWorkBeforeTheLoad) {
    gm = std::make_unique<GameManager>();
    EXPECT_EQ(gm->NumShowTutorialMap(), 1);
    EXPECT_EQ(gm->FirstPlay(), 0);
    gm->FirstPlay(1);
    gm->NumShowTutorialParallel(3);
    EXPECT_EQ(Prefs::GetInt("firstPlay"), 1);
    GameManager other;
    EXPECT_EQ(other.FirstPlay(), 1);
    EXPECT_EQ(other.firstPlay, 1);
    EXPECT_EQ(other.NumShowTutorialParallel(), 3);
    EXPECT_EQ(gm->gameData, nullptr);
}

}  // namespace
}  // namespace game::test
