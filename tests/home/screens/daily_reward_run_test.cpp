#include <algorithm>
#include <string>
#include <vector>

#include "match_ui/bat_select_play_fixture.h"

namespace game::test {
namespace {

using DailyRewardRun = PlayTest;

const std::string kCalendar = "Canvas/WindowDailyReward/";
const std::string kPresent = "Canvas/BlackAlphaSecond/WindowDailyRewardPresent/ButtonClose";

// Day 3: the doubled claim with every advertisement outcome. Only a finished advertisement pays,
// doubled; after a skip or a failure the offer is pressed again and then Claim pays once.
TEST_F(DailyRewardRun, DoubledOnlyWhenTheAdvertisementFinished) {
    struct Case {
        std::string ads;
        bool doubled;
        int presentShown;  // a frame while the present window stands
    };
    for (const Case& c : std::vector<Case>{
             {"finished", true, 180}, {"skipped", false, 320}, {"failed", false, 320}}) {
        SCOPED_TRACE(c.ads);
        const std::string script = "90 click " + kCalendar +
                                   "ButtonAd\n"
                                   "160 try click " +
                                   kCalendar +
                                   "ButtonAd\n"
                                   "260 try click " +
                                   kCalendar +
                                   "ButtonClaim\n"
                                   "261 try click " +
                                   kCalendar +
                                   "ButtonClaim\n"
                                   "on daily_claim +90 click " +
                                   kPresent + "\n";
        ASSERT_EQ(0, Play("fixtures/daily", script, 420, c.ads,
                          {{60, "day3_" + c.ads + ".png"},
                           {c.presentShown, "present_" + c.ads + ".png"},
                           {400, "claimed_" + c.ads + ".png"}}));
        ExpectNoErrors();
        const auto claims = Lines("daily_claim");
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0]["day"], 3);
        EXPECT_EQ(claims[0]["x2"], c.doubled);
        const auto shows = std::ranges::count(Actions("ad"), "show");
        // Finished pays at once; otherwise the offer answered a second press.
        EXPECT_EQ(shows, c.doubled ? 1 : 2);
        EXPECT_EQ(Lines("daily_present_close").size(), 1u);
    }
}

// Day 7: Claim alone, no doubling offer; the bat is received and the calendar is complete.
TEST_F(DailyRewardRun, BatDayClaimsWithoutTheOffer) {
    const std::string script = "30 try click " + kCalendar +
                               "ButtonAd\n"
                               "40 click " +
                               kCalendar +
                               "ButtonClaim\n"
                               "150 click " +
                               kPresent +
                               "\n"
                               "200 click " +
                               kCalendar + "ButtonClose\n";
    ASSERT_EQ(0, Play("fixtures/daily_day7", script, 220, "finished",
                      {{20, "day7.png"}, {120, "day7_present.png"}, {180, "day7_complete.png"}}));
    ExpectNoErrors();
    const auto claims = Lines("daily_claim");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["day"], 7);
    EXPECT_EQ(claims[0]["x2"], false);
    EXPECT_EQ(std::ranges::count(Actions("ad"), "show"), 0);
    EXPECT_EQ(Lines("daily_close").size(), 1u);
}

}  // namespace
}  // namespace game::test
