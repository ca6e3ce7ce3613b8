/*
 * Checks the black transition on the title scene's own objects, and the choice of picture for the
 * UFO runner. The transition tests start a state, let frames pass and count how often the
 * controller raises myEvent; the clip data is checked separately, since each clip has to finish
 * with an EndAnimation event. The picture choice is tested on a controller built without a scene,
 * and a last test confirms that the scene's controller names existing sprites.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/clip.h"
#include "state/game_data.h"
#include "title/run_animation_ufo_controller.h"
#include "title_fixture.h"
#include "widgets/transition_black_controller.h"

namespace game::test {
namespace {

class TransitionTest : public TitlePartsTest {
  protected:
    void SetUp() override {
        TitlePartsTest::SetUp();
        t = sb::World::FindObjectOfType<TransitionBlackController>(true);
        ASSERT_TRUE(t);
        t->myEvent.Add([this] { ++raised; });
    }
    TransitionBlackController* t = nullptr;
    int raised = 0;
};

TEST_F(TransitionTest, EveryStateHasAClipThatEndsWithEndAnimation) {
    const auto* o = FindInDoc(doc["objects"], "Transition");
    ASSERT_TRUE(o);
    const nlohmann::json* states = nullptr;
    // A state is written either as a plain clip name or as an object with a "clip" key, and both
    // forms are accepted below.
    for (const auto& c : (*o)["components"])
        if (c["type"] == "Animator") states = &c["states"];
    ASSERT_TRUE(states);
    for (const char* s : {"out", "in", "idle", "loading", "InInner", "OutInner"}) {
        ASSERT_TRUE(states->contains(s)) << s;
        const auto& st = (*states)[s];
        auto clip =
            sb::clips::Load(st.is_string() ? st.get<std::string>() : st["clip"].get<std::string>());
        ASSERT_TRUE(clip) << s;
        ASSERT_FALSE(clip->events.empty()) << s;
        EXPECT_EQ(clip->events.back().method, "EndAnimation") << s;
        // The event must sit exactly at the clip's length, so that the end is not reported while
        // the fade is still moving.
        EXPECT_FLOAT_EQ(clip->events.back().time, clip->length) << s;
    }
}

TEST_F(TransitionTest, InOnAnInactiveObjectActivatesItAndReportsItsEndOnce) {
    t->gameObject()->SetActive(false);
    t->InTransition();
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_EQ(t->animator->CurrentState(), "in");
    // The clip lasts about 30 frames: no event after 25, one after 35. The 60 frames that follow
    // show that a finished state does not report again.
    Frames(25);
    EXPECT_EQ(raised, 0);
    Frames(10);
    EXPECT_EQ(raised, 1);
    Frames(60);
    EXPECT_EQ(raised, 1);  // it stays black
}

TEST_F(TransitionTest, EachTransitionRestartsItsClip) {
    t->OutTransition();
    Frames(35);
    ASSERT_EQ(raised, 1);
    // The same state is already current and finished, so it has to go back to time 0 to report its
    // end a second time.
    t->OutTransition();
    EXPECT_FLOAT_EQ(t->animator->NormalizedTime(), 0);
    Frames(35);
    EXPECT_EQ(raised, 2);
}

TEST_F(TransitionTest, HideDeactivatesAndInnerStatesKeepTheActivity) {
    t->InTransition();
    t->Hide();
    EXPECT_FALSE(t->gameObject()->activeSelf());
    // The inner transition changes the state but leaves the object inactive, whereas ShowBlack
    // also activates it.
    t->InInnerTransition();
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(t->animator->CurrentState(), "InInner");
    t->ShowBlack();
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_EQ(t->animator->CurrentState(), "loading");
}

TEST(RunAnimationUfo, PicksTheUfoOfTheStageAboutToBePlayed) {
    RunAnimationUfoController c;
    for (int i = 0; i <= 10; ++i) {
        // Each name carries its own index, so the returned string tells which table and which
        // entry were picked.
        c.ufo[i] = "u" + std::to_string(i);
        c.ufoP[i] = "p" + std::to_string(i);
    }
    // The rows fix an order of choice. The parallel flag comes first: entry 0 before the first
    // match, else parallelLastStage held to 1..10, so 42 gives p10 and 0 gives p1. Next, a revenge
    // run gives u0. Otherwise lastStage is held to 1..11, where 11 stands for entry 0, so 99 gives
    // u0 and 0 gives u1.
    struct Case {
        int isParallel, firstPlayParallel, parallelLastStage, isRevenge3, lastStage;
        const char* picture;
    } cases[] = {
        {1, 0, 5, 0, 3, "p0"},  // the parallel world before its first match
        {1, 1, 5, 0, 3, "p5"},   {1, 1, 10, 1, 3, "p10"},  // parallel wins over a revenge flag
        {0, 1, 5, 1, 3, "u0"},                             // any revenge run
        {0, 0, 1, 0, 1, "u1"},   {0, 0, 1, 0, 10, "u10"},
        {0, 0, 1, 0, 11, "u0"},  // the challenge stage
        {0, 0, 1, 0, 0, "u1"},   // out of range: the nearest stage
        {0, 0, 1, 0, 99, "u0"},  {1, 1, 0, 0, 1, "p1"},
        {1, 1, 42, 0, 1, "p10"},
    };
    for (const auto& k : cases) {
        GameData d;
        d.isParallel = k.isParallel;
        d.parallelLastStage = k.parallelLastStage;
        d.isRevenge3 = k.isRevenge3;
        d.lastStage = k.lastStage;
        EXPECT_EQ(c.PictureFor(d, k.firstPlayParallel), k.picture)
            << k.isParallel << k.firstPlayParallel << " " << k.parallelLastStage << " "
            << k.isRevenge3 << " " << k.lastStage;
    }
}

TEST_F(TransitionTest, TheRunnerHasAllTwentyTwoPictures) {
    auto* c = sb::World::FindObjectOfType<RunAnimationUfoController>(true);
    ASSERT_TRUE(c);
    // Entries 0 to 10 in both tables make 2 x 11 = 22 names, and each must resolve to a sprite
    // file.
    for (int i = 0; i <= 10; ++i)
        for (const std::string& a : {c->ufo[i], c->ufoP[i]}) {
            ASSERT_FALSE(a.empty()) << i;
            EXPECT_FALSE(sb::paths::Resolve("sprites/" + a + ".svg").empty()) << a;
        }
}

}  // namespace
}  // namespace game::test
