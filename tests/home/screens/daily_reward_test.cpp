/*
 * Tests the daily reward calendar and the window that presents the reward, each built alone from
 * its fixture. The calendar raises events for a claim, a doubled claim and a close, and the tests
 * count them. Nothing here grants a reward: a test stands in for the grant by calling Show again
 * with the new state, which also lets the buttons answer once more. Advertisements run on the
 * sb::Ads service with a forced outcome, and frames are stepped until the answer arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/screens/daily_reward_unit.h"
#include "home/screens/mission_window_fixture.h"
#include "home/screens/window_daily_reward.h"
#include "home/screens/window_daily_reward_present.h"
#include "platform/ads/ads.h"
#include "platform/ui/canvas_group.h"

namespace game::test {
namespace {

class DailyRewardTest : public HomeWindowTest {
  protected:
    // The advertisement service is reset before the window is built, so readiness or a forced
    // outcome from an earlier test cannot reach this one. A failed ASSERT here keeps the test body
    // from running with a null window.
    void SetUp() override {
        HomeWindowTest::SetUp();
        sb::Ads::Reset();
        Build("home/daily_window");
        w = window->GetComponent<WindowDailyReward>();
        ASSERT_TRUE(w);
        gm->SaveDataLoad();
        w->EventClaim.Add([this] { ++claims; });
        w->EventOnAdx2.Add([this] { ++doubled; });
        w->EventClose.Add([this] { ++closes; });
    }
    void TearDown() override {
        sb::Ads::Reset();
        HomeWindowTest::TearDown();
    }

    // The claimed day is written to the game data before the window draws, so both describe the
    // same calendar.
    void Show(int day, bool got, int claimed) {
        gm->gameData->dayGotDailyReward = claimed;
        w->Show(day, got);
    }
    // Each cell as G (claimed), T (today's) or Y (a later day), by what it shows.
    std::string Cells() const {
        std::string s;
        for (int d = 1; d <= 7; ++d) {
            const std::string c = "Day" + std::to_string(d) + "/";
            // A form counts when all its parts are shown. A cell with FrameGot but no Check is not
            // claimed, and the sum below then reports it.
            const bool got =
                Shown(c + "FrameGot") && Shown(c + "Check") && Shown(c + "ItemFrameAlpha");
            const bool today =
                Shown(c + "FrameToday") && Shown(c + "DayNumToday") && Shown(c + "TodayAnime");
            const bool yet = Shown(c + "FrameYet") && Shown(c + "DayNum");
            // The three flags add up as 0 or 1. A sum of 0 is an incomplete cell, which the letter
            // Y alone would hide; 2 means parts of an older form were left showing.
            EXPECT_EQ(got + today + yet, 1) << "day " << d;
            s += got ? 'G' : today ? 'T' : 'Y';
        }
        return s;
    }
    void ReadyAds() {
        sb::Ads::Initialize("test", true);
        // Steps one frame beyond the service's own delay, so a press that follows finds it ready.
        Frames(sb::Ads::kReadyFrames + 1);
    }
    // Frames until a forced advertisement has answered.
    void AdPlays() { Frames(static_cast<int>(sb::Ads::kForcedSeconds * 60) + 5); }

    WindowDailyReward* w = nullptr;
    int claims = 0, doubled = 0, closes = 0;
};

TEST_F(DailyRewardTest, CalendarForms) {
    struct Case {
        int day;
        bool got;
        int claimed;
        std::string cells;
        bool claim, ad, countdown;
    };
    // With day 3 open and 2 claimed, days 1 and 2 are G, day 3 is T and the rest Y. Once day 3 is
    // claimed no cell is T and the countdown replaces both buttons. Day 7 open offers Claim
    // without the advertisement.
    const std::vector<Case> cases{
        {1, false, 0, "TYYYYYY", true, true, false},
        {3, false, 2, "GGTYYYY", true, true, false},
        {3, true, 3, "GGGYYYY", false, false, true},
        {6, true, 6, "GGGGGGY", false, false, true},
        {7, false, 6, "GGGGGGT", true, false, false},
        {7, true, 7, "GGGGGGG", false, false, false},  // complete: nothing left to wait for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + (c.got ? " claimed" : " open"));
        // Every form is drawn over the one before it, as the countdown redraws it.
        Show(c.day, c.got, c.claimed);
        EXPECT_EQ(Cells(), c.cells);
        EXPECT_EQ(Shown("ButtonClaim"), c.claim);
        EXPECT_EQ(Shown("ButtonAd"), c.ad);
        EXPECT_EQ(Shown("NextRestTime"), c.countdown);
    }
}

TEST_F(DailyRewardTest, BatDayCentresClaim) {
    const float x = Obj("ButtonClaim")->transform().localPosition.x;
    // Makes the later check mean something: the button must start off centre for its move to 0 to
    // be seen.
    ASSERT_NE(x, 0);
    Show(7, false, 6);
    EXPECT_EQ(Obj("ButtonClaim")->transform().localPosition.x, 0);
    Press("ButtonClaim");
    EXPECT_EQ(claims, 1);
}

TEST_F(DailyRewardTest, OneClaimUntilTheCalendarIsDrawnAgain) {
    Show(2, false, 1);
    auto* claim = Obj("ButtonClaim")->GetComponent<sb::Button>();
    Press("ButtonClaim");
    // Invoke runs the listeners directly, so it is the window's own pending state that has to stop
    // the second claim.
    claim->onClick.Invoke();  // a second press before the grant answers
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(w->claimPending());
    // The close button waits for the grant too.
    Obj("ButtonClose")->GetComponent<sb::Button>()->onClick.Invoke();
    EXPECT_EQ(closes, 0);

    // Drawing the claimed day ends the pending state, and Close then answers.
    Show(2, true, 2);
    EXPECT_FALSE(w->claimPending());
    Press("ButtonClose");
    EXPECT_EQ(closes, 1);
    // The next day begins while the window is shown: Claim answers again.
    Show(3, false, 2);
    Press("ButtonClaim");
    EXPECT_EQ(claims, 2);
}

TEST_F(DailyRewardTest, NotReadyShowsTheNoticeAndKeepsEveryButton) {
    Show(1, false, 0);  // the service never initialised: not ready
    Press("ButtonAd");
    auto* notice = Obj("AdNotReadyYet")->GetComponent<sb::CanvasGroup>();
    // Gives the notice time to fade in; the check below asks for more than half opacity, not for
    // the finished fade.
    Frames(20);
    EXPECT_GT(notice->alpha(), 0.5f);
    Press("ButtonAd");
    Press("ButtonClaim");
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(doubled, 0);
}

TEST_F(DailyRewardTest, AdvertisementOutcomes) {
    struct Case {
        sb::AdOutcome outcome;
        int doubled;
        bool offerStands;
    };
    // A finished advertisement raises the doubled event and uses up the offer. After a skip or a
    // failure nothing is paid and the plain claim remains.
    const std::vector<Case> cases{{sb::AdOutcome::Finished, 1, false},
                                  {sb::AdOutcome::Skipped, 0, true},
                                  {sb::AdOutcome::Failed, 0, true}};
    ReadyAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The same window and listeners serve all three cases, so the counters must start again
        // from zero.
        doubled = claims = closes = 0;
        sb::Ads::ForceOutcome(c.outcome);
        Show(4, false, 3);
        Press("ButtonAd");
        // While it plays nothing answers.
        Obj("ButtonClaim")->GetComponent<sb::Button>()->onClick.Invoke();
        Obj("ButtonClose")->GetComponent<sb::Button>()->onClick.Invoke();
        EXPECT_EQ(claims + closes, 0);
        AdPlays();
        EXPECT_EQ(doubled, c.doubled);
        // Claim is tried after each outcome. After Finished it must stay silent, or the day would
        // be paid twice; otherwise it raises one claim.
        Obj("ButtonClaim")->GetComponent<sb::Button>()->onClick.Invoke();
        EXPECT_EQ(claims, c.offerStands ? 1 : 0);
    }
}

// Another offer's advertisement (the stamina bubble, say) must never double a daily reward,
// even with this window still registered after a not-ready answer.
TEST_F(DailyRewardTest, AnotherOffersAdvertisementPaysNothingHere) {
    Show(2, false, 1);
    Press("ButtonAd");  // not ready: the window stays registered
    // Hands the window a finished result although its own press started no advertisement. The
    // placement and result alone must not be enough to pay.
    w->OnAdFinish(GameManager::placementId, AdResult::Finished);
    EXPECT_EQ(doubled, 0);
    // The stray result must not use up the day either: the plain claim still works.
    Press("ButtonClaim");
    EXPECT_EQ(claims, 1);
}

class DailyPresentTest : public HomeWindowTest {
  protected:
    void SetUp() override {
        HomeWindowTest::SetUp();
        Build("home/daily_present");
        p = window->GetComponent<WindowDailyRewardPresent>();
        ASSERT_TRUE(p);
        p->EventClose.Add([this] { ++closes; });
    }
    // Collects every reward picture on show, so comparing the whole list also catches one left
    // over from the previous day. The x2 name is looked up for days 1 to 6 only.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> out;
        for (int d = 1; d <= 7; ++d) {
            const std::string n = "Day" + std::to_string(d) + "Reward";
            if (Shown(n)) out.push_back(n);
            if (d < 7 && Shown(n + "x2")) out.push_back(n + "x2");
        }
        return out;
    }
    WindowDailyRewardPresent* p = nullptr;
    int closes = 0;
};

TEST_F(DailyPresentTest, ShowsTheDaysReward) {
    struct Case {
        int day;
        bool x2;
        std::vector<std::string> pictures;
        bool badge;
        int digit;
    };
    // The badge follows the x2 flag even on day 7, where the picture stays the single one. Day 12
    // is drawn as day 7, in both picture and digit.
    const std::vector<Case> cases{
        {4, true, {"Day4Rewardx2"}, true, 4},
        {7, false, {"Day7Reward"}, false, 7},
        {1, false, {"Day1Reward"}, false, 1},
        {7, true, {"Day7Reward"}, true, 7},     // the bat has no doubled picture
        {12, false, {"Day7Reward"}, false, 7},  // a day past the calendar shows its last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + (c.x2 ? " x2" : ""));
        p->Show(c.day, c.x2);
        EXPECT_EQ(Pictures(), c.pictures);
        EXPECT_EQ(Shown("x2"), c.badge);
        EXPECT_EQ(Obj("DayNum")->GetComponent<NumberController>()->shown(), c.digit);
        EXPECT_EQ(LastSe(), SoundData::SE_UI_RESULT_HIGHSCORE.sName);
    }
}

TEST_F(DailyPresentTest, OneClosePerPressAfterManyOpenings) {
    // Two openings and two presses must give one close: a listener added again by the second Show,
    // or a second press that still answers, would raise the count.
    p->Show(1, false);
    p->Show(2, true);
    Press("ButtonClose");
    Press("ButtonClose");
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace game::test
