/*
 * Plays whole runs of the game from saved gym fixtures and judges them by what they write to the
 * store. Each run gets a script of timed actions, a length in frames and, where it matters, a
 * start time and an advertisement outcome; the checks then go through the recorded trace. Script
 * and trace count the same frames, so a write can be tied to the click that caused it. Sweat is
 * also produced on its own while frames pass, so several checks compare neighbouring writes
 * instead of fixed totals.
 */
#include "fixture_run.h"
#include "home/screens/sweat_make_counter.h"
#include "platform/system/clock.h"

namespace game::test {
namespace {

// Serves both as the sweat made per period and as the factor of the bonus, 180 * 37 = 6660, so it
// has to match the Gym level saved in the fixture.
const int kGymLevel = 37;  // of the trained fixture

// The sweat total written after frame `after`, -1 when none was.
int SweatAfter(const std::vector<nlohmann::json>& trace, long long after) {
    int v = -1;
    for (const auto& j : trace)
        if (j["event"] == "pref" && j["key"] == "sweat" && j["frame"].get<long long>() > after) {
            // Stops at the first match: later writes already contain further production and would
            // blur the amount being measured.
            v = j["value"];
            break;
        }
    return v;
}

TEST_F(FixtureRun, FirstVisitExplainsTheGymAndProducesOnlyAfterTheWindowCloses) {
    ASSERT_EQ(Play("fixtures/gym", "130 click Canvas/GymInfoWindow/Window/ButtonClose\n", 460,
                   "2026-12-26T09:00:00", "", {{100, "first.png"}}),
              0);
    ExpectNoErrors();
    const auto isNew = Writes("isGymNew");
    ASSERT_FALSE(isNew.empty());
    EXPECT_EQ(isNew.back(), 1);
    long long introduced = 0;
    for (const auto& j : trace)
        if (j["event"] == "pref" && j["key"] == "isGymNew") introduced = j["frame"];
    // A click scripted for frame 130 shows its write in frame 131.
    EXPECT_EQ(introduced, 131);
    // Nothing before the closing; one sweat every 5 seconds after it.
    std::vector<std::pair<long long, int>> sweat;
    for (const auto& j : trace)
        if (j["event"] == "pref" && j["key"] == "sweat") sweat.emplace_back(j["frame"], j["value"]);
    for (auto [frame, value] : sweat) {
        if (frame < introduced) {
            EXPECT_EQ(value, 10) << frame;
        }
    }
    EXPECT_EQ(sweat.back().second, 11);
    // The first period is shortened by the time since the record was loaded.
    EXPECT_GT(sweat.back().first, introduced);
    // One period is 5 s * 60 = 300 frames. The run ends at 460, before a second period could end
    // at 731 at the latest, which is why the last total is exactly 11.
    EXPECT_LE(sweat.back().first, introduced + 300);
    EXPECT_TRUE(std::filesystem::exists(dir / "first.png"));
}

TEST_F(FixtureRun, GymLevelUpsPaySweatAndCoinsAndStopAtTheTop) {
    const auto gm = Tables();
    // The row index is the level before the step: row 20 prices 20 to 21, and row 99, the last
    // one, prices 99 to 100.
    const SweatMasterData hp = gm->SweatMasterDatas[20], atk = gm->SweatMasterDatas[99];
    ASSERT_EQ(Play("fixtures/gym_trained",
                   "30 click Canvas/GymUi/HpUnit/ButtonLevelUp\n"
                   "120 click Canvas/GymUi/AtkUnit/ButtonLevelUp\n"
                   "220 try click Canvas/GymUi/AtkUnit/ButtonLevelUp\n",
                   260, "2026-12-26T09:00:00", "", {{250, "trained.png"}}),
              0);
    EXPECT_EQ(Writes("gymLvHp").back(), 21);
    EXPECT_EQ(Writes("gymLvAtk").back(), 100);
    const auto coins = Writes("coin");
    // The seed and two payments. Coins are not produced by the gym, so they can be checked by
    // position, unlike sweat.
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(coins[1], 200000 - hp.coin);
    EXPECT_EQ(coins[2], 200000 - hp.coin - atk.coin);
    // Each level-up takes its sweat price from the total of that moment.
    for (auto [frame, price] : {std::pair{30LL, hp.sweat}, {120LL, atk.sweat}}) {
        // Ends up as the last total written up to the click frame; the payment itself lands in a
        // later frame, where SweatAfter finds it.
        int before = -1;
        for (const auto& j : trace)
            if (j["event"] == "pref" && j["key"] == "sweat" && j["frame"].get<long long>() <= frame)
                before = j["value"];
        EXPECT_EQ(SweatAfter(trace, frame), before - price) << frame;
    }
    ExpectNoErrors();
    EXPECT_EQ(Writes("gymLvAtk").size(), 2u);  // the seed and one level-up: the top takes no more
    EXPECT_TRUE(std::filesystem::exists(dir / "trained.png"));
}

// The bonus is due after 30 minutes in the background; only a finished advertisement pays it.
TEST_F(FixtureRun, TheSweatBonusPaysOnlyAfterAFinishedAdvertisement) {
    struct Case {
        const char* ads;
        bool paid;
    };
    const Case cases[] = {
        {"finished", true}, {"skipped", false}, {"failed", false}, {"unavailable", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        // Each case has to start from the fixture, not from the record the previous case saved.
        std::filesystem::remove_all(dir / "data");
        ASSERT_EQ(Play("fixtures/gym_trained",
                       "10 pause\n11 clock +1800\n12 resume\n"
                       "90 click Canvas/GymUi/SweatBonusAd/ButtonAd\n",
                       300, "2026-12-26T09:00:00", c.ads),
                  0);
        int jumps = 0, prev = -1;
        for (const auto& v : Writes("sweat")) {
            // Only a single step of exactly 6660 counts as the bonus. A normal period adds 37, and
            // the half hour away is worth about 360 periods, or 13320, so neither is mistaken for
            // it. The first write has no predecessor and is skipped.
            if (prev >= 0 && v.get<int>() - prev == 180 * kGymLevel) ++jumps;
            prev = v;
        }
        EXPECT_EQ(jumps, c.paid ? 1 : 0);
        const auto rest = Writes("sweatBonusRestTime");
        ASSERT_FALSE(rest.empty());
        // Payment restarts the wait at 1800 s, of which 2 s have run by the last write. Without
        // payment it stays at 0, so the offer stands.
        EXPECT_EQ(rest.back(), c.paid ? 1800 - 2 : 0);
    }
}

// The bonus paid while the player has switched away: the restarted wait is saved with the
// payment, so the gym that comes back offers nothing until it has run out.
TEST_F(FixtureRun, ASweatBonusPaidWhileTheGymIsHiddenIsNotOfferedAgainOnReturn) {
    ASSERT_EQ(Play("fixtures/gym_trained",
                   "10 pause\n11 clock +1800\n12 resume\n"
                   "90 click Canvas/GymUi/SweatBonusAd/ButtonAd\n"
                   "on ad action=finish +5 click Canvas/ButtonLeave\n"
                   "on ad action=finish +120 click Canvas/AwayScreen/ButtonReturn\n"
                   "on ad action=finish +180 try click Canvas/GymUi/SweatBonusAd/ButtonAd\n",
                   500, "2026-12-26T09:00:00", "finished"),
              0);
    ExpectNoErrors();
    int paid = 0, prev = -1;
    for (const auto& v : Writes("sweat")) {
        if (prev >= 0 && v.get<int>() - prev == 180 * kGymLevel) ++paid;
        prev = v;
    }
    EXPECT_EQ(paid, 1);
    int shows = 0;
    for (const auto& j : Events("ad")) shows += j["action"] == "show";
    // A second show would mean that the click after the return had found the bonus on offer again.
    EXPECT_EQ(shows, 1);
    const auto rest = Writes("sweatBonusRestTime");
    ASSERT_FALSE(rest.empty());
    EXPECT_GT(rest.back().get<int>(), 1800 - 10);
}

// Closed for ten minutes: the next opening credits the whole periods from the last stamp.
TEST_F(FixtureRun, SweatMadeWhileTheGameWasClosedIsCreditedOnOpening) {
    ASSERT_EQ(Play("fixtures/gym_trained", "", 120), 0);
    // These values must be taken before the next Play, after which the trace holds the second run.
    const int sweat = Writes("sweat").back();
    const int rest = Writes("sweatRestTime").back();
    double stamp = 0;
    ASSERT_TRUE(sb::Clock::ParseIso(Writes("lastTimeSweatGet").back(), stamp));
    ASSERT_EQ(Play("fixtures/gym_trained", "", 10, "2026-12-26T09:10:00"), 0);
    double now = 0;
    ASSERT_TRUE(sb::Clock::ParseIso("2026-12-26T09:10:00", now));
    const auto expected = SweatMakeCounter::Compute(sweat, kGymLevel, rest,
                                                    static_cast<long long>(now - stamp), false);
    EXPECT_EQ(Writes("sweat").front(), expected.sweat);
    // Compute is the production code itself, so this bound is the independent check: 600 s less
    // the 2 s of the first run still hold 119 whole periods of 5 s.
    EXPECT_GE(expected.sweat - sweat, kGymLevel * 119);
}

TEST_F(FixtureRun, SweatMadeOnAnotherScreenIsCreditedOnReturn) {
    ASSERT_EQ(Play("fixtures/gym_trained",
                   "60 click Canvas/ButtonLeave\n61 clock +600\n"
                   "70 click Canvas/AwayScreen/ButtonReturn\n",
                   80),
              0);
    ExpectNoErrors();
    int before = -1;
    for (const auto& j : trace)
        if (j["event"] == "pref" && j["key"] == "sweat" && j["frame"].get<long long>() <= 60)
            before = j["value"];
    const int credit = SweatAfter(trace, 69) - before;
    EXPECT_GE(credit, kGymLevel * 120);
    // 600 s make 120 periods; the upper bound leaves room for the part periods before leaving and
    // after returning.
    EXPECT_LE(credit, kGymLevel * 122);
}

}  // namespace
}  // namespace game::test
