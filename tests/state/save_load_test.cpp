/*
 * Puts texts and numbers into the Prefs store, runs Load() and compares the GameData record it
 * gives with what the stored state should mean. The record and the store are checked separately,
 * because a load can repair a value in the record and still leave the stored text as it was. The
 * table test empties the store before each row, so its rows don't depend on each other, while the
 * language test carries its state from step to step. The round-trip test goes the other way:
 * setters change the state, a second load rebuilds the record, and it must agree with a copy taken
 * before.
 */
#include <functional>

#include "state/save_codec.h"
#include "state_fixture.h"

namespace game::test {
namespace {

using sb::Prefs;
using V = std::vector<int>;

// The empty class gives these tests a suite name of their own while keeping StateTest's set-up.
class SaveLoad : public StateTest {};

TEST_F(SaveLoad, FirstStartWithAnEmptyStore) {
    Load();
    const GameData& g = d();
    EXPECT_EQ(g.coin, 0);
    EXPECT_EQ(g.stamina, 10);
    EXPECT_EQ(g.staminaMax, 10);
    // Stage entries read 0 for open and 9 for locked, so a new player can enter the first stage
    // alone. The first ten are normal stages, the eleventh is the challenge and the twelfth the
    // gate to the parallel world.
    EXPECT_EQ(g.stageList, (V{0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(g.stageRevenge3List, (V{9, 9, 9}));
    // Bats 1, 11 and 12 start owned at level 1 and bat 13 starts at 0; the repairs of short lists
    // below fill in the same tail of 1, 1, 0.
    EXPECT_EQ(g.batList, (V{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(g.batEvolutionList, (V{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(g.batEvolutionList2, (V{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    // Stars are indexed by stage, then by one of four groups, then by star. Ten stages have four
    // stars in a group and the eleventh has two, so the widths can't be replaced by a single
    // number.
    EXPECT_EQ(g.starList, SaveCodec::EmptyStarTree(4, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2}));
    EXPECT_EQ(g.starRevenge3List, SaveCodec::EmptyStarTree(4, {2, 2, 2}));
    EXPECT_EQ(g.parallelStarList, SaveCodec::EmptyStarTree(4, V(10, 4)));
    EXPECT_EQ(g.starAllNum, 0);
    EXPECT_EQ(g.parallelStarAllNum, 0);
    EXPECT_EQ(g.missionList, V(gm->MissionMasterDatas.size(), 0));
    EXPECT_EQ(g.parallelMissionList, V(gm->MissionMasterDatasParallel.size(), 0));
    // If the mission table were empty, the two size comparisons above would hold for empty lists
    // as well; this line makes sure that they compared real entries.
    EXPECT_FALSE(g.missionList.empty());
    EXPECT_EQ(g.highScoreList, (V{0, 0, 0, 0}));
    EXPECT_EQ(g.lastStage, 1);
    // Eleven entries, one fewer than the stage list, which also holds the gate.
    EXPECT_EQ(g.lastDifficultyList, V(11, 1));
    EXPECT_EQ(g.lastBat, 1);
    EXPECT_EQ(g.staminaRestTime, 599);
    // The expected text is made after the load has filled the field, so the two agree only while
    // the clock text doesn't move between the calls.
    EXPECT_EQ(g.lastTime, NowText());
    EXPECT_EQ(g.bgm, 1);
    EXPECT_EQ(g.se, 1);
    EXPECT_EQ(g.language, 1);
    EXPECT_EQ(g.playingJudgeList, (std::vector<std::string>{"p", "s"}));
    EXPECT_EQ(g.playingNormalAfterMissionStarList, (V{0, 1, 0, 0}));
    EXPECT_EQ(g.playingChallengeBatHpList, V(10, 0));
    EXPECT_EQ(g.playingChallengeAfterMissionStarList, (V{0, 0}));
    EXPECT_EQ(g.sweat, 10);
    EXPECT_EQ(g.gymLvGym, 1);
    EXPECT_EQ(g.gymLvHp, 0);
    EXPECT_EQ(g.sweatRestTime, 5);
    EXPECT_EQ(g.sweatBonusRestTime, 1800);
    EXPECT_EQ(g.parallelStageList, (V{0, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(g.parallelLastDifficultyList, V(11, 1));
    EXPECT_EQ(g.dateNextDailyReward, NowText());
    // Only the revenge list and the completed mission texts are written; dates are not.
    EXPECT_EQ(Str("stageRevenge3List"), "9,9,9");
    // Missions are stored as one digit each without separators, so the text is exactly as long as
    // the mission table.
    EXPECT_EQ(Str("missionList"), std::string(gm->MissionMasterDatas.size(), '0'));
    // These defaults live in the record alone. A missing key therefore still means "not chosen
    // yet" at the next load.
    EXPECT_FALSE(Prefs::HasKey("lastTime"));
    EXPECT_FALSE(Prefs::HasKey("coin"));
    EXPECT_FALSE(Prefs::HasKey("stageList"));
}

TEST_F(SaveLoad, LanguageFollowsTheSystemUntilChosen) {
    // The two Chinese locales map to 2 and 4, so the region part of the name counts as well as the
    // language part.
    const std::pair<const char*, int> cases[] = {
        {"ja_JP", 0}, {"ko_KR", 3}, {"zh_CN", 2}, {"zh_TW", 4}, {"de_DE", 1}};
    // The store isn't cleared between rows. If a load saved the language it detected, the first
    // row would store 0 and the second would read 0 instead of 3.
    for (const auto& [locale, lang] : cases) {
        sb::SystemInfo::SetLocaleOverride(locale);
        Load();
        EXPECT_EQ(d().language, lang) << locale;
    }
    Prefs::SetInt("language", 3);
    Load();
    EXPECT_EQ(d().language, 3);
    Prefs::SetInt("language", 7);  // not a language: the system's
    Load();
    // The override still holds de_DE, the last row of the loop, and that is where the 1 comes
    // from.
    EXPECT_EQ(d().language, 1);
}

// One stored state per row, the record it loads as, and what the load writes back.
struct LoadCase {
    // Shown through SCOPED_TRACE when a check in the row fails.
    const char* name;
    // Runs on an emptied store, so a key it doesn't set is missing for the load.
    std::function<void()> store;
    std::function<void(const GameData&)> check;
    // Checked after the load. Keys that aren't listed go unchecked, so an empty map makes no
    // statement about what was written.
    std::map<std::string, std::string> written;  // key -> text or whole number as text
};

TEST_F(SaveLoad, RepairsOfStoredValues) {
    // This has to come before the table is built, since one row computes the table size minus 2
    // for its expected text right there. With an empty table that unsigned subtraction would wrap
    // round to a huge length and the string could not be made.
    gm->LoadMasterData();  // the mission texts are sized by the table
    const LoadCase cases[] = {
        {"negative currencies become 0 and are written",
         [] {
             Prefs::SetInt("coin", -5);
             Prefs::SetInt("stamina", -1);
             Prefs::SetInt("sweat", -100);
         },
         [](const GameData& g) {
             // Currencies are repaired in the store too, unlike the bat lists and dates further
             // down, where the stored text stays untouched.
             EXPECT_EQ(g.coin, 0);
             EXPECT_EQ(g.stamina, 0);
             EXPECT_EQ(g.sweat, 0);
         },
         {{"coin", "0"}, {"stamina", "0"}, {"sweat", "0"}}},
        {"stage list of 11 gets the parallel gate",
         [] { Prefs::SetString("stageList", "1,1,0,9,9,9,9,9,9,9,9"); },
         [](const GameData& g) {
             EXPECT_EQ(g.stageList, (V{1, 1, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
         },
         {{"stageList", "1,1,0,9,9,9,9,9,9,9,9,9"}}},
        {"stage list of 14 keeps 11 and gets the gate",
         [] { Prefs::SetString("stageList", "4,4,4,4,4,4,4,4,4,4,2,0,3,3"); },
         [](const GameData& g) {
             // Entries 12 to 14 are dropped, not reused: the stored 0 in twelfth place doesn't
             // become the gate. The gate is added locked, as 9, even though the eleventh entry is
             // cleared at 2.
             EXPECT_EQ(g.stageList, (V{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 9}));
         },
         {{"stageList", "4,4,4,4,4,4,4,4,4,4,2,9"}}},
        {"stage list of 13 is cut the same way",
         [] { Prefs::SetString("stageList", "4,4,4,4,4,4,4,4,4,4,2,0,1"); },
         [](const GameData& g) {
             EXPECT_EQ(g.stageList, (V{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 9}));
         },
         {{"stageList", "4,4,4,4,4,4,4,4,4,4,2,9"}}},
        {"short stage list: the stage after the last cleared one opens",
         [] { Prefs::SetString("stageList", "2,1,3"); },
         [](const GameData& g) {
             // The last stored entry is 3, a cleared stage, so stage 4 is added as 0 and the
             // remaining eight entries as 9.
             EXPECT_EQ(g.stageList, (V{2, 1, 3, 0, 9, 9, 9, 9, 9, 9, 9, 9}));
         },
         {{"stageList", "2,1,3,0,9,9,9,9,9,9,9,9"}}},
        {"short stage list ending open",
         [] { Prefs::SetString("stageList", "2,0"); },
         [](const GameData& g) {
             // Here the last stored entry is 0, open but not cleared, so nothing new opens and the
             // ten added entries are all 9.
             EXPECT_EQ(g.stageList, (V{2, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
         },
         {{"stageList", "2,0,9,9,9,9,9,9,9,9,9,9"}}},
        {"stage list of 10 cleared: challenge and gate open",
         [] { Prefs::SetString("stageList", "1,1,1,1,1,1,1,1,1,1"); },
         [](const GameData& g) {
             // With stage 10 cleared, both added entries become 0. Compare the lists of 11, 13 and
             // 14 entries above, where the added gate is locked.
             EXPECT_EQ(g.stageList, (V{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
         },
         {{"stageList", "1,1,1,1,1,1,1,1,1,1,0,0"}}},
        {"empty stage list: a first start",
         [] { Prefs::SetString("stageList", ""); },
         [](const GameData& g) {
             EXPECT_EQ(g.stageList, (V{0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
         },
         {{"stageList", "0,9,9,9,9,9,9,9,9,9,9,9"}}},
        {"stage entry that is not a number takes its default",
         [] { Prefs::SetString("stageList", "1,x,9,9,9,9,9,9,9,9,9,9"); },
         [](const GameData& g) { EXPECT_EQ(g.stageList[1], 9); },
         {{"stageList", "1,x,9,9,9,9,9,9,9,9,9,9"}}},
        {"revenge stages open after stages 3, 6 and 9",
         [] {
             Prefs::SetString("stageList", "1,1,2,1,1,0,9,9,9,9,9,9");
             Prefs::SetString("stageRevenge3List", "9,9,9");
         },
         [](const GameData& g) {
             // Stage 3 is cleared at 2, so the first revenge stage goes from 9 to 0. Stage 6 is 0,
             // open but not cleared, and stage 9 is locked, so the other two stay at 9.
             EXPECT_EQ(g.stageRevenge3List, (V{0, 9, 9}));
         },
         {{"stageRevenge3List", "0,9,9"}}},
        {"bat list of 10 gets bats 11, 12 and 13",
         [] { Prefs::SetString("batList", "3,1,0,0,0,0,0,0,0,0"); },
         [](const GameData& g) {
             // The ten stored levels stay in place and the starting values of bats 11 to 13 follow
             // them.
             EXPECT_EQ(g.batList, (V{3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
         },
         {{"batList", "3,1,0,0,0,0,0,0,0,0"}}},  // the completion waits for the next write
        {"bat list of 12 gets bat 13",
         [] { Prefs::SetString("batList", "1,0,0,0,0,0,0,0,0,0,0,0"); },
         [](const GameData& g) {
             // A list of twelve has entries for bats 11 and 12, but their stored 0 is raised to 1,
             // so both bats count as owned.
             EXPECT_EQ(g.batList, (V{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
         },
         {}},
        {"bat list of 13 keeps owned bats 11 and 12",
         [] { Prefs::SetString("batList", "1,0,0,0,0,0,0,0,0,0,5,7,2"); },
         [](const GameData& g) {
             // Levels above 1 must survive: the raise to 1 applies to bats 11 and 12 when they are
             // not owned, and doesn't reset 5 and 7.
             EXPECT_EQ(g.batList, (V{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 7, 2}));
         },
         {}},
        {"short bat list is completed to 13",
         [] { Prefs::SetString("batList", "2,2"); },
         [](const GameData& g) {
             // Bats 3 to 10 are filled with 0 first, and then the usual tail of 1, 1, 0 follows.
             EXPECT_EQ(g.batList, (V{2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
         },
         {}},
        {"power-up lists of 10: bat 13 follows bat 6",
         [] {
             Prefs::SetString("batEvolutionList", "0,0,0,0,0,2,0,0,0,0");
             Prefs::SetString("batEvolutionList2", "1,0,0,0,0,0,0,0,0,0");
         },
         [](const GameData& g) {
             // Bat 6 stands at 2 in the first list, which gives bat 13 a 1, not a copy of the 2.
             // The second list is judged by its own sixth entry, which is 0, so its bat 13 stays
             // at 0.
             EXPECT_EQ(g.batEvolutionList, (V{0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 1, 1}));
             EXPECT_EQ(g.batEvolutionList2, (V{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
         },
         {}},
        {"power-up list of 12 gets only bat 13",
         [] { Prefs::SetString("batEvolutionList", "0,0,0,0,0,1,0,0,0,0,2,2"); },
         [](const GameData& g) {
             // Bats 11 and 12 keep their stored 2; the one added entry is 1 because bat 6 is at 1.
             EXPECT_EQ(g.batEvolutionList, (V{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 2, 1}));
         },
         {}},
        {"power-up list of fewer than six entries",
         [] { Prefs::SetString("batEvolutionList", "2,1"); },
         [](const GameData& g) {
             // There is no sixth entry to look at, so it must count as 0 and bat 13 stays locked.
             EXPECT_EQ(g.batEvolutionList, (V{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
         },
         {}},
        {"mission text shorter than the table is completed and written",
         [] { Prefs::SetString("missionList", "12"); },
         [this](const GameData& g) {
             // The two stored digits keep their places and every mission after them starts at 0.
             V expected(gm->MissionMasterDatas.size(), 0);
             expected[0] = 1;
             expected[1] = 2;
             EXPECT_EQ(g.missionList, expected);
         },
         {{"missionList", "12" + std::string(gm->MissionMasterDatas.size() - 2, '0')}}},
        {"mission digit that is not a digit reads as locked",
         [this] {
             Prefs::SetString("missionList",
                              "2x" + std::string(gm->MissionMasterDatas.size() - 2, '1'));
         },
         [](const GameData& g) {
             // The bad digit costs its own mission and no other: the 2 before it and the 1 after
             // it stay where they were.
             EXPECT_EQ(g.missionList[0], 2);
             EXPECT_EQ(g.missionList[1], 0);
             EXPECT_EQ(g.missionList[2], 1);
         },
         {}},
        {"high scores are capped and short lists padded",
         [] {
             Prefs::SetString("highScoreList", "123456789,5,99999999");
             Prefs::SetString("parallelHighScoreList", "1,2,3,4,5");
         },
         [](const GameData& g) {
             // 123456789 is cut to 99999999, which is itself an allowed score. Both lists end up
             // with four entries: the first gains a 0 and the second loses its fifth score. The
             // cap applies to the record, and the stored text keeps the larger number.
             EXPECT_EQ(g.highScoreList, (V{99999999, 5, 99999999, 0}));
             EXPECT_EQ(g.parallelHighScoreList, (V{1, 2, 3, 4}));
         },
         {{"highScoreList", "123456789,5,99999999"}}},
        {"stars count towards their totals",
         [] {
             // An underscore separates stages, a comma separates the groups of a stage, and each
             // digit is one star. The last stage and the revenge stages use two digits to a group.
             Prefs::SetString("starList",
                              "1100,0000,0000,0001_0000,0000,0000,0000_0000,0000,0000,"
                              "0000_0000,0000,0000,0000_0000,0000,0000,0000_0000,0000,0000,"
                              "0000_0000,0000,0000,0000_0000,0000,0000,0000_0000,0000,0000,"
                              "0000_0000,0000,0000,0000_11,00,00,01");
             Prefs::SetString("starRevenge3List", "10,00,00,00_00,00,00,00_00,00,00,11");
             Prefs::SetString("parallelStarList", "1111,1111");
         },
         [](const GameData& g) {
             EXPECT_EQ(g.starList[0][0], (V{1, 1, 0, 0}));
             EXPECT_EQ(g.starList[10][3], (V{0, 1}));
             // The normal list holds 2 + 1 stars in stage 1 and 2 + 1 in stage 11, which makes 6.
             // The revenge list adds 1 + 2 to the same total, while parallel stars have a total of
             // their own.
             EXPECT_EQ(g.starAllNum, 6 + 3);
             EXPECT_EQ(g.parallelStarAllNum, 8);
         },
         {}},
        {"star text with missing groups reads zeros",
         [] { Prefs::SetString("starList", "1_1,1"); },
         [](const GameData& g) {
             // Each of the three digits is the first star of its group: stage 1 group 1, stage 2
             // group 1 and stage 2 group 2. Everything after them is filled with 0 at the proper
             // width.
             EXPECT_EQ(g.starAllNum, 3);
             EXPECT_EQ(g.starList[1][1], (V{1, 0, 0, 0}));
             EXPECT_EQ(g.starList[10][0], (V{0, 0}));
         },
         {}},
        {"dates that do not parse count as now; good ones stay",
         [] {
             Prefs::SetString("lastTime", "12/26/2026 8:00:00 AM");
             Prefs::SetString("lastTimeSweatGet", "2026-12-25T23:59:00");
             Prefs::SetString("dateNextDailyReward", "");
         },
         [this](const GameData& g) {
             // A readable date in another layout isn't converted; it is replaced by the current
             // time in the record, and its stored text is left alone.
             EXPECT_EQ(g.lastTime, NowText());
             EXPECT_EQ(g.lastTimeSweatGet, "2026-12-25T23:59:00");
             EXPECT_EQ(g.dateNextDailyReward, NowText());
         },
         {{"lastTime", "12/26/2026 8:00:00 AM"}}},
        {"choices out of range take their defaults",
         [] {
             // These numbers lie just outside what is allowed: stages end at 12, bats run from 1
             // to 13, there are three revenge stages, and parallel nodes start at 0.
             Prefs::SetInt("lastStage", 13);
             Prefs::SetInt("lastBat", 0);
             Prefs::SetInt("lastStageRevenge3", 4);
             Prefs::SetInt("parallelLastStage", -1);
             Prefs::SetInt("parallelLastBatR", 14);
             Prefs::SetString("lastDifficultyList", "4,0,5,2");
         },
         [](const GameData& g) {
             EXPECT_EQ(g.lastStage, 1);
             EXPECT_EQ(g.lastBat, 1);
             EXPECT_EQ(g.lastStageRevenge3, 1);
             EXPECT_EQ(g.parallelLastStage, 1);
             EXPECT_EQ(g.parallelLastBatR, 1);
             // Difficulties run from 1 to 4, so the 0 and the 5 become 1 while 4 and 2 stay. The
             // seven missing entries are filled with 1.
             EXPECT_EQ(g.lastDifficultyList, (V{4, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1}));
         },
         {}},
        {"parallel node 0 is a valid choice",
         [] { Prefs::SetInt("parallelLastStage", 0); },
         [](const GameData& g) { EXPECT_EQ(g.parallelLastStage, 0); },
         {}},
        {"the gate to the parallel world is a valid choice",
         [] { Prefs::SetInt("lastStage", 12); },
         [](const GameData& g) { EXPECT_EQ(g.lastStage, 12); },
         {}},
        {"a recovery countdown beyond the period starts a fresh period",
         [] { Prefs::SetInt("staminaRestTime", 900); },
         [](const GameData& g) { EXPECT_EQ(g.staminaRestTime, 599); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, keys stored by one row, or written by its load, would still be there for
        // the next.
        Prefs::DeleteAll();
        c.store();
        Load();
        c.check(d());
        for (const auto& [key, text] : c.written) {
            // These three are stored as numbers and not as texts. The fallback of -99 makes a
            // missing key fail the check, which a fallback of 0 would hide.
            if (key == "coin" || key == "stamina" || key == "sweat")
                EXPECT_EQ(std::to_string(Prefs::GetInt(key, -99)), text) << key;
            else
                EXPECT_EQ(Str(key), text) << key;
        }
    }
}

TEST_F(SaveLoad, EveryEncodingReadsBackAsWritten) {
    Load();
    gm->SetGameDataCoinNum(true, 1234);
    // The argument is an amount to add: the maximum goes from 10 to 15, and the current stamina is
    // 15 afterwards as well.
    gm->SetGameDataStaminaMax(5);
    gm->SetGameDataLastStage(3);
    gm->SetGameDataLastDifficulty(2);
    gm->SetGameDataStageClear();
    gm->SetGameDataStageOpen();
    gm->SetGameDataMissionStar(3, 2, 4);
    gm->SetGameDataMissionStarRevenge3(2, 1, 2);
    gm->SetGameDataMissionStarParallel(10, 4, 4);
    gm->SetGameDataBatList(5, 7);
    gm->SetGameDataBatEvolutionList(5);
    gm->SetGameDataBatEvolutionList2(11);
    gm->SetPlayingJudgeList({"p", "g", "t", "b"});
    gm->SetPlayingSp(0.75f);
    gm->SetGameDataHighScore(4321);
    // The comma and the quotes are characters that a list or quoted encoding could split or cut,
    // so the name must come back with them intact.
    gm->SetGameDataNickName("Ace, the \"bat\"");
    gm->SetGameDataRankRecordId3("abc123");
    gm->SetGameDataLastTime("2026-12-26T08:59:59");
    gm->SetGameDataDayGotDailyReward();
    gm->SetPlayingChallengeBatHpListDirect({5, 0, -3});
    gm->SetPlayingNormalAfterMissionStarList({1, 1, 0, 1});
    // This adds to the starting 10, which gives the 100 expected below.
    gm->SetGameDataSweatNum(90, true);
    gm->SetGameDataGymLvHp(4);
    gm->SetGameDataBgm(true);
    gm->SetGameDataIsParallel(1);
    gm->SetGameDataParallelLastBatL(12);
    // This must be a copy. A reference to the live record would change with the next load, and the
    // checks would compare it with itself.
    const GameData before = d();

    Load();
    const GameData& g = d();
    EXPECT_EQ(g.coin, before.coin);
    EXPECT_EQ(g.stamina, 15);
    EXPECT_EQ(g.staminaMax, 15);
    EXPECT_EQ(g.stageList, before.stageList);
    EXPECT_EQ(g.lastStage, 3);
    EXPECT_EQ(g.lastDifficultyList, before.lastDifficultyList);
    EXPECT_EQ(g.starList, before.starList);
    EXPECT_EQ(g.starRevenge3List, before.starRevenge3List);
    EXPECT_EQ(g.parallelStarList, before.parallelStarList);
    // One normal and one revenge star share this total and the parallel star has its own, so the 2
    // and the 1 show that the sums are right after a load.
    EXPECT_EQ(g.starAllNum, 2);
    EXPECT_EQ(g.parallelStarAllNum, 1);
    EXPECT_EQ(g.missionList, before.missionList);
    EXPECT_EQ(g.batList, before.batList);
    EXPECT_EQ(g.batEvolutionList, before.batEvolutionList);
    EXPECT_EQ(g.batEvolutionList2, before.batEvolutionList2);
    EXPECT_EQ(g.playingJudgeList, before.playingJudgeList);
    // 0.75 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(g.playingSp, 0.75f);
    EXPECT_EQ(g.highScoreList, before.highScoreList);
    EXPECT_EQ(g.nickName, "Ace, the \"bat\"");
    EXPECT_EQ(g.rankRecordId3, "abc123");
    EXPECT_EQ(g.lastTime, "2026-12-26T08:59:59");
    EXPECT_EQ(g.dayGotDailyReward, 1);
    EXPECT_EQ(g.dateGotDailyReward, before.dateGotDailyReward);
    EXPECT_EQ(g.dateNextDailyReward, "2026-12-27T00:00:00");
    // The three entries replace the default ten. The load neither pads this list nor raises its
    // negative entry to 0.
    EXPECT_EQ(g.playingChallengeBatHpList, (V{5, 0, -3}));
    EXPECT_EQ(g.playingNormalAfterMissionStarList, (V{1, 1, 0, 1}));
    EXPECT_EQ(g.sweat, 100);
    EXPECT_EQ(g.gymLvHp, 4);
    // Passing true to the setter gives 0, which differs from the default of 1, so a setting that
    // was not saved would show up here.
    EXPECT_EQ(g.bgm, 0);
    EXPECT_EQ(g.isParallel, 1);
    EXPECT_EQ(g.parallelLastBatL, 12);
    EXPECT_EQ(g.lastPlayMode, 0);
}

TEST_F(SaveLoad, LoadResetsTheInterstitialCounter) {
    Load();
    // The counter is a member of gm and not of the record, so replacing the record would not reset
    // it. These calls give the second load something to clear.
    for (int i = 0; i < 20; ++i) gm->PlusNumBallForInterstitial();
    Load();
    EXPECT_EQ(gm->numBall_forAdInterstitial, 0);
}

}  // namespace
}  // namespace game::test
