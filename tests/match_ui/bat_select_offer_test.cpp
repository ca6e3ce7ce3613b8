/*
 * Checks the rewarded offers: a press asks the advertising service, and only a finished
 * advertisement pays. The selection screens, the extra-balls window and a bare RewardedOffer share
 * that one service, so much of the work lies in proving that a result reaches the request that
 * asked for it and no other. The order in each test matters: force an outcome, wait until the
 * service is ready, press, then let the advertisement play. Pressing before the wait is how the
 * not-ready path is reached.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bat_select_fixture.h"
#include "match_ui/bat_select_controller.h"
#include "match_ui/bat_select_parallel.h"
#include "match_ui/rewarded_offer.h"
#include "match_ui/ui_game_window_controller.h"
#include "match_ui/window_no_more_balls.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "widgets/ad_not_ready_yet.h"

namespace game::test {
namespace {

const std::vector<int> kLevels = {3, 9, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2};
const std::vector<int> kNone(13, 0);

class OfferTest : public MatchUiTest {
  protected:
    void SetUp() override {
        MatchUiTest::SetUp();
        sel = Open<BatSelectController>("match_ui/bat_select");
        ASSERT_NE(sel, nullptr);
        sel->InitNormalMode(kLevels, kNone, kNone, 1, 0);
        // Both offers write to one list, so a comparison shows who was paid, how often and in what
        // order.
        sel->EventOnAdPlusHp.Add([&] { paid.push_back("hp"); });
        sel->EventOnAdPlusAtk.Add([&] { paid.push_back("atk"); });
    }
    bool NoticeShows() const { return sel->adNotReadyYet->gameObject()->activeSelf(); }

    BatSelectController* sel = nullptr;
    std::vector<std::string> paid;
};

struct Outcome {
    const char* name;
    sb::AdOutcome outcome;
    bool pays, notice;
    // The case's name, where the test's output would print its bytes.
    friend void PrintTo(const Outcome& c, std::ostream* os) { *os << c.name; }
};

// Joins the offer fixture with gtest's parameter interface, so each outcome gets a fresh SetUp
// with the service reset.
class OfferOutcomeTest : public OfferTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(OfferOutcomeTest, PaysOnlyWhenTheAdvertisementFinished) {
    const Outcome& c = GetParam();
    AdsAnswer(c.outcome);
    sel->plus.ButtonPlusHp->onClick.Invoke();
    // Checked before any frame passes: the notice must answer the press itself, and only when no
    // advertisement can be shown.
    EXPECT_EQ(NoticeShows(), c.notice);
    AdPlays();
    EXPECT_EQ(paid, c.pays ? std::vector<std::string>{"hp"} : std::vector<std::string>{});
    EXPECT_EQ(Shows(sel->plus.PlusHp), c.pays);
    EXPECT_EQ(Shows(sel->plus.ButtonPlusHp), !c.pays);
    // An offer that did not pay can be pressed again; one that paid is gone.
    EXPECT_EQ(sel->plus.ButtonPlusHp->onClick.Empty(), c.pays);
    EXPECT_FALSE(sel->plus.ButtonPlusAtk->onClick.Empty());
}

// The last argument turns each case's name into the test's suffix; gtest needs these unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OfferOutcomeTest,
    ::testing::Values(Outcome{"Finished", sb::AdOutcome::Finished, true, false},
                      Outcome{"Skipped", sb::AdOutcome::Skipped, false, false},
                      Outcome{"Failed", sb::AdOutcome::Failed, false, false},
                      Outcome{"Unavailable", sb::AdOutcome::Unavailable, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The early press must leave no request waiting. Otherwise the advertisement started for the
// attack would pay the hit points as well, and `paid` would hold two entries.
TEST_F(OfferTest, HitPointsNotReadyThenAttackReadyPaysTheAttack) {
    sb::Ads::ForceOutcome(sb::AdOutcome::Finished);
    sel->plus.ButtonPlusHp->onClick.Invoke();  // before the service is ready
    EXPECT_TRUE(NoticeShows());
    Frames(sb::Ads::kReadyFrames + 2);
    sel->plus.ButtonPlusAtk->onClick.Invoke();
    // The notice from the first press has to go as soon as an offer succeeds in asking.
    EXPECT_FALSE(NoticeShows());
    AdPlays();
    EXPECT_EQ(paid, std::vector<std::string>{"atk"});
    EXPECT_TRUE(Shows(sel->plus.PlusAtk));
    EXPECT_TRUE(Shows(sel->plus.ButtonPlusHp));
    EXPECT_FALSE(sel->plus.ButtonPlusHp->onClick.Empty());
}

// A skipped advertisement ends its request without payment. Were it left open, the finished one
// for the attack would pay both offers; the last press shows that the skipped offer can still be
// earned by its own advertisement.
TEST_F(OfferTest, AnEarlierSkippedRequestNeverPaysALaterOffer) {
    AdsAnswer(sb::AdOutcome::Skipped);
    sel->plus.ButtonPlusHp->onClick.Invoke();
    AdPlays();
    sb::Ads::ForceOutcome(sb::AdOutcome::Finished);
    sel->plus.ButtonPlusAtk->onClick.Invoke();
    AdPlays();
    EXPECT_EQ(paid, std::vector<std::string>{"atk"});
    sel->plus.ButtonPlusHp->onClick.Invoke();
    AdPlays();
    EXPECT_EQ(paid, (std::vector<std::string>{"atk", "hp"}));
}

// Two listeners on the same service are alive here, the selection and the game window.
TEST_F(OfferTest, EachResultReachesOnlyTheOfferThatAsked) {
    // +HP pressed before the service was ready asked nothing: the extra-balls advertisement
    // that finishes later pays the window alone.
    auto* win = Open<UiGameWindowController>("match_ui/window_game");
    ASSERT_NE(win, nullptr);
    int balls = 0;
    win->EventOnAdPlusBall.Add([&] { ++balls; });
    sb::Ads::ForceOutcome(sb::AdOutcome::Finished);
    sel->plus.ButtonPlusHp->onClick.Invoke();
    EXPECT_TRUE(NoticeShows());
    Frames(sb::Ads::kReadyFrames + 2);
    win->OpenWindowNoMoreBallsNormal();
    win->WindowNoMoreBallsNormal->ButtonPlusBall->onClick.Invoke();
    AdPlays();
    EXPECT_EQ(balls, 1);
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(Shows(sel->plus.ButtonPlusHp));
}

// Feeds results straight into an offer that asked nothing; neither callback may run, not even the
// declining one. After Cancel the advertisement still plays to its end, and its result has to be
// dropped the same way.
TEST_F(OfferTest, AResultWithNoRequestOpenPaysNothing) {
    int finished = 0, declined = 0;
    // Declared after the counters, so it is destroyed before the variables its callbacks refer to.
    RewardedOffer offer;
    offer.onFinished = [&] { ++finished; };
    offer.onDeclined = [&] { ++declined; };
    offer.OnAdFinish("rewardedVideo", AdResult::Finished);
    offer.OnAdError("late");
    EXPECT_EQ(finished + declined, 0);

    AdsAnswer(sb::AdOutcome::Finished);
    ASSERT_TRUE(offer.Request(nullptr));
    EXPECT_FALSE(offer.Request(nullptr));  // one request at a time
    offer.Cancel();
    AdPlays();
    EXPECT_EQ(finished + declined, 0);
}

TEST_F(OfferTest, ParallelOffersWorkAlike) {
    // Puts the single-bat selection from SetUp out of the way before the parallel one opens.
    sel->gameObject()->SetActive(false);
    auto* par = Open<BatSelectParallel>("match_ui/bat_select_parallel");
    ASSERT_NE(par, nullptr);
    par->InitNormalMode(kLevels, kNone, kNone, 1, 2, true);
    int hp = 0, atk = 0;
    par->EventOnAdPlusHp.Add([&] { ++hp; });
    par->EventOnAdPlusAtk.Add([&] { ++atk; });
    AdsAnswer(sb::AdOutcome::Skipped);
    par->plus.ButtonPlusAtk->onClick.Invoke();
    AdPlays();
    EXPECT_EQ(atk, 0);
    // The service is already ready from the earlier wait, so changing the outcome is enough for
    // the second press.
    sb::Ads::ForceOutcome(sb::AdOutcome::Finished);
    par->plus.ButtonPlusAtk->onClick.Invoke();
    AdPlays();
    EXPECT_EQ(atk, 1);
    EXPECT_EQ(hp, 0);
    EXPECT_TRUE(Shows(par->plus.PlusAtk));
    EXPECT_FALSE(Shows(par->plus.ButtonPlusAtk));
}

}  // namespace
}  // namespace game::test
