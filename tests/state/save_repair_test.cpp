#include <climits>
#include <string_view>
#include <variant>

#include "platform/core/trace.h"
#include "state_fixture.h"

namespace game::test {
namespace {

using sb::Prefs;

// Saved values a damaged store or a hand-edited file can hold, each read within its meaning.
class SaveRepair : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        sb::trace::SetObserver([this](std::string_view event, std::span<const sb::TraceField> f) {
            if (event != "repair") return;
            Repair r;
            for (const auto& field : f) {
                if (field.key == "key") r.key = std::get<std::string>(field.value);
                if (field.key == "value") r.value = field.value;
                if (field.key == "repair") r.repair = field.value;
            }
            repairs.push_back(r);
        });
    }
    void TearDown() override {
        sb::trace::SetObserver(nullptr);
        StateTest::TearDown();
    }
    struct Repair {
        std::string key;
        sb::TraceValue value, repair;
    };
    std::vector<Repair> repairs;
};

TEST_F(SaveRepair, EachValueOutOfItsRangeIsRepairedOnceAndSaysSo) {
    struct Case {
        const char* key;
        int saved;
        int repaired;
        int GameData::*field;
    };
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
        Prefs::DeleteAll();
        repairs.clear();
        Prefs::SetInt(c.key, c.saved);
        Load();
        EXPECT_EQ(d().*c.field, c.repaired);
        ASSERT_EQ(repairs.size(), 1u);
        EXPECT_EQ(repairs[0].key, c.key);
        EXPECT_EQ(std::get<std::int64_t>(repairs[0].value), c.saved);
        EXPECT_EQ(std::get<std::int64_t>(repairs[0].repair), c.repaired);
    }
}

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

}  // namespace
}  // namespace game::test
