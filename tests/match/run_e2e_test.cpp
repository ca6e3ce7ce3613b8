#include <algorithm>
#include <string>
#include <vector>

#include "audio/sound_data.h"
#include "match/game_rules.h"
#include "match_fixture.h"
#include "state/save_codec.h"

namespace game::test {
namespace {

const char* const kSweetSpot = "on anim method=TimingBest1 +2 tap 135 300\n";
// Play at every selection of the run: the first, after a broken bat, before a next stage.
const char* const kPlayEachSelection =
    "on run_start +120 click ButtonPlayBall\n"
    "on run_bat_broken +90 try click ButtonPlayBall\n"
    "on run_next_stage +120 click ButtonPlayBall\n";

class RunPlayTest : public MatchRunTest {
  protected:
    // The run's snapshot keys: its own play mode (2 for the challenge run, none for a revenge
    // run), its star list and bat damage total, never the normal match's keys.
    static void ExpectRunSnapshot(const Trace& t, bool challenge) {
        std::vector<int> modes;
        for (const auto& l : All(t, "pref", {{"key", "lastPlayMode"}})) modes.push_back(l["value"]);
        ASSERT_FALSE(modes.empty());
        EXPECT_EQ(modes.front(), challenge ? 2 : 0);
        EXPECT_EQ(std::count(modes.begin(), modes.end(), 1), 0);
        EXPECT_TRUE(All(t, "pref", {{"key", "playingNormalAfterMissionStarList"}}).empty());
        EXPECT_TRUE(All(t, "pref", {{"key", "playingNormalBatHp"}}).empty());
        EXPECT_FALSE(All(t, "pref", {{"key", "playingChallengeAfterMissionStarList"}}).empty());
        const Trace damage = All(t, "pref", {{"key", "playingChallengeAllBatDamageNum"}});
        ASSERT_FALSE(damage.empty());
        EXPECT_EQ(damage.front()["value"], 0);
        int total = 0;
        for (const auto& l : All(t, "bat_damage")) total += l["damage"].get<int>();
        EXPECT_EQ(damage.back()["value"], total);
    }
    static std::filesystem::path ShotDir() {
        auto d = std::filesystem::temp_directory_path() / "skybat_run_shots";
        std::filesystem::create_directories(d);
        return d;
    }
};

TEST_F(RunPlayTest, RevengeRunWonWithSweetSpotTaps) {
    // Bat 2, the first one a player buys, plays the whole run.
    Save({{"firstPlay", 1},
          {"numShowTutorial", 3},
          {"isRevenge3", 1},
          {"lastStageRevenge3", 1},
          {"lastBat", 2}},
         {{"batList", "1,1,0,0,0,0,0,0,0,0,0,0,0"}});
    const std::string shot = (ShotDir() / "revenge_result.png").string();
    const std::string board = (ShotDir() / "revenge_board.png").string();
    Trace t = Run(
        10600, std::string(kSweetSpot) + kPlayEachSelection + "on run_end +420 click ButtonNext\n",
        "", {{9900, shot}, {10500, board}});
    auto start = All(t, "run_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["stage"], 1);
    EXPECT_EQ(start[0]["lastStage"], 3);
    // Three stages in a row, with a selection between them.
    auto stages = All(t, "run_stage");
    ASSERT_EQ(stages.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stages[i]["stage"], i + 1);
    EXPECT_EQ(All(t, "run_next_stage").size(), 2u);
    // Every pitch names the stage it was thrown in, and the ball count runs on across stages.
    auto pitches = All(t, "pitch");
    ASSERT_FALSE(pitches.empty());
    int lastBall = 0, lastStage = 1;
    for (const auto& p : pitches) {
        EXPECT_EQ(p["ball"].get<int>(), lastBall + 1);
        EXPECT_GE(p["stage"].get<int>(), lastStage);
        lastBall = p["ball"];
        lastStage = p["stage"];
    }
    EXPECT_EQ(lastStage, 3);
    auto end = All(t, "run_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["result"], "win");
    EXPECT_EQ(end[0]["ballCount"], lastBall);
    EXPECT_GT(end[0]["score"].get<int>(), 0);
    EXPECT_EQ(All(t, "match_end").size(), 0u);
    // The saved run list follows the bat's damage: its last write is the bat's last hit points.
    auto damages = All(t, "bat_damage");
    ASSERT_FALSE(damages.empty());
    auto list = SaveCodec::ParseIntList(SavedString("playingChallengeBatHpList"), {});
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[1], damages.back()["hp"].get<int>());
    // Star 1 (cleared) and star 2 (combo of 3) of revenge run 1 at difficulty 1.
    EXPECT_EQ(end[0]["stars"], "1,2");
    ExpectRunSnapshot(t, false);
    ASSERT_TRUE(std::filesystem::exists(shot));
    ASSERT_TRUE(std::filesystem::exists(board));
}

TEST_F(RunPlayTest, ChallengeRunLostWhenEveryBatIsBroken) {
    // Bat 1 and the two bats every player owns, one hit on the first pitch's sweet spot and then
    // no swing: strikes at the hardest difficulty break one bat after the other and the run is
    // lost on its first stage.
    Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"lastStage", 11}},
         {{"lastDifficultyList", "1,1,1,1,1,1,1,1,1,1,4"}, {"highScoreList", "0,0,0,50"}});
    const std::string shot = (ShotDir() / "challenge_lost.png").string();
    Trace t =
        Run(11300, std::string("387 tap 135 300\n") + kPlayEachSelection, "", {{10400, shot}});
    ASSERT_EQ(All(t, "judge", {{"code", "p"}}).size(), 1u);
    auto broken = All(t, "run_bat_broken");
    ASSERT_EQ(broken.size(), 3u);
    const int order[][2] = {{1, 11}, {11, 12}, {12, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(broken[i]["bat"], order[i][0]);
        EXPECT_EQ(broken[i]["next"], order[i][1]);
    }
    auto change = All(t, "run_bat_change");
    ASSERT_EQ(change.size(), 2u);
    EXPECT_EQ(change[0]["bat"], 11);
    EXPECT_EQ(change[1]["bat"], 12);
    auto end = All(t, "run_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["result"], "lose");
    EXPECT_EQ(end[0]["stage"], 1);
    auto list = SaveCodec::ParseIntList(SavedString("playingChallengeBatHpList"), {});
    ASSERT_GE(list.size(), 12u);
    for (int bat : {1, 11, 12}) EXPECT_EQ(list[bat - 1], 0) << bat;
    // The strikes outweigh most of the one hit: a score below the stored best of this difficulty
    // does not beat it and is not written over it.
    EXPECT_LT(end[0]["score"].get<int>(), 50);
    auto best = All(t, "run_high_score");
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0]["new"], false);
    EXPECT_TRUE(All(t, "pref", {{"key", "highScoreList"}}).empty());
    ExpectRunSnapshot(t, true);
    ASSERT_TRUE(std::filesystem::exists(shot));
}

TEST_F(RunPlayTest, IdenticalRunsGiveIdenticalTraces) {
    std::string traces[2];
    for (int run = 0; run < 2; ++run) {
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"isRevenge3", 1}});
        const std::string name = "trace" + std::to_string(run) + ".jsonl";
        Run(2500, std::string(kSweetSpot) + kPlayEachSelection, "", {}, name);
        std::ifstream in(dir / name);
        traces[run].assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_FALSE(traces[0].empty());
    EXPECT_EQ(traces[0], traces[1]);
}

TEST_F(RunPlayTest, ChallengeHighScoreIsKeptOnlyWhenTheRunBeatsIt) {
    // A levelled bat 13 clears the ten stages of difficulty 1 in a few hits each. Each case's
    // stored scores hold a high one at another difficulty, which must not count.
    struct Case {
        const char* stored;
        int best;  // the stored score of difficulty 1
        bool isNew;
        const char* shot;
    } cases[] = {
        {"1000,90000000,0,0", 1000, true, "challenge_best.png"},
        {"90000000,0,0,0", 90000000, false, "challenge_kept.png"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"lastStage", 11}, {"lastBat", 13}},
             {{"lastDifficultyList", "1,1,1,1,1,1,1,1,1,1,1"},
              {"highScoreList", c.stored},
              {"batList", "1,0,0,0,0,0,0,0,0,0,1,1,10"}});
        const std::string shot = (ShotDir() / c.shot).string();
        Trace t =
            Run(10100,
                std::string(kSweetSpot) + kPlayEachSelection + "on run_end +420 click ButtonNext\n",
                "", {{10000, shot}});
        auto end = All(t, "run_end");
        ASSERT_EQ(end.size(), 1u) << c.stored;
        EXPECT_EQ(end[0]["result"], "win");
        EXPECT_EQ(end[0]["stage"], 10);
        const int score = end[0]["score"];
        EXPECT_EQ(score > c.best, c.isNew) << score;
        auto best = All(t, "run_high_score");
        ASSERT_EQ(best.size(), 1u) << c.stored;
        EXPECT_EQ(best[0]["best"], c.best);
        EXPECT_EQ(best[0]["new"], c.isNew);
        const std::string saved = c.isNew ? std::to_string(score) + ",90000000,0,0" : c.stored;
        EXPECT_EQ(SavedString("highScoreList"), saved) << c.stored;
        EXPECT_EQ(All(t, "pref", {{"key", "highScoreList"}}).size(), c.isNew ? 1u : 0u);
        // The board stamps a new best with its sound; a kept best gets neither.
        EXPECT_EQ(All(t, "se", {{"clip", SoundData::SE_UI_RESULT_HIGHSCORE.sName}}).size(),
                  c.isNew ? 1u : 0u);
        // The view's result background is its own clip: the win clip, with its end, plays once.
        EXPECT_EQ(All(t, "anim", {{"object", "WinView"}, {"method", "EndAnimation"}}).size(), 1u);
        ASSERT_TRUE(std::filesystem::exists(shot));
    }
}

TEST_F(RunPlayTest, StartingHitPointsAndAttackFollowTheGymAndTheOffers) {
    // Bat 1 (1000 hit points, attack 10, critical power 1.2) and bat 2 (1400) of a revenge run.
    struct Case {
        int gymHp, gymAtk;
        bool takeHp, takeAtk;
        int bat1Hp, bat2Hp, atk;
    } cases[] = {
        {0, 0, false, false, 1000, 1400, 10},
        {20, 0, false, false, 1100, 1540, 10},  // + floor(10 % of the bat's own)
        {20, 0, true, false, 1200, 1680, 10},   // + ceil(10 %) for the advertisement
        {0, 20, false, true, 1000, 1400, 12},
        {40, 40, true, true, 1300, 1820, 13},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        Save({{"firstPlay", 1},
              {"numShowTutorial", 3},
              {"isRevenge3", 1},
              {"gymLvHp", c.gymHp},
              {"gymLvAtk", c.gymAtk}},
             {{"batList", "1,1,0,0,0,0,0,0,0,0,0,0,0"}});
        std::string script = std::string(kSweetSpot) + "on run_start +220 click ButtonPlayBall\n";
        if (c.takeHp) script += "on run_start +90 click ButtonPlusHp\n";
        if (c.takeAtk) script += "on run_start +150 click ButtonPlusAtk\n";
        Trace t = Run(560, script, "finished");
        const std::string what = std::to_string(c.gymHp) + "/" + std::to_string(c.gymAtk) +
                                 (c.takeHp ? " +hp" : "") + (c.takeAtk ? " +atk" : "");
        EXPECT_EQ(All(t, "ad", {{"action", "finish"}}).size(), c.takeHp + c.takeAtk) << what;
        auto stage = All(t, "run_stage");
        ASSERT_EQ(stage.size(), 1u) << what;
        EXPECT_EQ(stage[0]["batHp"], c.bat1Hp) << what;
        // The run's list as the stage starts holds every owned bat's hit points.
        Trace lists = All(t, "pref", {{"key", "playingChallengeBatHpList"}});
        ASSERT_FALSE(lists.empty());
        auto atStart = lists[0];
        for (const auto& l : lists)
            if (l["frame"] <= stage[0]["frame"]) atStart = l;
        auto list = SaveCodec::ParseIntList(atStart["value"].get<std::string>(), {});
        ASSERT_GE(list.size(), 2u);
        EXPECT_EQ(list[0], c.bat1Hp) << what;
        EXPECT_EQ(list[1], c.bat2Hp) << what;
        auto hits = All(t, "ufo_damage");
        ASSERT_FALSE(hits.empty()) << what;
        EXPECT_EQ(hits[0]["damage"], rules::UfoDamage("p", 1.2f, c.atk, 1)) << what;
    }
}

TEST_F(RunPlayTest, OffersTakenDuringTheRunArePaidOnce) {
    // Taken at one selection of the run, and looked for again at a later one.
    {
        // Hit points before the second stage, with a levelled bat 13 (18330 hit points, attack
        // 188, critical power 2.25): every unbroken bat's remaining and maximum hit points rise
        // by a tenth of its maximum. Attack before the third.
        Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"isRevenge3", 1}, {"lastBat", 13}},
             {{"batList", "1,1,0,0,0,0,0,0,0,0,0,0,10"}});
        Trace t = Run(2600,
                      std::string(kSweetSpot) + kPlayEachSelection +
                          "on run_next_stage stage=2 +60 click ButtonPlusHp\n"
                          "on run_next_stage stage=3 +30 try click ButtonPlusHp\n"
                          "on run_next_stage stage=3 +60 click ButtonPlusAtk\n",
                      "finished");
        ASSERT_EQ(All(t, "run_next_stage").size(), 2u);
        auto paid = All(t, "ad", {{"action", "finish"}});
        ASSERT_EQ(paid.size(), 2u);
        EXPECT_EQ(All(t, "ad", {{"action", "show"}}).size(), 2u);
        auto plus = All(t, "run_plus_hp");
        ASSERT_EQ(plus.size(), 1u);
        EXPECT_EQ(plus[0]["stage"], 2);
        auto stages = All(t, "run_stage");
        ASSERT_EQ(stages.size(), 3u);
        const int full = stages[0]["batHp"];
        int left = full;
        for (const auto& d : All(t, "bat_damage"))
            if (d["frame"] < plus[0]["frame"]) left = d["hp"];
        const int tenth = (full + 9) / 10;
        EXPECT_EQ(stages[1]["batHp"], left + tenth);
        // The unused bat 1 is full and rises too.
        auto list = SaveCodec::ParseIntList(SavedString("playingChallengeBatHpList"), {});
        ASSERT_GE(list.size(), 13u);
        EXPECT_EQ(list[0], 1100);
        // Every hit after the attack offer strikes with a tenth more.
        int combo = 0, before = 0, after = 0;
        for (const auto& l : t) {
            if (l["event"] == "combo") combo = l["combo"];
            if (l["event"] != "ufo_damage") continue;
            const bool plus = l["frame"] > paid[1]["frame"];
            (plus ? after : before) += 1;
            EXPECT_EQ(l["damage"], rules::UfoDamage(l["code"], 2.25f, plus ? 207 : 188, combo))
                << l.dump();
        }
        EXPECT_GT(before, 0);
        EXPECT_GT(after, 0);
    }
    {
        // At the first selection, then a bat breaks on strikes: bat 11 takes over with its
        // hit points raised once, and the change offers nothing more.
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"lastStage", 11}},
             {{"lastDifficultyList", "1,1,1,1,1,1,1,1,1,1,4"}});
        Trace t = Run(4000,
                      "on run_start +90 click ButtonPlusHp\n"
                      "on run_start +160 click ButtonPlayBall\n"
                      "on run_bat_broken +60 try click ButtonPlusHp\n"
                      "on run_bat_broken +90 try click ButtonPlayBall\n",
                      "finished");
        EXPECT_EQ(All(t, "ad", {{"action", "show"}}).size(), 1u);
        EXPECT_TRUE(All(t, "run_plus_hp").empty());
        auto start = All(t, "run_stage");
        ASSERT_EQ(start.size(), 1u);
        EXPECT_EQ(start[0]["batHp"], 1100);
        auto change = All(t, "run_bat_change");
        ASSERT_FALSE(change.empty());
        EXPECT_EQ(change[0]["bat"], 11);
        EXPECT_EQ(change[0]["batHp"], 1430);  // 1300 and a tenth
    }
}

}  // namespace
}  // namespace game::test
