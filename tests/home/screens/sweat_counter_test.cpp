/*
 * Checks the two counters of the gym: one makes sweat in periods of five seconds, the other counts
 * down to a bonus offer. Their arithmetic is tested first as plain functions of the rest time and
 * the seconds gone by. The screen tests then run the virtual clock through showing, leaving and
 * pausing the gym, where Init or the resume credits the time away in one step. All of it depends
 * on the saved stamps and on the gym having been introduced.
 */
#include "home/screens/gym_ui_controller.h"
#include "home/screens/sweat_bonus_counter.h"
#include "home/screens/sweat_make_counter.h"
#include "home_screens_fixture.h"
#include "platform/loop/internal/engine.h"

namespace game::test {
namespace {

// The rest is what remains of the running five-second period, and elapsed is the time away in
// whole seconds, negative when the clock was set back.
struct MakeCase {
    const char* what;
    int sweat, level, rest;
    long long elapsed;
    bool first;
    int sweatAfter, restAfter;
};

TEST(SweatMakeCounterCompute, CreditsWholePeriodsAndTakesTheRemainderOffTheRunningOne) {
    // In the first case 17 s hold three whole periods, 3 x 3 = 9 sweat, and the remainder 2
    // shortens the rest from 4 to 2. In the second, 7 s give one period and a remainder of 2, more
    // than the rest of 1: the running period ends as well, pays another 2 and leaves 1 - 2 + 5 =
    // 4. With the clock set back 7 s nothing is paid and the rest grows by 2.
    const MakeCase cases[] = {
        {"level 3, rest 4, away 17 s", 100, 3, 4, 17, false, 109, 2},
        {"level 2, rest 1, away 7 s: the running period ended too", 100, 2, 1, 7, false, 104, 4},
        {"first start credits no whole periods", 10, 1, 5, 12, true, 10, 3},
        {"first start whose running period ended", 10, 1, 1, 13, true, 11, 3},
        {"no time", 10, 5, 5, 0, false, 10, 5},
        {"clock set back: nothing, a longer period", 10, 1, 3, -7, false, 10, 5},
        {"10 minutes at level 5", 0, 5, 5, 600, false, 600, 5},
        // 100 x (ten years / 5 s) overflows 32 bits; the total stops at the maximum.
        {"ten years at level 100", 0, 100, 5, 315360000, false, 99999999, 5},
        {"last period passes the maximum", 99999990, 37, 2, 3, false, 99999999, 4},
        {"a damaged negative total", -50, 1, 5, 5, false, 1, 5},
    };
    for (const MakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = SweatMakeCounter::Compute(c.sweat, c.level, c.rest, c.elapsed, c.first);
        EXPECT_EQ(r.sweat, c.sweatAfter);
        EXPECT_EQ(r.restTime, c.restAfter);
    }
}

struct BonusCase {
    const char* what;
    int rest;
    double elapsed;
    bool first;
    int restAfter;
};

TEST(SweatBonusCounterRest, CountsDownToTheOfferAndNeverPastAFullWait) {
    // A fraction of a second still counts as one to wait: 100 - 99.6 gives 1, not 0. A clock set
    // back lengthens the wait, 100 + 50 = 150, but not beyond the full 1800.
    const BonusCase cases[] = {
        {"rest 100, away 99.6 s", 100, 99.6, false, 1},
        {"rest 100, away 100 s", 100, 100, false, 0},
        {"offered stays offered", 0, 0, false, 0},
        {"first start waits a full wait", 300, 10, true, 1800},
        {"first start long after the load", 1800, 1800, true, 0},
        {"clock set back far", 100, -90000, false, 1800},
        {"clock set back a little", 100, -50, false, 150},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SweatBonusCounter::RestAfter(c.rest, c.elapsed, c.first), c.restAfter);
    }
}

// The two counters on the gym screen, after the gym was introduced.
class SweatCountersTest : public HomeScreensTest {
  protected:
    void OpenGym(Seed seed) {
        seed.emplace("isGymNew", 1);
        seed.emplace("stageList", "1,1,1,1,0,9,9,9,9,9,9,9");
        Open("home/gym", "GymUi", seed);
        gym = Comp<GymUiController>("GymUi");
        make = Comp<SweatMakeCounter>("GymUi");
        bonus = Comp<SweatBonusCounter>("GymUi");
        make->EventOnGetSweat.Add([this] { ++productions; });
        gym->Init(d());
        // The gym listens again after each Init: count through its own binding.
        make->EventOnGetSweat.Add([this] { ++productions; });
    }
    // Frames; the virtual wall clock moves with them.
    static void Run(float seconds) { Seconds(seconds); }
    // The order mirrors Return: the gym is told to hide while its object is still active, and the
    // object is active again before Init runs.
    void Leave() {
        gym->OnHide();
        gym->gameObject()->SetActive(false);
    }
    void Return() {
        gym->gameObject()->SetActive(true);
        gym->Init(d());
    }
    GymUiController* gym = nullptr;
    SweatMakeCounter* make = nullptr;
    SweatBonusCounter* bonus = nullptr;
    int productions = 0;
};

TEST_F(SweatCountersTest, MakesGymLevelSweatEveryFiveSeconds) {
    OpenGym({{"sweat", 100}, {"gymLvGym", 3}});
    // The two checks stand on either side of the five-second mark: nothing at 4.9 s, one period at
    // 5.1 s. The ten seconds after it hold two more periods, 103 + 6 = 109.
    Run(4.9f);
    EXPECT_EQ(d().sweat, 100);
    Run(0.2f);
    EXPECT_EQ(d().sweat, 103);
    EXPECT_EQ(productions, 1);
    EXPECT_TRUE(Shown("GymUi/SweatGetNum"));
    Run(10);
    EXPECT_EQ(d().sweat, 109);
    EXPECT_EQ(sb::Prefs::GetInt("sweat"), 109);
}

TEST_F(SweatCountersTest, OpeningAgainCreditsTheTimeOnAnotherScreen) {
    OpenGym({{"sweat", 0}, {"gymLvGym", 5}});
    Run(1);
    Leave();
    productions = 0;
    // The clock jumps without frames. Together with the 30 frames below the absence is just over
    // 600 s, 120 periods of 5 sweat, and the odd half second does not finish the running period.
    sb::Clock::Advance(600);
    Frames(30);
    EXPECT_EQ(d().sweat, 0);  // nothing is made while the gym is not shown
    Return();
    EXPECT_EQ(d().sweat, 600);
    EXPECT_EQ(productions, 0);
    EXPECT_FALSE(Shown("GymUi/SweatGetNum"));  // a catch-up shows no popup
}

TEST_F(SweatCountersTest, NothingTicksInTheBackgroundAndResumeCatchesUp) {
    OpenGym({{"sweat", 0}, {"gymLvGym", 2}, {"sweatBonusRestTime", 500}});
    Run(1);
    // Taken just before the pause, so the checks below do not depend on how the first second was
    // rounded.
    const int rest = d().sweatBonusRestTime;
    sb::Engine::SetApplicationPaused(true);
    // The clock goes on during the pause: these 600 frames are 10 s, and the 90 s added later make
    // the 100 s.
    Frames(600);
    EXPECT_EQ(d().sweat, 0);
    EXPECT_EQ(d().sweatBonusRestTime, rest);
    sb::Clock::Advance(90);
    // The catch-up happens inside this call, as the totals are checked with no frame between. The
    // digits on the screen are read one frame later.
    sb::Engine::SetApplicationPaused(false);
    // 100 s away: 20 periods of 2.
    EXPECT_EQ(d().sweat, 40);
    EXPECT_EQ(d().sweatBonusRestTime, rest - 100);
    Frames(1);
    EXPECT_EQ(Digits("GymUi/SweatCurrentNum", {"NumCoin100", "NumCoin10", "NumCoin1"}), "40");
}

TEST_F(SweatCountersTest, TheBonusIsOfferedWhenItsWaitRunsOut) {
    OpenGym({{"sweatBonusRestTime", 3}, {"gymLvGym", 10}});
    EXPECT_FALSE(gym->isEnableBonus);
    Run(3.1f);
    EXPECT_TRUE(bonus->isEnableBonus);
    EXPECT_TRUE(gym->isEnableBonus);
    EXPECT_TRUE(Shown("GymUi/SweatBonusAd"));
    EXPECT_FALSE(Shown("GymUi/NextSweatBonusCount"));
    EXPECT_EQ(sb::Prefs::GetInt("sweatBonusRestTime"), 0);
    // Offered when the game closed: offered again at once on the next opening.
    Leave();
    // The wait is already 0 here, so the time away must not start a new one.
    sb::Clock::Advance(5);
    Return();
    EXPECT_TRUE(Shown("GymUi/SweatBonusAd"));
    EXPECT_FALSE(Shown("GymUi/NextSweatBonusCount"));
}

TEST_F(SweatCountersTest, AnUnreadableStampCountsAsNoTimeAndIsWrittenAfresh) {
    // Neither stamp can be parsed, so both counters take the elapsed time as zero and keep the
    // seeded sweat and rest. They then store a readable stamp, from which the next absence can be
    // measured.
    OpenGym({{"sweat", 50},
             {"lastTimeSweatGet", "yesterday-ish"},
             {"lastTimeSweatBonus", "31/31/31"},
             {"sweatBonusRestTime", 200}});
    EXPECT_EQ(d().sweat, 50);
    EXPECT_EQ(d().sweatBonusRestTime, 200);
    double t = 0;
    EXPECT_TRUE(sb::Clock::ParseIso(d().lastTimeSweatGet, t));
    EXPECT_TRUE(sb::Clock::ParseIso(d().lastTimeSweatBonus, t));
}

// Before the first visit's window closed nothing is produced and no stamp moves.
TEST_F(HomeScreensTest, NothingIsMadeBeforeTheGymIsIntroduced) {
    // Unlike the seed of OpenGym, this one has 0 in the fourth stage entry and no isGymNew, which
    // keeps both counters still.
    Open("home/gym", "GymUi", {{"sweat", 10}, {"stageList", "1,1,1,0,9,9,9,9,9,9,9,9"}});
    auto* gym = Comp<GymUiController>("GymUi");
    gym->Init(d());
    const std::string stamp = d().lastTimeSweatGet;
    // Ten seconds would be two periods of sweat and ten seconds off the bonus wait if the counters
    // ran.
    Frames(600);
    EXPECT_EQ(d().sweat, 10);
    EXPECT_EQ(d().lastTimeSweatGet, stamp);
    EXPECT_EQ(d().sweatBonusRestTime, 1800);
}

}  // namespace
}  // namespace game::test
