#include <algorithm>
#include <string>
#include <vector>

#include "match/game_rules.h"
#include "match_fixture.h"
#include "state/save_codec.h"

namespace game::test {
namespace {

constexpr int kStage1Coin = 10;  // COIN of stage 1 in the shipped enemy table
const char* const kPlay = "120 click ButtonPlayBall\n";
const char* const kSweetSpot = "on anim object=ball1 method=TimingBest1 +2 tap 135 300\n";

class MatchPlayTest : public MatchRunTest {
  protected:
    // Pictures of the match kept after the test, for a person to look at.
    static std::filesystem::path ShotDir() {
        auto d = std::filesystem::temp_directory_path() / "skybat_match_shots";
        std::filesystem::create_directories(d);
        return d;
    }
    static std::vector<std::pair<std::int64_t, std::string>> Shots(
        const std::vector<std::pair<std::int64_t, std::string>>& names) {
        std::vector<std::pair<std::int64_t, std::string>> out;
        for (const auto& [f, n] : names) out.push_back({f, (ShotDir() / n).string()});
        return out;
    }
    static void ExpectShots(const std::vector<std::pair<std::int64_t, std::string>>& shots) {
        for (const auto& [f, path] : shots) {
            ASSERT_TRUE(std::filesystem::exists(path)) << path;
            EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
        }
    }
    static std::vector<std::string> Codes(const Trace& t) {
        std::vector<std::string> codes;
        for (const auto& l : All(t, "judge")) codes.push_back(l["code"]);
        return codes;
    }

    // The first value the trace wrote for a saved key after `frame`.
    static nlohmann::json PrefAfter(const Trace& t, const std::string& key, int frame) {
        for (const auto& l : All(t, "pref", {{"key", key}}))
            if (l["frame"].get<int>() >= frame) return l["value"];
        return nullptr;
    }
    // Stage 1's entry of the saved stage list (0 open, 1 to 4 cleared at that difficulty).
    int SavedStageOne() {
        auto list = SaveCodec::ParseIntList(SavedString("stageList"), {});
        return list.empty() ? 0 : list[0];  // never written: still open
    }
    // Stars of stage 1 at difficulty 1 as saved.
    std::vector<int> SavedStars() {
        int ones = 0;
        if (SavedString("starList").empty()) return {0, 0, 0, 0};  // never written
        auto tree = SaveCodec::ParseStarTree(SavedString("starList"), 4,
                                             {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2}, ones);
        return tree[0][0];
    }
    // Every counted ball left exactly one code, and the result saw the same list.
    void ExpectOneCodePerBall(const Trace& t) {
        const Trace end = All(t, "match_end");
        ASSERT_EQ(end.size(), 1u) << "a match ends once";
        const int balls = end[0]["ballCount"];
        auto pitches = All(t, "pitch");
        ASSERT_EQ(static_cast<int>(pitches.size()), balls);
        auto judges = All(t, "judge");
        ASSERT_EQ(static_cast<int>(judges.size()), balls);
        for (int i = 0; i < balls; ++i) EXPECT_EQ(judges[i]["ball"], i + 1);
        for (const auto& code : Codes(t)) EXPECT_NE(code, "n");
        // One view, one analytics event and one payment.
        EXPECT_EQ(All(t, "analytics", {{"name", "Stage_Win"}}).size() +
                      All(t, "analytics", {{"name", "Stage_Lose"}}).size(),
                  1u);
        EXPECT_EQ(All(t, "pref", {{"key", "lastPlayMode"}, {"value", 0}}).size(), 1u);
    }
    // The coins credited at the end, as the rules compute them from what the trace shows.
    void ExpectCoins(const Trace& t, int startCoins, bool isWin, int limit) {
        const nlohmann::json end = All(t, "match_end")[0];
        const int full = All(t, "match_start")[0]["ufoHp"];
        auto hits = All(t, "ufo_damage");
        const int left = hits.empty() ? full : hits.back()["hp"].get<int>();
        const int coins = rules::MatchCoins(kStage1Coin, full - left, 1, false, end["maxComboNum"],
                                            Codes(t), isWin, limit);
        EXPECT_EQ(end["coins"], coins);
        EXPECT_EQ(PrefAfter(t, "coin", FrameOf(t, "match_end") - 1), startCoins + coins);
        // The result screen later adds twice as much again.
        const int saved = SavedInt("coin");
        EXPECT_TRUE(saved == startCoins + coins || saved == startCoins + 3 * coins) << saved;
    }
};

TEST_F(MatchPlayTest, StageOneWonWithTapsOnTheSweetSpot) {
    Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"coin", 1000}});
    auto shots = Shots({{440, "pitch.png"}, {495, "hit.png"}, {2760, "win.png"}});
    Trace t = Run(3000, std::string(kPlay) + kSweetSpot, "", shots);
    ExpectOneCodePerBall(t);
    const nlohmann::json end = All(t, "match_end")[0];
    EXPECT_EQ(end["result"], "win");
    ExpectShots(shots);

    // Eight perfects fill the gauge of a critical length 1 bat; the ninth is special.
    std::vector<std::string> codes = Codes(t);
    ASSERT_EQ(codes.size(), 9u);
    EXPECT_EQ(std::count(codes.begin(), codes.end() - 1, "p"), 8);
    EXPECT_EQ(codes.back(), "s");
    EXPECT_EQ(All(t, "ufo_damage").back()["damage"], 36);  // 3 x 12
    EXPECT_EQ(end["maxComboNum"], 9);

    ExpectCoins(t, 1000, true, 20);
    // Won on pitch 9 without a strike and with a combo: all four stars, and the stage cleared.
    EXPECT_EQ(end["stars"], "1,2,3,4");
    EXPECT_EQ(SavedStars(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(SavedStageOne(), 1);
}

TEST_F(MatchPlayTest, MatchLostByStrikesOnly) {
    Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"coin", 500}});
    auto shots = Shots({{522, "strike.png"}, {2930, "lose.png"}});
    Trace t = Run(3000, kPlay, "", shots);
    ExpectOneCodePerBall(t);
    const nlohmann::json end = All(t, "match_end")[0];
    EXPECT_EQ(end["result"], "lose");
    ExpectShots(shots);
    std::vector<std::string> codes = Codes(t);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end() - 1, [](auto& c) { return c == "t"; }));
    EXPECT_EQ(codes.back(), "b");  // the ball that broke the bat
    // Every strike, the breaking one too, played its own explosion to the end.
    EXPECT_EQ(All(t, "anim", {{"object", "StrikeExplosion"}, {"method", "EndAnimation"}}).size(),
              codes.size());
    EXPECT_EQ(All(t, "bat_damage").back()["hp"], 0);
    EXPECT_EQ(FrameOf(t, "match_no_more_balls"), -1);

    ExpectCoins(t, 500, false, 20);
    EXPECT_EQ(end["coins"], 0);
    EXPECT_EQ(end["stars"], "");
    EXPECT_EQ(SavedStars(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(SavedStageOne(), 0);
    EXPECT_GE(FrameOf(t, "analytics", {{"name", "Stage_Lose"}}), 0);
}

// Bat 13 outlasts twenty strikes; the finished advertisement buys five more balls, and the
// twenty-fifth ends the match without a second offer.
TEST_F(MatchPlayTest, RunsOutOfBallsAndTakesTheExtraBalls) {
    Save({{"firstPlay", 1}, {"numShowTutorial", 3}, {"coin", 0}, {"lastBat", 13}},
         {{"batList", "1,0,0,0,0,0,0,0,0,0,1,1,1"}});
    Trace t =
        Run(7200,
            std::string(kPlay) +
                "on match_no_more_balls +90 click ButtonPlusBall\n"
                "on match_extra_balls +30 click UiWindow/WindowNoMoreBallsNormal/ButtonPlay\n",
            "finished");
    ExpectOneCodePerBall(t);
    ASSERT_EQ(All(t, "match_no_more_balls").size(), 1u);
    EXPECT_EQ(All(t, "match_no_more_balls")[0]["ball"], 20);
    auto extra = All(t, "match_extra_balls");
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0]["limit"], 25);
    EXPECT_GE(FrameOf(t, "match_extra_balls"), FrameOf(t, "ad", {{"action", "finish"}}));

    const nlohmann::json end = All(t, "match_end")[0];
    EXPECT_EQ(end["result"], "lose");
    EXPECT_EQ(end["ballCount"], 25);
    // Pitch 21 throws the first ball of the list again.
    auto pitches = All(t, "pitch");
    ASSERT_EQ(pitches.size(), 25u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pitches[20 + i]["clip"], pitches[i]["clip"]);
    ExpectCoins(t, 0, false, 25);
}

// The same options, save and script give the same trace, byte for byte.
TEST_F(MatchPlayTest, SameScriptSameTrace) {
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string script = std::string(kPlay) + kSweetSpot;
    std::string traces[2];
    for (int run = 0; run < 2; ++run) {
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        Save({{"firstPlay", 1}, {"numShowTutorial", 3}});
        Run(1500, script, "", {}, "trace" + std::to_string(run) + ".jsonl");
        traces[run] = bytes(dir / ("trace" + std::to_string(run) + ".jsonl"));
    }
    EXPECT_FALSE(traces[0].empty());
    EXPECT_NE(traces[0].find("\"event\":\"judge\""), std::string::npos);
    EXPECT_EQ(traces[0], traces[1]);
}

}  // namespace
}  // namespace game::test
