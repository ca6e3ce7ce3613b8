#include <gtest/gtest.h>

#include <ostream>

#include "audio/sound_manager.h"
#include "bat_select_fixture.h"
#include "match_ui/ui_game_window_controller.h"
#include "match_ui/window_no_more_balls.h"
#include "match_ui/window_pause_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/on_off_toggle_controller.h"

namespace game::test {
namespace {

class WindowTest : public MatchUiTest {
  protected:
    void SetUp() override {
        MatchUiTest::SetUp();
        win = Open<UiGameWindowController>("match_ui/window_game");
        ASSERT_NE(win, nullptr);
        pause = win->WindowPause;
        normal = win->WindowNoMoreBallsNormal;
        win->EventOnClosePause.Add([&] { ++closed; });
        win->EventOnHomePause.Add([&] { ++home; });
        win->EventOnCloseNoPlusBall.Add([&] { ++declined; });
        win->EventOnAdPlusBall.Add([&] { ++extended; });
        win->EventOnPlayPlusBall.Add([&] { ++resumed; });
    }
    bool BackdropShows() const { return Shows(win->BlackAlpha); }
    float BackdropAlpha() const {
        return win->BlackAlpha->gameObject()->GetComponent<sb::CanvasGroup>()->alpha();
    }
    float PlayScale() const { return pause->ButtonPlay->gameObject()->transform().localScale.x; }

    UiGameWindowController* win = nullptr;
    WindowPauseController* pause = nullptr;
    WindowNoMoreBalls* normal = nullptr;
    int closed = 0, home = 0, declined = 0, extended = 0, resumed = 0;
};

TEST_F(WindowTest, StartsHiddenAndOpensOnUnscaledTime) {
    EXPECT_FALSE(BackdropShows());
    EXPECT_FALSE(Shows(pause));
    EXPECT_FALSE(Shows(normal));
    sb::Time::SetTimeScale(0);
    win->OpenWindowPause();
    EXPECT_EQ(pause->gameObject()->transform().localScale.x, 0.5f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(pause->gameObject()->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(BackdropAlpha(), 1);
    pause->ButtonClose->onClick.Invoke();
    EXPECT_EQ(closed, 0);  // only when the close animation ends
    Seconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shows(pause));
    EXPECT_FALSE(BackdropShows());
}

TEST_F(WindowTest, HomeOnlyAfterTheFirstMatch) {
    const float playX = pause->ButtonPlay->gameObject()->transform().localPosition.x;
    ASSERT_NE(playX, 0);
    gm->FirstPlay(1);
    win->OpenWindowPause();
    EXPECT_TRUE(Shows(pause->ButtonHome));
    EXPECT_FLOAT_EQ(pause->ButtonPlay->gameObject()->transform().localPosition.x, playX);
    pause->ButtonHome->onClick.Invoke();
    EXPECT_EQ(home, 1);
    Seconds(1);
    EXPECT_TRUE(Shows(pause));  // the scene ends behind the black transition instead
    EXPECT_EQ(closed, 0);
}

TEST_F(WindowTest, FirstMatchHasNoHomeAndPlayStandsInTheMiddle) {
    gm->FirstPlay(0);
    win->OpenWindowPause();
    EXPECT_FALSE(Shows(pause->ButtonHome));
    EXPECT_FLOAT_EQ(pause->ButtonPlay->gameObject()->transform().localPosition.x, 0);
}

TEST_F(WindowTest, PlayLeavesItsButtonShrunkForTheNextPause) {
    win->OpenWindowPause();
    Seconds(0.6f);
    pause->ButtonPlay->onClick.Invoke();
    Seconds(0.6f);
    EXPECT_EQ(closed, 1);
    win->OpenWindowPause();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(PlayScale(), WindowPauseController::kPressedScale);
}

TEST_F(WindowTest, MusicToggleSavesAndMutesAtOnce) {
    auto* sm = sb::World::CreateObject("SoundManager")->AddComponent<SoundManager>();
    Frames(1);
    sb::Time::SetTimeScale(0);
    win->OpenWindowPause();
    ASSERT_TRUE(Shows(pause->ToggleBgm->ToggleOn));
    pause->ToggleBgm->ToggleOn->onClick.Invoke();
    EXPECT_EQ(gm->gameData->bgm, 0);
    EXPECT_EQ(sb::Prefs::GetInt("bgm", 1), 0);
    EXPECT_TRUE(sm->bgmSource()->mute());
    EXPECT_TRUE(Shows(pause->ToggleBgm->ToggleOff));

    pause->ButtonClose->onClick.Invoke();
    Seconds(0.6f);
    win->OpenWindowPause();  // the next pause shows it off
    EXPECT_TRUE(Shows(pause->ToggleBgm->ToggleOff));
    pause->ToggleSe->ToggleOn->onClick.Invoke();
    EXPECT_EQ(sb::Prefs::GetInt("se", 1), 0);
    for (sb::AudioSource* s : sm->seSources()) EXPECT_TRUE(s->mute());
    pause->ToggleBgm->ToggleOff->onClick.Invoke();
    EXPECT_EQ(sb::Prefs::GetInt("bgm", 0), 1);
    EXPECT_FALSE(sm->bgmSource()->mute());
}

TEST_F(WindowTest, PauseReopenedWhileItClosesIsNotLost) {
    win->OpenWindowPause();
    Seconds(0.6f);
    win->CloseWindowPause();
    Seconds(0.2f);
    win->OpenWindowPause();
    Seconds(1);
    EXPECT_TRUE(Shows(pause));
    EXPECT_TRUE(BackdropShows());
    EXPECT_FLOAT_EQ(pause->gameObject()->transform().localScale.x, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(pause->ButtonClose->onClick.Empty());
}

TEST_F(WindowTest, BackdropStaysWhileTheNoMoreBallsWindowRemainsOpen) {
    win->OpenWindowNoMoreBallsNormal();
    Seconds(0.6f);
    win->OpenWindowPause();
    Seconds(0.6f);
    win->CloseWindowPause();
    Seconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shows(pause));
    EXPECT_TRUE(Shows(normal));
    EXPECT_TRUE(BackdropShows());
    EXPECT_FLOAT_EQ(BackdropAlpha(), 1);
    normal->ButtonClose->onClick.Invoke();
    Seconds(1);
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(BackdropShows());
}

struct BallsOutcome {
    const char* name;
    sb::AdOutcome outcome;
    bool extends, notice;
    // The case's name, where the test's output would print its bytes.
    friend void PrintTo(const BallsOutcome& c, std::ostream* os) { *os << c.name; }
};

class NoMoreBallsTest : public WindowTest, public ::testing::WithParamInterface<BallsOutcome> {};

TEST_P(NoMoreBallsTest, ExtendsOnlyWhenTheAdvertisementFinished) {
    const BallsOutcome& c = GetParam();
    EXPECT_TRUE(Shows(normal->TitleBefore));
    EXPECT_FALSE(Shows(normal->TitleAfter));
    EXPECT_FALSE(Shows(normal->ButtonPlay));
    AdsAnswer(c.outcome);
    win->OpenWindowNoMoreBallsNormal();
    Seconds(0.6f);
    normal->ButtonPlusBall->onClick.Invoke();
    EXPECT_EQ(Shows(normal->adNotReadyYet), c.notice);
    AdPlays();
    EXPECT_EQ(extended, c.extends ? 1 : 0);
    EXPECT_EQ(Shows(normal->TitleAfter), c.extends);
    EXPECT_EQ(Shows(normal->PlusBall), c.extends);
    EXPECT_EQ(Shows(normal->ButtonPlay), c.extends);
    EXPECT_EQ(Shows(normal->ButtonPlusBall), !c.extends);
    EXPECT_EQ(normal->ButtonPlusBall->onClick.Empty(), c.extends);  // pressable again
    EXPECT_TRUE(Shows(normal));

    // Close after the extension continues exactly as Play would; before it, it declines.
    normal->ButtonClose->onClick.Invoke();
    Seconds(0.6f);
    EXPECT_EQ(resumed, c.extends ? 1 : 0);
    EXPECT_EQ(declined, c.extends ? 0 : 1);
    EXPECT_FALSE(Shows(normal));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, NoMoreBallsTest,
    ::testing::Values(BallsOutcome{"Finished", sb::AdOutcome::Finished, true, false},
                      BallsOutcome{"Skipped", sb::AdOutcome::Skipped, false, false},
                      BallsOutcome{"Failed", sb::AdOutcome::Failed, false, false},
                      BallsOutcome{"Unavailable", sb::AdOutcome::Unavailable, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ParallelCopyRaisesTheSameRelays) {
    WindowNoMoreBalls* p = win->WindowNoMoreBallsParallel;
    AdsAnswer(sb::AdOutcome::Finished);
    win->OpenWindowNoMoreBallsParallel();
    EXPECT_FALSE(Shows(normal));
    p->ButtonPlusBall->onClick.Invoke();
    AdPlays();
    EXPECT_EQ(extended, 1);
    p->ButtonPlay->onClick.Invoke();
    Seconds(0.6f);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(Shows(p));
}

TEST_F(WindowTest, DeclinedWhileTheAdvertisementShowsPaysNothing) {
    AdsAnswer(sb::AdOutcome::Finished);
    win->OpenWindowNoMoreBallsNormal();
    normal->ButtonPlusBall->onClick.Invoke();
    normal->ButtonClose->onClick.Invoke();
    AdPlays();
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(extended, 0);
}

}  // namespace
}  // namespace game::test
