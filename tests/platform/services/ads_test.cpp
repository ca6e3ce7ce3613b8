/*
 * Drives the advertisement service frame by frame and checks which answers reach which listener. A
 * Recorder turns callbacks into strings, so that a test can compare a whole sequence at once. The
 * service is static state, so the fixture resets it before and after each test; Ready then brings
 * it to the point where a show can start, and Offer makes a recorder the requester of one. Sixty
 * frames count as one second.
 */
#include "platform/ads/ads.h"

#include <memory>

#include "platform/ads/ad_screen.h"
#include "services_fixture.h"

using namespace sb;

namespace {
class Recorder : public AdListener {
  public:
    // Answers in order of arrival, for example "start:rewardedVideo", then
    // "finish:rewardedVideo:Skipped". An error is kept without its message, so no test depends on
    // the wording.
    std::vector<std::string> got;
    void OnAdReady(const std::string& p) override { got.push_back("ready:" + p); }
    void OnAdError(const std::string&) override { got.push_back("error"); }
    void OnAdStart(const std::string& p) override { got.push_back("start:" + p); }
    void OnAdFinish(const std::string& p, AdResult r) override {
        got.push_back("finish:" + p + ":" + Ads::ResultName(r));
    }
    // Answers that end a show.
    int Ends() const {
        int n = 0;
        // The condition adds 1 or 0: "ready" and "start" entries count nothing, a "finish" or an
        // "error" counts one.
        for (auto& g : got) n += g.starts_with("finish") || g == "error";
        return n;
    }
};
const std::string kRewarded = "rewardedVideo";
}  // namespace

class AdsTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Ads::Reset();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the service is reset while the base fixture still stands.
        Ads::Reset();
        ServicesTest::TearDown();
    }
    // Initialised and ready.
    void Ready() {
        Ads::Initialize("0000000", true);
        Frames(Ads::kReadyFrames);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Ads::IsReady(kRewarded));
    }
    // The offer's pattern: remove, add, show.
    static void Offer(Recorder& r) {
        // Removing first lets one recorder be offered again and again without being listed twice.
        // Show is not told who asks, and the tests expect the answer at the listener added last,
        // so the adding has to come directly before it.
        Ads::RemoveListener(&r);
        Ads::AddListener(&r);
        Ads::Show(kRewarded);
    }
};

TEST_F(AdsTest, ReadyOneSecondAfterInitialisationAndNotBefore) {
    Recorder r;
    Ads::AddListener(&r);
    EXPECT_TRUE(Ads::IsSupported());
    EXPECT_FALSE(Ads::IsInitialized());
    EXPECT_FALSE(Ads::IsReady(kRewarded));
    // Two seconds without initialisation bring nothing: the wait is counted from Initialize.
    Frames(120);
    EXPECT_FALSE(Ads::IsReady(kRewarded));
    Ads::Initialize("0000000", true);
    EXPECT_TRUE(Ads::IsInitialized());
    // Stopping one frame short and then running one more pins readiness to the exact frame.
    Frames(Ads::kReadyFrames - 1);
    EXPECT_FALSE(Ads::IsReady(kRewarded));
    Frames(1);
    EXPECT_TRUE(Ads::IsReady(kRewarded));
    EXPECT_EQ(r.got, std::vector<std::string>{"ready:" + kRewarded});
    // A second initialisation changes nothing.
    Ads::Initialize("0000000", true);
    EXPECT_TRUE(Ads::IsReady(kRewarded));
}

TEST_F(AdsTest, ForcedOutcomesEndEveryShowOnce) {
    struct Case {
        const char* option;
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        {"finished", {"start:" + kRewarded, "finish:" + kRewarded + ":Finished"}},
        {"skipped", {"start:" + kRewarded, "finish:" + kRewarded + ":Skipped"}},
        {"failed", {"finish:" + kRewarded + ":Failed"}},
        {"unavailable", {"error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Ads::Reset();
        AdOutcome o;
        ASSERT_TRUE(Ads::ParseOutcome(c.option, o));
        Ads::ForceOutcome(o);
        Ads::Initialize("0000000", true);
        // Three times the normal wait, so that the unavailable case has had ample time to become
        // ready and still has not.
        Frames(Ads::kReadyFrames * 3);
        EXPECT_EQ(Ads::IsReady(kRewarded), o != AdOutcome::Unavailable);
        // Registered after the ready event has passed, which is why no expected list holds a
        // "ready".
        Recorder r;
        Offer(r);
        Frames(static_cast<int>(Ads::kForcedSeconds * 60) + 2);
        EXPECT_EQ(r.got, c.expect);
        // Ten more seconds would bring out a second ending.
        Frames(600);
        EXPECT_EQ(r.Ends(), 1);
        // The recorder dies with this pass of the loop, so it is unregistered first.
        Ads::RemoveListener(&r);
    }
    AdOutcome o;
    EXPECT_FALSE(Ads::ParseOutcome("Finished!", o));
}

TEST_F(AdsTest, TheShownAdvertisementFinishesAfterItsCountdownOrSkipsWhenClosed) {
    Ready();
    Recorder r;
    Offer(r);
    Frames(1);
    ASSERT_NE(Ads::ActiveScreen(), nullptr);
    EXPECT_EQ(Ads::ActiveScreen()->SecondsLeft(), 5);
    EXPECT_EQ(r.got, std::vector<std::string>{"start:" + kRewarded});
    // With N = kSeconds * 60, this makes N - 1 frames since the offer and nothing has ended; the
    // three that follow reach N + 2, past the end.
    Frames(static_cast<int>(AdScreen::kSeconds * 60) - 2);
    EXPECT_EQ(r.Ends(), 0);
    Frames(3);
    EXPECT_EQ(r.got.back(), "finish:" + kRewarded + ":Finished");
    EXPECT_EQ(Ads::ActiveScreen(), nullptr);

    // Closed early: skipped, no reward.
    Offer(r);
    Frames(60);
    // A whole second has passed, so the countdown shows 4, where it still showed 5 after a single
    // frame of the first show.
    EXPECT_EQ(Ads::ActiveScreen()->SecondsLeft(), 4);
    Ads::ActiveScreen()->Close();
    Frames(2);
    EXPECT_EQ(r.got.back(), "finish:" + kRewarded + ":Skipped");
    EXPECT_EQ(r.Ends(), 2);

    // The trace spans both shows: initialisation and readiness appear once, and the second show
    // needs no new "ready".
    auto t = Trace("ad");
    std::vector<std::string> actions;
    for (auto& e : t) actions.push_back(e["action"].get<std::string>());
    EXPECT_EQ(actions, (std::vector<std::string>{"initialize", "ready", "show", "start", "finish",
                                                 "show", "start", "finish"}));
    EXPECT_EQ(t.back()["result"], "Skipped");
}

TEST_F(AdsTest, ResultsReachOnlyTheRequester) {
    Ads::ForceOutcome(AdOutcome::Finished);
    Ready();
    Recorder stale, offer;
    // An offer that found no advertisement earlier stays registered...
    Ads::AddListener(&stale);
    // ...and another offer shows one: only the later one is paid.
    Offer(offer);
    Frames(60);
    EXPECT_EQ(offer.got.back(), "finish:" + kRewarded + ":Finished");
    EXPECT_EQ(stale.Ends(), 0);
    // Not even the start of the other offer's show reaches the stale listener.
    EXPECT_TRUE(stale.got.empty());

    // The stale one asks again: now it is the requester.
    Offer(stale);
    Frames(60);
    EXPECT_EQ(stale.Ends(), 1);
    EXPECT_EQ(offer.Ends(), 1);
}

TEST_F(AdsTest, ARequesterThatLeftOrDiedGetsNothingAndNobodyElseDoes) {
    Ads::ForceOutcome(AdOutcome::Finished);
    Ready();
    Recorder other;
    Ads::AddListener(&other);
    {
        Recorder leaving;
        Offer(leaving);
        // The show is already under way when its requester leaves; the 60 frames after that cover
        // its end.
        Frames(2);
        Ads::RemoveListener(&leaving);
        Frames(60);
        EXPECT_EQ(leaving.Ends(), 0);
    }
    auto dying = std::make_unique<Recorder>();
    Offer(*dying);
    dying.reset();  // destroyed while its advertisement plays
    Frames(60);
    // A new listener in the same memory must not inherit the answer either.
    auto next = std::make_unique<Recorder>();
    Ads::AddListener(next.get());
    Frames(60);
    EXPECT_EQ(next->Ends(), 0);
    EXPECT_EQ(other.Ends(), 0);
}

TEST_F(AdsTest, ShowsThatCannotPlayEndInOneErrorToTheirRequester) {
    Recorder early, second, first;
    Offer(early);  // before initialisation
    Frames(1);
    // The refusal comes as a callback within a frame, not as a result of Show.
    EXPECT_EQ(early.got, std::vector<std::string>{"error"});
    Ads::RemoveListener(&early);

    Ready();
    Offer(first);
    Offer(second);  // while the first plays
    Frames(1);
    EXPECT_EQ(second.got, std::vector<std::string>{"error"});
    Ads::RemoveListener(&second);
    // With the frame already run this makes kSeconds * 60 + 2, enough for the first show to finish
    // undisturbed by the refused one.
    Frames(static_cast<int>(AdScreen::kSeconds * 60) + 1);
    EXPECT_EQ(first.got.back(), "finish:" + kRewarded + ":Finished");
    EXPECT_EQ(first.Ends(), 1);
    EXPECT_EQ(early.Ends(), 1);
    EXPECT_EQ(second.Ends(), 1);
}
