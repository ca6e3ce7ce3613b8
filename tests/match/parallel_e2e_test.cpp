#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "match/game_rules.h"
#include "match_fixture.h"
#include "state/save_codec.h"

namespace game::test {
namespace {

const char* const kPlay = "120 click ButtonPlayBall\n";
// Every ball that reaches its sweet spot gets a tap: the first of a pitch swings the right bat,
// the second the left.
const char* const kSweetSpot = "on anim object=pBall1 method=TimingBest1 +2 tap 135 300\n";
// On stage 8 the second ball comes after the first: a second tap just after the right bat's
// swing mostly spends the left bat's swing on nothing, so its balls pass and break it.
const char* const kSweetSpot8 = "on anim object=pBall8 method=TimingBest1 +2 tap 135 300\n";
const char* const kRightOnly = "on anim object=pBall8 method=TimingBest1 +3 tap 135 300\n";

class ParallelPlayTest : public MatchRunTest {
  protected:
    void SaveParallel(int stage, int batR, int batL, const std::string& levels,
                      int difficulty = 1) {
        std::string difficulties;
        for (int i = 0; i < 11; ++i) difficulties += (i ? "," : "") + std::to_string(difficulty);
        Save({{"firstPlay", 1},
              {"numShowTutorial", 3},
              {"firstPlayParallel", 1},
              {"numShowTutorialParallel", 3},
              {"isParallel", 1},
              {"parallelLastStage", stage},
              {"parallelLastBatR", batR},
              {"parallelLastBatL", batL},
              {"coin", 1000}},
             {{"batList", levels}, {"parallelLastDifficultyList", difficulties}});
    }
    static std::vector<std::string> Codes(const Trace& t, const std::string& side) {
        std::vector<std::string> codes;
        for (const auto& l : All(t, "judge", {{"side", side}})) codes.push_back(l["code"]);
        return codes;
    }
    // The coins credited at the end, as the rules compute them from what the trace shows.
    void ExpectCoins(const Trace& t, int stage, bool isWin) {
        const nlohmann::json end = All(t, "match_end")[0];
        const int full = All(t, "match_start")[0]["ufoHp"];
        auto hits = All(t, "ufo_damage");
        const int left = hits.empty() ? full : hits.back()["hp"].get<int>();
        const int coins =
            rules::ParallelCoins(All(t, "match_start")[0]["coin"].get<float>(), full - left,
                                 All(t, "match_start")[0]["difficulty"].get<int>(), stage,
                                 end["maxComboNum"], Codes(t, "R"), Codes(t, "L"), isWin, 40);
        EXPECT_EQ(end["coins"], coins);
        const int saved = SavedInt("coin");
        // The result screen may add twice as much again.
        EXPECT_TRUE(saved == 1000 + coins || saved == 1000 + 3 * coins) << saved;
    }
    void ExpectOneEnd(const Trace& t) {
        EXPECT_EQ(All(t, "match_end").size(), 1u) << "a match ends once";
        EXPECT_EQ(All(t, "pref", {{"key", "coin"}}).size() <= 2, true) << "paid once";
    }
    std::vector<int> SavedStageList() {
        return SaveCodec::ParseIntList(SavedString("parallelStageList"), {});
    }
};

TEST_F(ParallelPlayTest, StageOneWonWithSweetSpotTapsOnBothSides) {
    // Bats 10 and 13 at level 10: costs 7 + 4 = 11.
    SaveParallel(1, 10, 13, "1,1,1,1,1,1,1,1,1,10,1,1,10");
    Trace t = Run(3200, std::string(kPlay) + kSweetSpot);
    ExpectOneEnd(t);
    const nlohmann::json end = All(t, "match_end")[0];
    EXPECT_EQ(end["result"], "win");
    // Both sides hit every ball perfectly, one combo over both.
    const auto r = Codes(t, "R"), l = Codes(t, "L");
    ASSERT_FALSE(r.empty());
    ASSERT_FALSE(l.empty());
    for (const auto* codes : {&r, &l})
        for (const auto& c : *codes) EXPECT_TRUE(c == "p" || c == "s") << c;
    EXPECT_EQ(end["maxComboNum"].get<int>(), static_cast<int>(r.size() + l.size()));
    EXPECT_FALSE(All(t, "ufo_damage", {{"side", "R"}}).empty());
    EXPECT_FALSE(All(t, "ufo_damage", {{"side", "L"}}).empty());
    ExpectCoins(t, 1, true);
    // Won quickly, no strike, cheap enough bats: stars 1, 3 and 4 (no combo of 10 needed).
    EXPECT_EQ(end["stars"].get<std::string>().substr(0, 1), "1");
    EXPECT_NE(end["stars"].get<std::string>().find("3,4"), std::string::npos);
    const auto stages = SavedStageList();
    ASSERT_GE(stages.size(), 2u);
    EXPECT_EQ(stages[0], 1);  // cleared at difficulty 1
    EXPECT_EQ(stages[1], 9);  // the map opens the next stage with its animation
    EXPECT_FALSE(SavedString("parallelStarList").empty());
}

// Both perfect on the first pitch: one combo over both sides, and each gauge grows by its own
// bat's critical length, the left hit being the second in a row.
TEST_F(ParallelPlayTest, EachSideFillsItsOwnGaugeWithTheSharedCombo) {
    SaveParallel(1, 1, 4, "1,0,0,1,0,0,0,0,0,0,0,0,0");  // critical lengths 1 and 2
    Trace t = Run(560, std::string(kPlay) + kSweetSpot);
    ASSERT_EQ(Codes(t, "R"), (std::vector<std::string>{"p"}));
    ASSERT_EQ(Codes(t, "L"), (std::vector<std::string>{"p"}));
    const Trace combo = All(t, "combo");
    ASSERT_EQ(combo.size(), 2u);
    EXPECT_EQ(combo[1]["combo"], 2);
    const Trace r = All(t, "gauge", {{"side", "R"}}), l = All(t, "gauge", {{"side", "L"}});
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_FLOAT_EQ(r[0]["sp"].get<float>(), rules::spListP[0]);
    EXPECT_FLOAT_EQ(l[0]["sp"].get<float>(), rules::spListCombo[1]);
}

TEST_F(ParallelPlayTest, StrikesBreakTheRightBatWhileTheLeftPlaysOnAndTheMatchIsLost) {
    SaveParallel(1, 1, 2, "1,1,1,1,1,1,1,1,1,1,1,1,1");
    Trace t = Run(1800, kPlay);
    EXPECT_TRUE(All(t, "match_notice").empty());  // the parallel world is played, not announced
    ExpectOneEnd(t);
    const nlohmann::json end = All(t, "match_end")[0];
    EXPECT_EQ(end["result"], "lose");
    EXPECT_EQ(Codes(t, "R"), (std::vector<std::string>{"t", "b"}));
    // The left ball of the pitch in which the right bat broke is still judged.
    EXPECT_EQ(Codes(t, "L"), (std::vector<std::string>{"t", "t"}));
    EXPECT_GT(FrameOf(t, "judge", {{"side", "L"}, {"ball", 4}}),
              FrameOf(t, "judge", {{"side", "R"}, {"code", "b"}}));
    ExpectCoins(t, 1, false);
    EXPECT_EQ(end["coins"], 0);
    EXPECT_EQ(end["stars"], "");
    const auto stages = SavedStageList();
    EXPECT_TRUE(stages.empty() || stages[0] == 0);
}

TEST_F(ParallelPlayTest, LeftBatBrokenWhileTheRightHitBallFliesEndsOnce) {
    SaveParallel(8, 1, 1, "1,0,0,0,0,0,0,0,0,0,0,0,0");
    Trace t = Run(2800, std::string(kPlay) + kSweetSpot8 + kRightOnly);
    const int broken = FrameOf(t, "judge", {{"side", "L"}, {"code", "b"}});
    ASSERT_GT(broken, 0);
    // The right bat had hit its ball of that pitch just before; that hit ball is taken away.
    const Trace rightHits = All(t, "judge", {{"side", "R"}, {"code", "p"}});
    ASSERT_FALSE(rightHits.empty());
    const int lastRightHit = rightHits.back()["frame"];
    EXPECT_LT(lastRightHit, broken);
    for (const auto& l : All(t, "ufo_damage", {{"side", "R"}}))
        EXPECT_LT(l["frame"].get<int>(), broken) << "a removed hit ball dealt damage";
    ExpectOneEnd(t);
    EXPECT_EQ(All(t, "match_end")[0]["result"], "lose");
    ExpectCoins(t, 8, false);
}

// The left bat breaks on a strike while the right bat's late, good hit is still on its way; the
// hit ball lands in the half second before the broken-bat clip takes it away. Both the impact's
// end of pitch and the clip's end would restart the loop: the match still ends once.
TEST_F(ParallelPlayTest, LeftBatBrokenOnAStrikeWhileTheRightHitBallFliesEndsOnce) {
    // Stage 5 at difficulty 2: bat 1's 1000 hit points last one strike, not two; bat 13 on the
    // right outlasts its good hits.
    SaveParallel(5, 13, 1, "1,0,0,0,0,0,0,0,0,0,0,0,1", 2);
    // Only the right bat swings, late: the press is held until the left ball has passed, so the
    // left ball's sweet spot finds the pointer already down.
    Trace t = Run(1300, std::string(kPlay) +
                            "on anim object=pBall5 method=TimingBest1 +10 press 135 300\n"
                            "on judge side=L +0 release\n");
    EXPECT_TRUE(All(t, "swing", {{"side", "L"}}).empty());
    const int broken = FrameOf(t, "judge", {{"side", "L"}, {"code", "b"}});
    ASSERT_GT(broken, 0);
    EXPECT_EQ(Codes(t, "L"), (std::vector<std::string>{"t", "b"}));
    const Trace landed = All(t, "ufo_damage", {{"side", "R"}});
    ASSERT_FALSE(landed.empty());
    const int impact = landed.back()["frame"];
    ASSERT_GT(impact, broken) << "the script no longer makes the hit ball fly past the strike";
    ASSERT_LT(impact, broken + 30) << "the clip took the hit ball away first";

    ExpectOneEnd(t);
    EXPECT_EQ(All(t, "anim", {{"object", "LoseView"}, {"method", "EndAnimation"}}).size(), 1u);
    EXPECT_TRUE(All(t, "anim", {{"object", "WinView"}}).empty());
    EXPECT_EQ(All(t, "match_result").size(), 1u);
    EXPECT_EQ(All(t, "match_end")[0]["result"], "lose");
    ExpectCoins(t, 5, false);
    // One payment: the match's own, then at most the result's tripling.
    const Trace paid = All(t, "pref", {{"key", "coin"}});
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid[0]["value"], 1000 + All(t, "match_end")[0]["coins"].get<int>());
}

// On the last stage the second pitcher's fast ball can overtake the first one: the right bat then
// takes the second lane, the left bat the first, and a reflected right ball comes down the right
// side's lane and is judged and damages with its own record.
TEST_F(ParallelPlayTest, StageTenLanesSwapAndAReflectedBallKeepsItsSideAndItsDamage) {
    SaveParallel(10, 1, 2, "4,4,0,0,0,0,0,0,0,0,0,0,0");
    // Sweet-spot taps, and one early tap when the lanes swap: a good hit, reflected.
    Trace t = Run(3000, std::string(kPlay) +
                            "on anim object=pBall10 method=TimingBest1 +2 tap 135 300\n"
                            "on lane_swap +1 tap 135 300\n");
    bool swapped = false;
    int swaps = 0;
    nlohmann::json pendingReflect;
    for (const auto& l : t) {
        if (l["event"] == "pitch" && l["ball"].get<int>() % 2 == 1) swapped = false;
        if (l["event"] == "lane_swap") {
            swapped = true;
            ++swaps;
        }
        if (l["event"] == "judge") {
            const int own = (l["side"] == "R") != swapped ? 1 : 2;
            EXPECT_EQ(l["lane"], own) << "frame " << l["frame"];
        }
        if (l["event"] == "reflect") {
            EXPECT_EQ(l["lane"], (l["side"] == "R") != swapped ? 1 : 2) << "frame " << l["frame"];
            pendingReflect = l;
        }
        if (l["event"] == "bat_damage" && pendingReflect.is_object() &&
            l["side"] == pendingReflect["side"]) {
            EXPECT_EQ(l["ball"], pendingReflect["damage"]) << "frame " << l["frame"];
            pendingReflect = nullptr;
        }
    }
    ASSERT_GT(swaps, 0) << "the script no longer meets a swapped pitch";
    const Trace reflects = All(t, "reflect", {{"side", "R"}, {"lane", 2}});
    ASSERT_FALSE(reflects.empty()) << "no reflected ball after a swap";
    ExpectOneEnd(t);
}

// Twenty pitches leave the UFO standing: the window opens once; a finished advertisement buys
// four more pitches, after which the match is lost without a second offer. Declining loses at
// once.
TEST_F(ParallelPlayTest, BallsRunOutAndTheExtraBallsWindowOpensOnce) {
    struct Case {
        const char* what;
        const char* answer;
        int ballCount;
    } cases[] = {
        {"taken",
         "on match_no_more_balls +90 click UiWindow/WindowNoMoreBallsParallel/ButtonPlusBall\n"
         "on match_extra_balls +30 click UiWindow/WindowNoMoreBallsParallel/ButtonPlay\n",
         48},
        {"declined",
         "on match_no_more_balls +90 click UiWindow/WindowNoMoreBallsParallel/ButtonClose\n", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveParallel(1, 1, 2, "1,1,0,0,0,0,0,0,0,0,0,0,0");
        Trace t = Run(c.ballCount == 48 ? 7300 : 6000, std::string(kPlay) + kSweetSpot + c.answer,
                      "finished");
        const Trace window = All(t, "match_no_more_balls");
        ASSERT_EQ(window.size(), 1u);
        EXPECT_EQ(window[0]["ball"], 40);
        const Trace extra = All(t, "match_extra_balls");
        ExpectOneEnd(t);
        const nlohmann::json end = All(t, "match_end")[0];
        EXPECT_EQ(end["result"], "lose");
        EXPECT_EQ(end["ballCount"], c.ballCount);
        const Trace pitches = All(t, "pitch");
        ASSERT_EQ(pitches.size(), static_cast<size_t>(c.ballCount));
        if (c.ballCount == 40) {
            EXPECT_TRUE(extra.empty());
            // Declined: the lose view follows the window, no pitch comes after it.
            EXPECT_LT(pitches.back()["frame"].get<int>(), window[0]["frame"].get<int>());
        } else {
            ASSERT_EQ(extra.size(), 1u);
            EXPECT_EQ(extra[0]["limit"], 48);
            EXPECT_GE(FrameOf(t, "match_extra_balls"), FrameOf(t, "ad", {{"action", "finish"}}));
            // The four pitches after the window throw the list's first eight balls again.
            for (int i = 0; i < 8; ++i) EXPECT_EQ(pitches[40 + i]["clip"], pitches[i]["clip"]);
        }
        ExpectCoins(t, 1, false);
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
    }
}

// On the last stage great and good hits come back: each reflected ball is finished by the side
// that hit it, and coins and stars follow from what the trace shows.
TEST_F(ParallelPlayTest, StageTenReflectedBallsStayWithTheirSide) {
    SaveParallel(10, 1, 2, "1,1,1,1,1,1,1,1,1,1,1,1,1");
    // Taps in the good window: every hit is reflected.
    Trace t =
        Run(3000, std::string(kPlay) + "on anim object=pBall10 method=TimingOK +1 tap 135 300\n");
    ExpectOneEnd(t);
    ASSERT_EQ(All(t, "match_end").size(), 1u);
    const nlohmann::json end = All(t, "match_end")[0];
    const bool isWin = end["result"] == "win";
    EXPECT_FALSE(Codes(t, "R").empty());
    EXPECT_FALSE(Codes(t, "L").empty());
    // After a reflect of side X the next code of the pitch is X's own.
    std::string pending;
    for (const auto& l : t) {
        if (l["event"] == "reflect") pending = l["side"];
        if (l["event"] == "pitch") {
            EXPECT_TRUE(pending.empty()) << "a reflected ball was lost";
        }
        if (l["event"] == "judge" && !pending.empty() && l["side"] == pending) pending.clear();
    }
    ExpectCoins(t, 10, isWin);
    const auto stars = rules::FinalStarsParallel({isWin ? 1 : 0, 0, 0, 0}, end["ballCount"], 1, 2);
    EXPECT_EQ(end["stars"].get<std::string>().find("3") != std::string::npos, stars[2] == 1);
    EXPECT_FALSE(All(t, "reflect").empty());
}

}  // namespace
}  // namespace game::test
