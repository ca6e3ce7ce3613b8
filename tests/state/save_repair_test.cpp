/*
 * Stores values outside their allowed ranges, loads them and checks two things: what the record
 * reads, and which "repair" trace events the load reported. SaveRepair listens to the trace and
 * collects those events in a list, which a test has to clear before a load whose events it counts.
 * SavedKeyTable builds on it and walks the table from SavedKeys(), so an entry's own default,
 * range and repair rule supply the expected results. The fixed rows state concrete numbers, while
 * the table tests check that the loader and writer agree with the descriptions.
 */
#include <climits>
#include <cstdint>
#include <set>
#include <string_view>
#include <variant>

#include "platform/core/trace.h"
#include "state/saved_key.h"
#include "state_fixture.h"

namespace game::test {
namespace {

using sb::Prefs;

// Saved values a damaged store or a hand-edited file can hold, each read within its meaning.
class SaveRepair : public StateTest {
  protected:
    // The observer captures this fixture, so it may stay installed only as long as the fixture
    // lives; TearDown removes it.
    void SetUp() override {
        StateTest::SetUp();
        sb::trace::SetObserver([this](std::string_view event, std::span<const sb::TraceField> f) {
            if (event != "repair") return;
            Repair r;
            for (const auto& field : f) {
                // The key must be traced as a string, since std::get throws on another type. The
                // other two fields stay variants because whole numbers and the float gauge both
                // pass through here.
                if (field.key == "key") r.key = std::get<std::string>(field.value);
                if (field.key == "value") r.value = field.value;
                if (field.key == "repair") r.repair = field.value;
            }
            repairs.push_back(r);
        });
    }
    void TearDown() override {
        // Removed before the base class tears down, so that a late trace can't reach a fixture
        // that is going away.
        sb::trace::SetObserver(nullptr);
        StateTest::TearDown();
    }
    // Inside these fixtures this name hides the enum game::Repair, which is why the table test
    // below writes the enum with its namespace.
    struct Repair {
        std::string key;
        sb::TraceValue value, repair;
    };
    // Collects the events of every load in a test, in the order they arrive, until it is cleared.
    std::vector<Repair> repairs;
};

// Each row damages one key and leaves the rest missing, so exactly one event also shows that
// missing keys are not reported as repairs.
TEST_F(SaveRepair, EachValueOutOfItsRangeIsRepairedOnceAndSaysSo) {
    struct Case {
        const char* key;
        int saved;
        int repaired;
        // A pointer to member lets one loop read a different field of the record for each row.
        int GameData::*field;
    };
    // The repairs differ by key. A gym level goes to the nearest end, so 1000 becomes 100, while a
    // countdown of -5 starts afresh at 599 and not at the nearer 0. A switch such as bgm returns
    // to its default of 1.
    const Case cases[] = {
        {"gymLvTime", INT_MAX, 100, &GameData::gymLvTime},
        {"gymLvTime", INT_MIN, 0, &GameData::gymLvTime},
        {"gymLvHp", 101, 100, &GameData::gymLvHp},
        {"gymLvAtk", -1, 0, &GameData::gymLvAtk},
        {"gymLvGym", 1000, 100, &GameData::gymLvGym},
        {"staminaRestTime", INT_MAX, 599, &GameData::staminaRestTime},
        {"staminaRestTime", -5, 599, &GameData::staminaRestTime},
        {"staminaMax", 0, 1, &GameData::staminaMax},
        {"staminaMax", -10, 1, &GameData::staminaMax},
        {"sweatRestTime", 6, 5, &GameData::sweatRestTime},
        {"sweatBonusRestTime", 1801, 1800, &GameData::sweatBonusRestTime},
        {"bgm", -1, 1, &GameData::bgm},
        {"se", 2, 1, &GameData::se},
        {"isParallel", INT_MAX, 0, &GameData::isParallel},
        {"isRevenge3", -1, 0, &GameData::isRevenge3},
        {"isGymNew", 7, 0, &GameData::isGymNew},
        {"isReview", 2, 0, &GameData::isReview},
        {"playingIsBatSelect", 3, 0, &GameData::playingIsBatSelect},
        {"playingChallengeIsContinue", -2, 0, &GameData::playingChallengeIsContinue},
        {"playingBallCount", -1, 0, &GameData::playingBallCount},
        {"playingComboNum", INT_MIN, 0, &GameData::playingComboNum},
        {"playingEnemyHp", -100, 0, &GameData::playingEnemyHp},
        {"playingChallengeStageNum", -3, 0, &GameData::playingChallengeStageNum},
        {"dayGotDailyReward", -1, 0, &GameData::dayGotDailyReward},
        {"coin", -5, 0, &GameData::coin},
        {"lastStage", 13, 1, &GameData::lastStage},
        {"lastPos", 2, 0, &GameData::lastPos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
        Prefs::DeleteAll();
        repairs.clear();
        Prefs::SetInt(c.key, c.saved);
        Load();
        EXPECT_EQ(d().*c.field, c.repaired);
        // This has to be an ASSERT, because the lines after it read the first event and must not
        // run on an empty list.
        ASSERT_EQ(repairs.size(), 1u);
        EXPECT_EQ(repairs[0].key, c.key);
        // Whole numbers are traced as 64-bit values, so std::get has to name that type and not
        // int.
        EXPECT_EQ(std::get<std::int64_t>(repairs[0].value), c.saved);
        EXPECT_EQ(std::get<std::int64_t>(repairs[0].repair), c.repaired);
    }
}

TEST_F(SaveRepair, EveryListEntryOutOfItsMeaningReadsAsItsSafeState) {
    struct Case {
        const char* key;
        const char* saved;
        std::vector<int> GameData::*field;
        std::vector<int> repaired;  // the first entries
    };
    // Take the first row: -1 becomes 1 because the first bat stays owned, 11 is cut to 10, 3 stays
    // and -7 becomes 0. States are not moved to the nearest value: a stage at 5 reads as locked,
    // 9, and a mission digit 9 reads as 0. The twenty nines are twenty separate digits, so no
    // large number has to be parsed.
    const Case cases[] = {
        // The starter bat is owned, whatever the file says; levels stop at 10.
        {"batList", "-1,11,3,-7", &GameData::batList, {1, 10, 3, 0}},
        {"batList", "0,1", &GameData::batList, {1, 1}},
        // Power-ups are locked, available or done.
        {"batEvolutionList", "3,-1,2,1", &GameData::batEvolutionList, {0, 0, 2, 1}},
        {"batEvolutionList2", "9,9", &GameData::batEvolutionList2, {0, 0}},
        // A stage is locked, open or cleared up to difficulty 4; the first stays playable.
        {"stageList",
         "7,7,7,7,7,7,7,7,7,7,7,7",
         &GameData::stageList,
         {0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"stageList", "4,-1,5,0", &GameData::stageList, {4, 9, 9, 0}},
        {"stageRevenge3List", "7,1,-1", &GameData::stageRevenge3List, {9, 1, 9}},
        {"parallelStageList", "8,2,6,9,9,9,9,9,9,9", &GameData::parallelStageList, {0, 2, 9, 9}},
        {"missionList", "99999999999999999999", &GameData::missionList, {0, 0, 0, 0}},
        {"missionList", "12", &GameData::missionList, {1, 2, 0}},
        {"parallelMissionList", "93", &GameData::parallelMissionList, {0, 0}},
        {"highScoreList", "-5,10", &GameData::highScoreList, {0, 10, 0, 0}},
        {"playingNormalAfterMissionStarList",
         "2,1,-1,0",
         &GameData::playingNormalAfterMissionStarList,
         {0, 1, 0, 0}},
        {"playingChallengeAfterMissionStarList",
         "5,1",
         &GameData::playingChallengeAfterMissionStarList,
         {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.saved);
        Prefs::DeleteAll();
        Prefs::SetString(c.key, c.saved);
        Load();
        const auto& list = d().*c.field;
        // Guards the next line, where an iterator moved past the end of a shorter list would be
        // undefined behaviour.
        ASSERT_GE(list.size(), c.repaired.size());
        EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + c.repaired.size()), c.repaired);
    }
    // Stars are 0 or 1: a 7 is no star, and counts none.
    Prefs::DeleteAll();
    // The first group keeps two stars once its 7 reads as 0, and the second has four, which makes
    // the 6 expected below.
    Prefs::SetString("starList", "7101,1111,0000,0000");
    Load();
    EXPECT_EQ(d().starList[0][0], (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(d().starAllNum, 6);
}

TEST_F(SaveRepair, TutorialStepsOutOfRangeCountAsSeenOnceTheFirstMatchIsOver) {
    struct Case {
        int firstPlay, saved, reads;
    };
    // With the first match over, -1 and 7 both read as 3, the end of the tutorial; before it, -1
    // reads as 0, its start. The last row shows that a valid step is kept.
    const Case cases[] = {{1, -1, 3}, {1, 7, 3}, {0, -1, 0}, {1, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstPlay) + ", " + std::to_string(c.saved));
        Prefs::SetInt("firstPlay", c.firstPlay);
        Prefs::SetInt("numShowTutorial", c.saved);
        Prefs::SetInt("numShowTutorialParallel", c.saved);
        Prefs::SetInt("firstPlayParallel", c.firstPlay);
        // There is no Load() here: the expected values follow the keys just set, so these getters
        // don't depend on the record. Each row sets all four keys, so nothing needs clearing
        // between rows.
        EXPECT_EQ(gm->NumShowTutorial(), c.reads);
        EXPECT_EQ(gm->NumShowTutorialParallel(), c.reads);
    }
    // A flag that is neither 0 nor 1 reads as 0, while the map step below falls back to 1.
    Prefs::SetInt("firstPlay", 5);
    EXPECT_EQ(gm->FirstPlay(), 0);
    Prefs::SetInt("numShowTutorialMap", -4);
    EXPECT_EQ(gm->NumShowTutorialMap(), 1);
}

// The counterpart of the repair rows: both ends of a range belong to it, so a comparison off by
// one would report a repair here.
TEST_F(SaveRepair, ValuesAtTheEndsOfTheirRangesStayAsTheyAre) {
    Prefs::SetInt("gymLvTime", 100);
    Prefs::SetInt("staminaRestTime", 0);
    Prefs::SetInt("staminaMax", 1);
    Prefs::SetInt("bgm", 0);
    Prefs::SetInt("isParallel", 1);
    Load();
    EXPECT_EQ(d().gymLvTime, 100);
    EXPECT_EQ(d().staminaRestTime, 0);
    EXPECT_EQ(d().staminaMax, 1);
    EXPECT_EQ(d().bgm, 0);
    EXPECT_EQ(d().isParallel, 1);
    EXPECT_TRUE(repairs.empty());
}

TEST_F(SaveRepair, AGaugeThatIsNotANumberReadsEmpty) {
    // The two values need different checks: -1 is below the range, while infinity passes a lower
    // limit and has to be caught in another way.
    for (float saved : {-1.0f, std::numeric_limits<float>::infinity()}) {
        Prefs::DeleteAll();
        repairs.clear();
        Prefs::SetFloat("playingSp", saved);
        Load();
        EXPECT_EQ(d().playingSp, 0.0f);
        ASSERT_EQ(repairs.size(), 1u);
        EXPECT_EQ(repairs[0].key, "playingSp");
    }
}

// Every saved key goes through the one loader and the one writer its entry describes.
class SavedKeyTable : public SaveRepair {
  protected:
    // Loads before reading, so the result comes from the store and not from what a setter may have
    // left in the record.
    int Reload(int GameData::*field) {
        Load();
        return d().*field;
    }
};

TEST_F(SavedKeyTable, NoKeyOrFieldIsSavedTwice) {
    std::set<std::string> keys;
    for (const SavedKey& k : SavedKeys()) {
        // insert() reports false in its second part when the key is already in the set.
        EXPECT_TRUE(keys.insert(k.key).second) << k.key;
        // Compares addresses, so the loop variable must be a reference to the table's own entry.
        // If two entries shared a field, the lookup could return only one of them and the other
        // would fail here.
        EXPECT_EQ(SavedKeyOf(k.field), &k) << k.key << " shares its field";
    }
    EXPECT_EQ(SavedKeyOf(&GameData::starAllNum), nullptr) << "a sum of other keys";
}

// A number reads its default when missing, keeps a value at either end of its range, reads a
// value past an end as its repair says (once, traced), and a set value comes back at the next load.
TEST_F(SavedKeyTable, EachNumberRoundTripsWithItsDefaultRangeAndRepair) {
    for (const SavedKey& k : SavedKeys()) {
        const auto* p = std::get_if<int GameData::*>(&k.field);
        if (!p) continue;
        const auto field = *p;
        SCOPED_TRACE(k.key);
        Prefs::DeleteAll();
        EXPECT_EQ(Reload(field), k.Default());
        // Such a key is written but ignored by the loader: the store holds the default plus 1, and
        // the record still reads the default.
        if (k.repair == game::Repair::kNotRead) {
            gm->SetSaved(field, k.Default() + 1);
            EXPECT_EQ(Prefs::GetInt(k.key, -1), k.Default() + 1);
            EXPECT_EQ(Reload(field), k.Default());
            continue;
        }
        for (int end : {k.lo, k.hi}) {
            gm->SetSaved(field, end);
            EXPECT_EQ(Reload(field), end);
        }
        struct Past {
            // False when the range already reaches the limit of int, because then no int lies
            // beyond that end.
            bool exists;
            // Wider than int because the sum or difference is computed for every row, even one
            // that is skipped; INT_MAX + 1 would overflow an int.
            std::int64_t saved;
            int reads;
        };
        // For a range of 0 to 100 with kNearest, -1 reads 0 and 101 reads 100. With kZeroSaved a
        // value that is too low reads 0, and one that is too high reads the default. The remaining
        // rules give the default at both ends.
        const Past past[] = {
            {k.lo > INT_MIN, std::int64_t{k.lo} - 1,
             k.repair == game::Repair::kNearest     ? k.lo
             : k.repair == game::Repair::kZeroSaved ? 0
                                                    : k.Default()},
            {k.hi < INT_MAX, std::int64_t{k.hi} + 1,
             k.repair == game::Repair::kNearest ? k.hi : k.Default()},
        };
        for (const Past& c : past) {
            if (!c.exists) continue;
            SCOPED_TRACE(c.saved);
            // The earlier loads for this key may have added events, and the count below is for the
            // next load alone.
            repairs.clear();
            // The cast keeps the value, since rows beyond the limits of int were skipped above.
            Prefs::SetInt(k.key, static_cast<int>(c.saved));
            EXPECT_EQ(Reload(field), c.reads);
            ASSERT_EQ(repairs.size(), 1u);
            EXPECT_EQ(repairs[0].key, k.key);
            if (k.repair == game::Repair::kZeroSaved) {
                EXPECT_EQ(Prefs::GetInt(k.key, -1), 0) << "the repair is saved";
            }
        }
    }
}

// Texts and lists come back as they were set, a list entry at the top of its range included.
TEST_F(SavedKeyTable, TextsAndListsRoundTrip) {
    Load();
    for (const SavedKey& k : SavedKeys()) {
        SCOPED_TRACE(k.key);
        if (auto* t = std::get_if<std::string GameData::*>(&k.field)) {
            // An hour ago is a valid date for the keys that hold dates, and it differs from the
            // current time that a failed read would put there.
            const std::string value = sb::Clock::FormatIso(sb::Clock::Now() - 3600);
            gm->SetSaved(*t, value);
            Load();
            // The variant holds a pointer to member and get_if returns a pointer to that, hence
            // the two stars.
            EXPECT_EQ(d().**t, value);
        } else if (auto* l = std::get_if<std::vector<int> GameData::*>(&k.field)) {
            auto value = d().**l;  // the default, already whole
            // back() on an empty list would be undefined, so the test stops here first.
            ASSERT_FALSE(value.empty());
            // For lists with a range for their entries, the last entry moves to the top of it,
            // which must load unchanged. Other lists are saved with their present values.
            value.back() = k.repair == game::Repair::kEntries || k.repair == game::Repair::kScores
                               ? k.hi
                               : value.back();
            gm->SetSaved(*l, value);
            Load();
            EXPECT_EQ(d().**l, value);
        }
    }
}

}  // namespace
}  // namespace game::test
