/*
 * Plays a rewarded advertisement on the ad_screen view and checks what the player sees and what
 * the listener is told. SetUp builds the view, starts Ads and runs frames until the placement is
 * ready. Each test then calls Show and steps through frames to the end or to a tap.
 */
#include "platform/ui/ad_screen_view.h"

#include "platform/ads/ad_screen.h"
#include "platform/ads/ads.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace {
class Requester : public sb::AdListener {
  public:
    std::vector<sb::AdResult> results;
    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string&) override {}
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string&, sb::AdResult r) override { results.push_back(r); }
};
}  // namespace

class AdScreenViewTest : public UiTest {
  protected:
    sb::GameObject* view = nullptr;
    Requester req;
    void SetUp() override {
        UiTest::SetUp();
        sb::Ads::Reset();
        Scene("[]");
        view = sb::World::Instantiate("ad_screen");
        ASSERT_NE(view, nullptr);
        sb::Ads::Initialize("test", true);
        Frames(sb::Ads::kReadyFrames + 1);
        ASSERT_TRUE(sb::Ads::IsReady("rewardedVideo"));
        sb::Ads::AddListener(&req);
    }
    void TearDown() override {
        // Ads was given the address of req, which is gone once the fixture is destroyed.
        sb::Ads::RemoveListener(&req);
        sb::Ads::Reset();
        UiTest::TearDown();
    }
    bool PanelShown() const { return view->Find("Panel")->activeSelf(); }
    std::string Countdown() const {
        return view->Find("Panel/Countdown")->GetComponent<sb::Text>()->text();
    }
};

TEST_F(AdScreenViewTest, ShowsTheCountdownUntilTheAdvertisementEnds) {
    EXPECT_FALSE(PanelShown());
    sb::Ads::Show("rewardedVideo");
    Frames(3);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Countdown(), "5");
    // Seconds are rounded up: after 123 frames at 60 a second, 2.95 s of 5 are left, shown as 3.
    // The last step reaches frame 308, past the end at 300.
    Frames(60 * 2);
    EXPECT_EQ(Countdown(), "3");
    Frames(60 * 3 + 5);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(req.results, (std::vector<sb::AdResult>{sb::AdResult::Finished}));
}

TEST_F(AdScreenViewTest, TheCloseButtonSkipsIt) {
    sb::Ads::Show("rewardedVideo");
    // Half a second in, far from the end at five seconds, so Skipped can only come from the tap.
    Frames(30);
    ASSERT_TRUE(PanelShown());
    Tap({135, 480 - 62});  // the close button near the bottom
    Frames(3);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(req.results, (std::vector<sb::AdResult>{sb::AdResult::Skipped}));
}
