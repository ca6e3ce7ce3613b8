/*
 * Tests the developer menu's tabs and the entries that edit saved data. Each case opens the menu
 * over seeded keys, presses buttons or types text through the DevMenuTest helpers, then compares
 * what the menu shows, what the preference store holds and what the loaded record d() holds. Store
 * and record are checked separately because an edit has to reach both, while an erase empties only
 * the store. Loops reopen the menu for each case, so every case starts from its own seed.
 */
#if SKYBAT_DEVMENU

#include "dev_menu_fixture.h"
#include "devmenu/cm_unit_data.h"
#include "devmenu/cm_unit_data_daily_reward_unit.h"

namespace game::test {
namespace {

// The tab test numbers these from 1, so the order matters to its loops.
const char* kTabs[] = {"Data", "Bat", "Stage", "Gym"};

TEST_F(DevMenuTest, ATabButtonShowsItsPanelAndLeavesTheOthersLive) {
    OpenMenu();
    // Data comes last because the menu opens on it: the button of the open tab is hidden, and
    // Press fails on a hidden button.
    for (int chosen : {2, 3, 4, 1}) {
        Tab(kTabs[chosen - 1]);
        for (int t = 1; t <= 4; ++t) {
            const std::string n = kTabs[t - 1];
            SCOPED_TRACE("chosen " + std::to_string(chosen) + ", tab " + n);
            EXPECT_EQ(ShownHere("Button" + n), t != chosen);
            EXPECT_EQ(ShownHere("Button" + n + "On"), t == chosen);
            EXPECT_EQ(ShownHere("Unit" + n), t == chosen);
            // Exactly one listener, not at least one: switching back and forth must not pile up
            // handlers that would answer a single press several times.
            EXPECT_EQ(Listeners("Button" + n), t == chosen ? 0 : 1);
        }
    }
    // The notice belongs to the closed menu; the next test sees it appear after ButtonClose.
    EXPECT_FALSE(ShownHere("Attention"));
}

TEST_F(DevMenuTest, CloseLeavesOnlyTheTabButtonsAndTheNotice) {
    OpenMenu();
    Tab("Gym");
    Press("ButtonClose");
    EXPECT_TRUE(ShownHere("Attention"));
    EXPECT_FALSE(ShownHere("ButtonClose"));
    for (const char* n : kTabs) {
        EXPECT_TRUE(ShownHere(std::string("Button") + n)) << n;
        EXPECT_EQ(Listeners(std::string("Button") + n), 1) << n;
        EXPECT_FALSE(ShownHere(std::string("Button") + n + "On")) << n;
        EXPECT_FALSE(ShownHere(std::string("Unit") + n)) << n;
    }
    // A tab still opens; the notice stays.
    Tab("Stage");
    // Opening a tab from the closed state shows its panel but does not bring the close button
    // back.
    EXPECT_TRUE(ShownHere("UnitStage"));
    EXPECT_TRUE(ShownHere("Attention"));
    EXPECT_FALSE(ShownHere("ButtonClose"));
}

// Every entry stores its number within the record's range, through the store at once.
TEST_F(DevMenuTest, EntriesStoreTheirNumberWithinRange) {
    // Numbers outside the range are clamped, not refused: coin holds 0 to 99999999, stamina 0 to
    // 999 and sweat 0 to 9999999, while gymLvHp stops at 100 and gymLvGym starts at 1. Blanks
    // around the number and a leading plus are accepted, so "  +2500 " stores 2500.
    struct Case {
        const char* tab;
        const char* unit;
        const char* text;
        const char* key;
        int saved;
    } cases[] = {
        {"Data", "UnitData/UnitCoin", "123456789", "coin", 99999999},
        {"Data", "UnitData/UnitCoin", "  +2500 ", "coin", 2500},
        {"Data", "UnitData/UnitCoin", "-7", "coin", 0},
        {"Data", "UnitData/UnitStamina", "-5", "stamina", 0},
        {"Data", "UnitData/UnitStamina", "1500", "stamina", 999},
        {"Data", "UnitData/UnitStamina", "998", "stamina", 998},
        {"Gym", "UnitGym/UnitSweat", "12345678", "sweat", 9999999},
        {"Gym", "UnitGym/UnitSweat", "-3", "sweat", 0},
        {"Gym", "UnitGym/UnitHp", "150", "gymLvHp", 100},
        {"Gym", "UnitGym/UnitAtk", "37", "gymLvAtk", 37},
        {"Gym", "UnitGym/UnitTime", "100", "gymLvTime", 100},
        {"Gym", "UnitGym/UnitGymLv", "0", "gymLvGym", 1},
        {"Gym", "UnitGym/UnitGymLv", "99", "gymLvGym", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " <- '" + c.text + "'");
        // The seed 5 is not the expected result of any case, so an entry that wrote nothing would
        // fail.
        OpenMenu({{c.key, 5}});
        // Data is already open and its button hidden, so pressing it would fail.
        if (std::string(c.tab) != "Data") Tab(c.tab);
        Enter(c.unit, c.text);
        EXPECT_EQ(sb::Prefs::GetInt(c.key, -1), c.saved);
        const GameData& r = d();
        // The last branch takes any other key as gymLvGym; a case with a new key needs its own
        // branch here.
        const int inMemory = std::string(c.key) == "coin"        ? r.coin
                             : std::string(c.key) == "stamina"   ? r.stamina
                             : std::string(c.key) == "sweat"     ? r.sweat
                             : std::string(c.key) == "gymLvHp"   ? r.gymLvHp
                             : std::string(c.key) == "gymLvAtk"  ? r.gymLvAtk
                             : std::string(c.key) == "gymLvTime" ? r.gymLvTime
                                                                 : r.gymLvGym;
        EXPECT_EQ(inMemory, c.saved);
    }
}

TEST_F(DevMenuTest, TextThatIsNotAWholeNumberChangesNothing) {
    // 2147483648 is one more than a 32-bit int can hold, so it is refused outright rather than
    // clamped to 999 as 1500 is.
    for (const char* text : {"12a", "", "  ", "2147483648", "4 2", "0x10", "--1"}) {
        SCOPED_TRACE(std::string("'") + text + "'");
        OpenMenu({{"stamina", 5}});
        auto* unit = Comp<CMUnitInput>(M("UnitData/UnitStamina"));
        ASSERT_NE(unit, nullptr);
        // A good edit first moves every copy from the seed 5 to 40, so the checks below show that
        // the last accepted number survives.
        Enter("UnitData/UnitStamina", "40");
        ASSERT_EQ(sb::Prefs::GetInt("stamina"), 40);
        // Counting starts after the good edit, so the refused text alone could raise it.
        int raised = 0;
        unit->EventOnInput.Add([&] { ++raised; });
        // Enter inserts into what the field already holds, so text left from the good edit would
        // mix with the case's.
        unit->field()->SetText("");
        Enter("UnitData/UnitStamina", text);
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(unit->numInput, 40);
        EXPECT_EQ(sb::Prefs::GetInt("stamina"), 40);
        EXPECT_EQ(d().stamina, 40);
    }
}

TEST_F(DevMenuTest, EraseEmptiesTheStoreButKeepsTheRecord) {
    OpenMenu({{"coin", 500}, {"stageList", "3,0,9,9,9,9,9,9,9,9,9,9"}});
    int erased = 0;
    Comp<CMUnitData>(M("UnitData"))->EventOnDataDelete.Add([&] { ++erased; });
    Press("UnitData/ButtonDataDelete");
    EXPECT_EQ(erased, 1);
    EXPECT_FALSE(sb::Prefs::HasKey("coin"));
    EXPECT_FALSE(sb::Prefs::HasKey("stageList"));
    // The record in memory outlives the erase, so the menu goes on showing and editing the old
    // values.
    EXPECT_EQ(d().coin, 500);
    EXPECT_EQ(d().stageList[0], 3);
    // A later edit saves its key again from memory.
    Enter("UnitData/UnitStamina", "7");
    EXPECT_EQ(sb::Prefs::GetInt("stamina", -1), 7);
    // An edit writes its own key and not the whole record: coin is still 500 in memory but stays
    // out of the store.
    EXPECT_FALSE(sb::Prefs::HasKey("coin"));
}

// Reads the seven-day reward row as one string, so a case can state the whole row at once, and
// makes dates relative to the current clock.
class DevMenuDaily : public DevMenuTest {
  public:
    // Days as letters: G claimed, T due now, Y still to come ("?" a row that breaks the rule).
    std::string Shown() {
        std::string s;
        for (int n = 1; n <= 7; ++n) {
            // Current returns the position in this list, so its order fixes the letters: 0 is G, 1
            // is T and 2 is Y.
            const int c = Current("UnitData/UnitDailyReward/UnitDaily" + std::to_string(n),
                                  {"ButtonGot", "ButtonToday", "ButtonYet"});
            s += c == 0 ? 'G' : c == 1 ? 'T' : c == 2 ? 'Y' : '?';
        }
        return s;
    }
    static std::string At(int daysBack) {
        return sb::Clock::FormatIso(sb::Clock::Now() - daysBack * 86400.0);
    }
};

TEST_F(DevMenuDaily, DaysAreDrawnFromTheClaimsAndTheLastClaimsDate) {
    // The first unclaimed day is due only when the last claim was on an earlier day. With 3
    // claimed yesterday, day 4 is T; with 3 claimed today, day 4 is still Y. With all 7 claimed,
    // no day is left to be due.
    struct Case {
        int got;
        int lastClaimDaysAgo;
        const char* shown;
    } cases[] = {
        {3, 1, "GGGTYYY"}, {3, 0, "GGGYYYY"}, {0, 2, "TYYYYYY"},
        {0, 0, "YYYYYYY"}, {6, 1, "GGGGGGT"}, {7, 1, "GGGGGGG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.got) + " claimed, " + std::to_string(c.lastClaimDaysAgo));
        OpenMenu({{"dayGotDailyReward", c.got}, {"dateGotDailyReward", At(c.lastClaimDaysAgo)}});
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(DevMenuDaily, AChoiceOnADayIsSavedAndEveryDayRedrawn) {
    // ButtonGot on day n makes the count n; ButtonToday and ButtonYet make it n - 1. Only
    // ButtonToday moves the dates. The row is then redrawn from count and date, so ButtonYet on
    // day 4 leaves 3 claimed with a claim dated yesterday, and day 4 shows as due again.
    struct Case {
        int day;
        const char* button;
        int claimed;
        bool datesMoved;
        const char* shown;
    } cases[] = {
        {4, "ButtonYet", 3, false, "GGGTYYY"},
        {7, "ButtonGot", 7, false, "GGGGGGG"},
        {5, "ButtonToday", 4, true, "GGGGTYY"},
        {2, "ButtonYet", 1, false, "GTYYYYY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on day " + std::to_string(c.day));
        const std::string yesterday = At(1);
        OpenMenu({{"dayGotDailyReward", 3},
                  {"dateGotDailyReward", yesterday},
                  {"dateNextDailyReward", At(0)}});
        // Taken from the loaded record and not from the seed, so the later check compares with
        // what loading left there.
        const std::string nextBefore = d().dateNextDailyReward;
        Frames(90);  // the edit is made later than the record's load
        Press("UnitData/UnitDailyReward/UnitDaily" + std::to_string(c.day) + "/" + c.button);
        EXPECT_EQ(sb::Prefs::GetInt("dayGotDailyReward", -1), c.claimed);
        EXPECT_EQ(d().dayGotDailyReward, c.claimed);
        if (c.datesMoved) {
            // At is worked out anew here: the choice dates the last claim one day before the press
            // and the next reward at the press itself, not at the seeded times.
            EXPECT_EQ(sb::Prefs::GetString("dateGotDailyReward"), At(1));
            EXPECT_EQ(sb::Prefs::GetString("dateNextDailyReward"), At(0));
            EXPECT_EQ(d().dateNextDailyReward, At(0));
        } else {
            EXPECT_EQ(sb::Prefs::GetString("dateGotDailyReward"), yesterday);
            EXPECT_EQ(d().dateNextDailyReward, nextBefore);
        }
        EXPECT_EQ(Shown(), c.shown);
        // Each day answers one press with one application.
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(Comp<CMUnitDataDailyRewardUnit>(
                          M("UnitData/UnitDailyReward/UnitDaily" + std::to_string(n)))
                          ->EventOnSetStatus.Count(),
                      1);
    }
}

TEST_F(DevMenuTest, TheOpeningChoiceSetsTheFirstLaunchState) {
    // Every seed differs from its first-launch value, so each of the writes checked below is
    // visible: lastStage goes from 5 to 1 and lastBat from 7 to 1.
    OpenMenu(
        {{"firstPlay", 1}, {"lastStage", 5}, {"isParallel", 1}, {"lastPos", 1}, {"lastBat", 7}});
    const char* row = "UnitData/UnitOpening";
    EXPECT_EQ(Current(row, {"ButtonNotSee", "ButtonSee"}), 0);
    Press("UnitData/UnitOpening/ButtonSee");
    EXPECT_EQ(sb::Prefs::GetInt("firstPlay", -1), 0);
    for (auto [key, v] :
         {std::pair{"lastStage", 1}, {"isParallel", 0}, {"lastPos", 0}, {"lastBat", 1}})
        EXPECT_EQ(sb::Prefs::GetInt(key, -1), v) << key;
    EXPECT_EQ(d().lastBat, 1);
    EXPECT_EQ(Current(row, {"ButtonNotSee", "ButtonSee"}), 1);
    Press("UnitData/UnitOpening/ButtonNotSee");
    EXPECT_EQ(sb::Prefs::GetInt("firstPlay", -1), 1);
    EXPECT_EQ(Current(row, {"ButtonNotSee", "ButtonSee"}), 0);
    // Going back sets firstPlay alone; the stage chosen before the reset, 5, does not return.
    EXPECT_EQ(sb::Prefs::GetInt("lastStage", -1), 1);
}

}  // namespace
}  // namespace game::test

#endif
