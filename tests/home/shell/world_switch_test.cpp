/*
 * Plays the home screen through two flows: the press on the gate panel, which moves between the
 * normal and the parallel map, and the stamina bubble, which offers an advertisement. Saved values
 * go into Prefs first and Arrive then opens the home, so a test has to write its keys before that
 * call. From there a test presses, lets frames pass, and checks active objects, music, stamina and
 * handler counts. The advertisement service is global state, so it is reset both before and after
 * a test.
 */
#include <string>

#include "home/screens/stage_detail_parallel.h"
#include "home/shell/first_parallel_animation.h"
#include "home/shell/home_shell_fixture.h"
#include "platform/ads/ads.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/fukidashi_controller.h"
#include "widgets/transition_black_controller.h"

namespace game::test {
namespace {

class WorldSwitchTest : public HomeShellTest {
  protected:
    void SetUp() override {
        HomeShellTest::SetUp();
        sb::Ads::Reset();
        sb::Prefs::SetString("stageList", "4,4,4,4,4,4,4,4,4,4,4,0");
        sb::Prefs::SetInt("lastStage", 12);
        sb::Prefs::SetInt("numShowTutorialMap", 2);
        sb::Prefs::SetInt("isReview", 1);
        sb::Prefs::SetInt("allClear", 1);
    }
    void TearDown() override {
        sb::Ads::Reset();
        HomeShellTest::TearDown();
    }
    void Arrive() {
        OpenHome();
        Frames(40);  // past the black transition of the arrival
        ASSERT_FALSE(hub->isDisable);
    }
    // The press on the gate panel's button, then the frames until the black screen has gone,
    // each with the home gate closed.
    void SwitchWithTheGateClosed() {
        hub->OnParallelGo();
        // The check comes before the step: f = 0 looks at the press itself with no frame run, f =
        // 59 at the state after 59 frames. The loop ends with 60 frames run, and the one after it
        // makes 61, when both must be open.
        for (int f = 0; f < 60; ++f) {
            EXPECT_TRUE(hub->isDisable) << f;
            EXPECT_TRUE(footer->isDisable) << f;
            Frames(1);
        }
        Frames(1);
        EXPECT_FALSE(hub->isDisable);
        EXPECT_FALSE(footer->isDisable);
    }
    // Empty when nothing plays or no clip is set, so a silent source fails the comparison with a
    // track name instead of dereferencing null.
    std::string Music() const {
        auto* s = sm->bgmSource();
        return s->isPlaying() && s->clip() ? s->clip()->name() : "";
    }
};

TEST_F(WorldSwitchTest, EachWaySwitchesBehindTheBlackWithItsMusicAndTheGateClosedUntilItLightens) {
    // The first-entry test leaves this key alone and gets the introduction in place of this plain
    // switch.
    sb::Prefs::SetInt("firstPlayParallel", 1);
    sb::Prefs::SetInt("parallelLastStage", 4);
    Arrive();
    SwitchWithTheGateClosed();
    EXPECT_EQ(g().isParallel, 1);
    EXPECT_TRUE(Active("Canvas/MapUi/MapScrollParallel"));
    EXPECT_TRUE(Active("Canvas/MapFixedViewParallel"));
    EXPECT_FALSE(Active("Canvas/MapFixedView"));
    EXPECT_EQ(Music(), SoundData::BGM_MAP_PARALLEL.sName);
    // And back, from the back node: the selection of the parallel map returns to stage 1.
    gm->SetGameDataLastStageParallel(0);
    hub->SetSelectStageParallel(g());
    SwitchWithTheGateClosed();
    EXPECT_EQ(g().isParallel, 0);
    EXPECT_EQ(g().parallelLastStage, 1);
    // The default of -1 keeps a missing key from passing for a saved stage 1.
    EXPECT_EQ(sb::Prefs::GetInt("parallelLastStage", -1), 1);
    EXPECT_TRUE(Active("Canvas/MapUi/MapScroll"));
    EXPECT_FALSE(Active("Canvas/MapUi/MapScrollParallel"));
    Seconds(1);  // the parallel music fades out first
    EXPECT_EQ(Music(), SoundData::BGM_MAP.sName);
}

TEST_F(WorldSwitchTest, TheFirstEntryShowsOnlyTheIntroductionAndItsEndRunsToTheMatch) {
    Arrive();
    FirstParallelAnimation* intro = home->firstParallelAnimation;
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(Shown(intro));
    const int stamina = g().stamina;
    hub->OnParallelGo();
    Seconds(0.5f);
    EXPECT_TRUE(Shown(intro));
    EXPECT_EQ(g().isParallel, 1);
    EXPECT_TRUE(sm->isFadeOut());
    for (const char* screen : {"Canvas/MapUi", "Canvas/MapFixedView", "Canvas/MapFixedViewParallel",
                               "Bg", "Canvas/WeaponUi", "Canvas/GymUi"})
        EXPECT_FALSE(Active(screen)) << screen;
    EXPECT_FALSE(Shown(hud->headerController));
    EXPECT_FALSE(Shown(hud->footerController));
    EXPECT_FALSE(Shown(hud->transitionBlackController));
    // The run to the match starts when the clip ends, and nothing is paid for it.
    Seconds(3.5f);
    EXPECT_FALSE(Shown(hud->transitionBlackController));
    Seconds(1);
    EXPECT_TRUE(Shown(hud->transitionBlackController));
    EXPECT_EQ(intro->myEvent.Count(), 0);
    EXPECT_EQ(g().stamina, stamina);
}

// A stage that costs 3 with no stamina left: the bubble offers the advertisement.
class StaminaAdTest : public WorldSwitchTest {
  protected:
    void SetUp() override {
        WorldSwitchTest::SetUp();
        // Written after the base SetUp, so these values replace its stageList and lastStage.
        sb::Prefs::SetString("stageList", "4,4,4,4,4,0,9,9,9,9,9,9");
        sb::Prefs::SetString("lastDifficultyList", "1,1,1,1,4,1,1,1,1,1,1");
        sb::Prefs::SetInt("lastStage", 5);
        sb::Prefs::SetInt("stamina", 0);
    }
    // The bubble pointer is fetched again on each call, because a test may open the home several
    // times. The outcome is forced here, before the test can press the button.
    void ArriveWithTheService(sb::AdOutcome outcome) {
        Arrive();
        sb::Ads::Initialize("test", true);
        sb::Ads::ForceOutcome(outcome);
        Frames(sb::Ads::kReadyFrames + 1);
        bubble = detail->fukidashiController;
        ASSERT_NE(bubble, nullptr);
        ASSERT_TRUE(Shown(bubble));
    }
    FukidashiController* bubble = nullptr;
};

TEST_F(StaminaAdTest, TheHomeListensOnlyFromThePressToTheEndAndTheBubbleComesBackAsItShould) {
    struct Case {
        sb::AdOutcome outcome;
        int stamina;
        bool bubbleAtTheEnd;
    };
    // Finished adds 2 to the 0 in store, Skipped and Failed add nothing. After Finished the bubble
    // stays hidden until the header has played the gain, hence false there.
    const Case cases[] = {{sb::AdOutcome::Finished, 2, false},
                          {sb::AdOutcome::Skipped, 0, true},
                          {sb::AdOutcome::Failed, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        sb::Ads::Reset();
        sb::Prefs::SetInt("stamina", 0);
        ArriveWithTheService(c.outcome);
        EXPECT_FALSE(sb::Ads::IsListening(home));
        Press(bubble->buttonAd);
        EXPECT_TRUE(sb::Ads::IsListening(home));
        Seconds(static_cast<float>(sb::Ads::kForcedSeconds) + 0.05f);
        EXPECT_FALSE(sb::Ads::IsListening(home));
        EXPECT_EQ(Shown(bubble), c.bubbleAtTheEnd);
        Seconds(1.1f);  // the header's gain, when there is one
        EXPECT_EQ(g().stamina, c.stamina);
        // 2 of 3: still short, so the bubble is offered again.
        EXPECT_TRUE(Shown(bubble));
        EXPECT_EQ(hud->StaminaGetAnimationEvent.Count(), 0);
    }
}

TEST_F(StaminaAdTest, AnAdvertisementNotReadyShowsTheNoticeAndTheBubbleWorksAgain) {
    ArriveWithTheService(sb::AdOutcome::Unavailable);
    Press(bubble->buttonAd);
    EXPECT_FALSE(sb::Ads::IsListening(home));
    EXPECT_TRUE(Shown(detail->adNotReadyYet));
    int again = 0;
    // Added after the first press, so the count of 1 belongs to the second press alone.
    hub->playAdEvent.Add([&] { ++again; });
    Press(bubble->buttonAd);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(g().stamina, 0);
}

}  // namespace
}  // namespace game::test
