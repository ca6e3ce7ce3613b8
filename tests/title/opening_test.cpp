/*
 * Drives the title's opening frame by frame in a scene cut down to its opening and transition
 * objects. It checks what the opening types, which animation state runs and when it reports its
 * end. Tests start the subtitled variant, send taps or invoke buttons, then read the components'
 * public fields after a counted number of frames. Those counts stand for time at 60 frames a
 * second. The plain variant needs no start call, because its state already runs once the scene is
 * loaded.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/input/internal/input_feed.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "title/op_animation_controller.h"
#include "title/op_animation_kx_subtitle.h"
#include "title_fixture.h"

namespace game::test {
namespace {

const std::vector<std::string> kSubtitles = {
    "In a not so far future...",
    "Alien spaceships\nsuddenly appeared in the night sky!",
    "What did they want?\nNo one knew!?",
    "Beams appeared\nand descended upon the city.\nThe glow was pleasing.",
    "Until the explosions started!\nRuuuuuunnnnn!",
    "Before an explosion,\nthe sound of a ball flying through\nthe air could be heard...",
    "\n\nIt was clear,\nonly one kind of Vorn could save! ",
};

class OpeningTest : public TitlePartsTest {
  protected:
    // The base loads the scene and runs one frame, so it has to come first. A failed ASSERT here
    // keeps the test body from running, which is why the tests use the three pointers without
    // checking them.
    void SetUp() override {
        TitlePartsTest::SetUp();
        sub = sb::World::FindObjectOfType<OpAnimationKXSubtitle>(true);
        op = sb::World::FindObjectOfType<OpAnimationController>(true);
        ASSERT_TRUE(sub && op);
        anim = op->gameObject()->GetComponent<sb::Animator>();
        ASSERT_TRUE(anim);
        sub->EventOnEndOpKX.Add([this] { ++ended; });
    }
    // The controller is handed over before the opening is shown. No frame runs in here, yet the
    // first chapter's state must be current on return.
    void StartSubtitled() {
        sub->SetOpAnimation(op);
        sub->ShowOpAnimation();
    }
    // Completes the running chapter's line and turns to the next one.
    void TapThrough() {
        // Taps need ten frames between them. With this one on frame F, the second lands on F + 11
        // and the next call starts on F + 22, so none is ignored.
        Tap();
        Frames(10);
        Tap();
        Frames(10);
    }
    std::string Shown() const { return sub->OpSubtitleText->text(); }

    OpAnimationKXSubtitle* sub = nullptr;
    OpAnimationController* op = nullptr;
    sb::Animator* anim = nullptr;
    int ended = 0;
};

TEST_F(OpeningTest, TheChapterTableHoldsTheSubtitlesWordForWord) {
    EXPECT_EQ(sub->textList, kSubtitles);
    // Runs parallel to textList: entry i belongs to chapter i + 1, and an empty entry starts no
    // state.
    EXPECT_EQ(sub->chapterState, (std::vector<std::string>{
                                     "opAnimation_kx_1", "opAnimation_kx_2", "", "opAnimation_kx_3",
                                     "opAnimation_kx_4", "", "opAnimation_kx_5"}));
    EXPECT_EQ(sub->lastState, "opAnimation_kx_6");
    for (const char* s : {"opAnimation", "opAnimation_kx_1", "opAnimation_kx_2", "opAnimation_kx_3",
                          "opAnimation_kx_4", "opAnimation_kx_5", "opAnimation_kx_6"})
        EXPECT_TRUE(anim->HasState(s)) << s;
    // The plain opening is the first state and starts by itself.
    EXPECT_EQ(anim->CurrentState(), "opAnimation");
}

// The line has 25 characters. The first shows at about 1.0 s and the other 24 follow about 0.05 s
// apart: 1.0 + 24 x 0.05 = 2.2 s. The checks after 125 and 137 frames sit on either side of that.
TEST_F(OpeningTest, ChapterOneTypesAfterASecondAndCompletesAtTwoPointTwoSeconds) {
    StartSubtitled();
    EXPECT_EQ(anim->CurrentState(), "opAnimation_kx_1");
    EXPECT_TRUE(sub->LoadingS->gameObject()->activeSelf());
    Frames(57);  // 0.95 s
    EXPECT_EQ(sub->displayTextNum, 0);
    EXPECT_EQ(Shown(), "");
    Frames(5);  // 1.03 s
    EXPECT_EQ(Shown(), "I");
    Frames(63);  // 2.08 s
    EXPECT_FALSE(sub->isEndChapter);
    EXPECT_LT(sub->displayTextNum, 25);
    Frames(12);  // 2.28 s
    EXPECT_TRUE(sub->isEndChapter);
    EXPECT_EQ(sub->displayTextNum, 25);
    EXPECT_EQ(Shown(), kSubtitles[0]);
    EXPECT_TRUE(sub->ButtonNext->gameObject()->activeSelf());
}

TEST_F(OpeningTest, ATapCompletesTheLineAndATapTenFramesLaterAdvances) {
    StartSubtitled();
    Frames(70);
    ASSERT_FALSE(sub->isEndChapter);
    Tap();  // frame F
    EXPECT_TRUE(sub->isEndChapter);
    EXPECT_EQ(Shown(), kSubtitles[0]);
    EXPECT_EQ(sub->chapterNum, 1);

    Frames(4);
    Tap();  // F + 5: too soon
    EXPECT_EQ(sub->chapterNum, 1);
    Frames(3);
    Tap();  // F + 9: still too soon
    EXPECT_EQ(sub->chapterNum, 1);
    Tap();  // F + 10
    EXPECT_EQ(sub->chapterNum, 2);
    EXPECT_FALSE(sub->isEndChapter);
    EXPECT_EQ(Shown(), "A");  // later chapters type their first letter at once
    EXPECT_FALSE(sub->ButtonNext->gameObject()->activeSelf());
    EXPECT_EQ(anim->CurrentState(), "opAnimation_kx_2");
}

// The pointer stays down between the checks, so one press must act repeatedly: frame F completes
// the line, F + 9 changes nothing, F + 10 turns the chapter.
TEST_F(OpeningTest, AHeldPointerActsEveryTenFrames) {
    StartSubtitled();
    Frames(70);
    sb::InputFeed::Press({10, 10});
    Frames(1);
    EXPECT_TRUE(sub->isEndChapter);
    Frames(9);
    EXPECT_EQ(sub->chapterNum, 1);
    Frames(1);
    EXPECT_EQ(sub->chapterNum, 2);
    sb::InputFeed::Release({10, 10});
}

TEST_F(OpeningTest, TheNextButtonTurnsTheChapterOnce) {
    StartSubtitled();
    Tap();
    ASSERT_TRUE(sub->isEndChapter);
    sb::Button* next = sub->ButtonNext;
    Frames(12);  // the button has faded in
    EXPECT_NEAR(next->gameObject()->GetComponent<sb::CanvasGroup>()->alpha(), 1.0f, 1e-4f);
    next->onClick.Invoke();
    EXPECT_EQ(sub->chapterNum, 2);
    next->onClick.Invoke();  // its listeners went with the old chapter
    EXPECT_EQ(sub->chapterNum, 2);
}

TEST_F(OpeningTest, ChaptersWithoutAStateLetThePictureGoOnAndTheLastAnimationEndsTheOpening) {
    StartSubtitled();
    // Chapters 3 and 6 have empty entries in chapterState, so the state of the chapter before is
    // still current there.
    const char* expected[] = {"opAnimation_kx_1", "opAnimation_kx_2", "opAnimation_kx_2",
                              "opAnimation_kx_3", "opAnimation_kx_4", "opAnimation_kx_4",
                              "opAnimation_kx_5"};
    for (int ch = 1; ch <= 7; ++ch) {
        ASSERT_EQ(sub->chapterNum, ch);
        EXPECT_EQ(anim->CurrentState(), expected[ch - 1]) << "chapter " << ch;
        if (ch == 3 || ch == 6) {
            EXPECT_GT(anim->NormalizedTime(), 0) << "restarted in " << ch;
        }
        TapThrough();
    }
    EXPECT_EQ(sub->chapterNum, 8);
    EXPECT_EQ(anim->CurrentState(), "opAnimation_kx_6");
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(sub->ButtonSkip->gameObject()->activeSelf());
    TapThrough();  // ignored during the last animation
    EXPECT_EQ(sub->chapterNum, 8);
    EXPECT_EQ(ended, 0);
    Frames(200);
    EXPECT_EQ(ended, 1);
}

TEST_F(OpeningTest, SkippingTheSubtitledOpeningFreezesItAndEndsItOnce) {
    StartSubtitled();
    Frames(30);
    sub->ShowSkipButton();
    Frames(45);
    sb::Button* skip = sub->ButtonSkip;
    EXPECT_TRUE(skip->gameObject()->activeSelf());
    EXPECT_NEAR(skip->gameObject()->GetComponent<sb::CanvasGroup>()->alpha(), 1.0f, 1e-4f);
    EXPECT_FALSE(sub->LoadingS->gameObject()->activeSelf());
    // The end must be raised inside Invoke, with no frame in between. The second click and the 300
    // frames after it would expose a second end.
    skip->onClick.Invoke();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(anim->enabled());
    skip->onClick.Invoke();
    Frames(300);
    EXPECT_EQ(ended, 1);
}

TEST_F(OpeningTest, SkippingThePlainOpeningEndsItOnceAndLeavesThePictureRunning) {
    sub->NotEnShowLoading();
    EXPECT_TRUE(sub->LoadingS->gameObject()->activeSelf());
    sub->NotEnShowSkipButton();
    Frames(45);
    sub->ButtonSkip->onClick.Invoke();
    sub->ButtonSkip->onClick.Invoke();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(anim->enabled());
    EXPECT_EQ(anim->CurrentState(), "opAnimation");
}

TEST_F(OpeningTest, ThePlainOpeningRaisesItsEndByItself) {
    int raised = 0;
    op->myEvent.Add([&] { ++raised; });
    // Nothing for 21 s, then the end within one more second, so the plain opening lasts between 21
    // and 22 s.
    Frames(60 * 21);
    EXPECT_EQ(raised, 0);
    Frames(60);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace game::test
