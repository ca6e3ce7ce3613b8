// The thrown ball: its windows, the judgement of a swing and the ball's events.
#include <string>
#include <vector>

#include "actors_fixture.h"
#include "match/enemy_ball_controller.h"
#include "match/enemy_ball_manager.h"
#include "platform/anim/animator.h"
#include "state/game_data.h"

namespace game::test {
namespace {

class BallTest : public ActorsTest {
  protected:
    EnemyBallManager* NewManager(int stage = 1, int cl = 1) {
        auto* m = Holder<EnemyBallManager>("enemy_ball_manager");
        m->SetBall(stage, cl);
        return m;
    }
};

TEST_F(BallTest, WindowStatesJudgedByCriticalLength) {
    struct Case {
        const char* state;
        const char* byLength[4];  // critical length 1 to 4
    };
    // A bestN window is perfect when N is at most the critical length, and good otherwise: best3
    // gives g at length 2 and p at length 3. The states n, o and g do not depend on the length.
    const Case cases[] = {
        {"n", {"n", "n", "n", "n"}},     {"o", {"o", "o", "o", "o"}},
        {"g", {"g", "g", "g", "g"}},     {"best4", {"g", "g", "g", "p"}},
        {"best3", {"g", "g", "p", "p"}}, {"best2", {"g", "p", "p", "p"}},
        {"best1", {"p", "p", "p", "p"}},
    };
    for (int cl = 1; cl <= 4; ++cl) {
        EnemyBallManager* m = NewManager(1, cl);
        m->ThrowBall("EnemyBall1_1");
        ASSERT_TRUE(m->ballController);
        for (const Case& c : cases) {
            // Set by hand, so the judgement is tested without stepping the clip. The argument 0
            // leaves the length given to SetBall in force.
            m->ballController->timing = c.state;
            EXPECT_EQ(m->GetTiming(0), c.byLength[cl - 1]) << c.state << " length " << cl;
        }
        // A length passed to the judgement replaces the one of SetBall.
        m->ballController->timing = "best4";
        EXPECT_EQ(m->GetTiming(4), "p");
        EXPECT_EQ(m->batCriLength, 4);
        m->DeleteBall();
    }
}

TEST_F(BallTest, NothingWithoutALiveBall) {
    EnemyBallManager* m = NewManager();
    // Without a ball the answer is the word nothing, which differs from n, the answer for a live
    // ball outside its windows.
    EXPECT_EQ(m->GetTiming(0), "nothing");
    m->ThrowBall("EnemyBall1_1");
    EXPECT_TRUE(m->isThrowBall);
    m->DeleteBall();
    EXPECT_FALSE(m->isThrowBall);
    EXPECT_EQ(m->GetTiming(0), "nothing");
    m->DeleteBall();  // nothing live: only the flag
    EXPECT_FALSE(m->isThrowBall);
}

// Walks a real ball through its clip and notes each window with the early/late sign a swing
// there would report.
TEST_F(BallTest, EarlyUntilTheSweetSpotLateAfterIt) {
    EnemyBallManager* m = NewManager(1, 1);
    m->ThrowBall("EnemyBall1_1");
    std::vector<std::pair<std::string, bool>> seen;
    EXPECT_EQ(m->GetTiming(0), "n");  // thrown, no window yet
    EXPECT_TRUE(m->isFast);
    std::string last = "n";
    for (int f = 0; f < 200 && m->ballController; ++f) {
        Frames(1);
        // The frame just run may have ended the ball, so the controller is tested again before it
        // is read. Only a change of timing is noted, one entry per window.
        if (!m->ballController || m->ballController->timing == last) continue;
        last = m->ballController->timing;
        std::string code = m->GetTiming(0);
        seen.push_back({code, m->isFast});
    }
    // At length 1 the windows best4, best3 and best2 count as good, so with the ordinary good
    // window before them there are four early g entries. The sign turns to late at p itself, not
    // after it.
    const std::vector<std::pair<std::string, bool>> want = {
        {"o", true},  {"g", true},  {"g", true},  {"g", true}, {"g", true},
        {"p", false}, {"g", false}, {"o", false}, {"n", false}};
    EXPECT_EQ(seen, want);
}

TEST_F(BallTest, PassingRaisesTheManagerEventOnce) {
    EnemyBallManager* m = NewManager(11, 1);
    int passed = 0;
    m->myEvent.Add([&] { ++passed; });
    m->ThrowBall("EnemyBall11_10");
    Seconds(2);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(m->isThrowBall);  // the match deletes the ball
    m->DeleteBall();
    EXPECT_FALSE(m->ball);
}

// A swing deletes the ball before the animators step: whichever frame that lands on, the
// dying ball's clip must not go on firing events nobody receives any more.
TEST_F(BallTest, BallDeletedJustBeforeAWindowFiresNothingMore) {
    EnemyBallManager* m = NewManager(10, 1);
    // Tries the deletion at 60 ages of the ball. For f = 0 the hook removes it in the first frame
    // after the throw; for f = 7 the ball has lived 7 frames and goes at the start of the eighth.
    // The hook is then cleared, and a further frame gives late events a chance to log an error.
    for (int f = 0; f < 60; ++f) {
        m->ThrowBall("EnemyBall10_9");
        Frames(f);
        ASSERT_TRUE(m->ball) << f;
        int errors = sb::log::ErrorCount();
        sb::Engine::SetFrameStartHook([m] { m->DeleteBall(); });
        Frames(1);
        sb::Engine::SetFrameStartHook(nullptr);
        Frames(1);
        EXPECT_FALSE(m->ball);
        EXPECT_EQ(sb::log::ErrorCount(), errors) << "deleted at frame " << f;
    }
}

TEST_F(BallTest, ParallelBallTellsOnceWhenItBecomesHittable) {
    // NewManager is not used here because it calls SetBall, which turns the parallel flag off.
    auto* m = Holder<EnemyBallManager>("enemy_ball_manager");
    m->SetBallParallel(3, 2);
    EXPECT_TRUE(m->isParallel);
    int hittable = 0;
    m->EventIsEnableHit.Add([&] { ++hittable; });
    m->ThrowBall("EnemyBall3_5");
    Seconds(2);
    EXPECT_EQ(hittable, 1);  // the late good window raises nothing
    m->SetBall(3, 2);
    EXPECT_FALSE(m->isParallel);
}

class FirstPlayBallTest : public BallTest {
  protected:
    void SetUp() override {
        BallTest::SetUp();
        // An empty store makes FirstPlay() start at 0, so a test begins in a first match unless it
        // sets the flag.
        gm = AddGameManager();
    }
    GameManager* gm = nullptr;
};

TEST_F(FirstPlayBallTest, FirstPlayBallReportsBest2AndNeverItsPassing) {
    ASSERT_EQ(gm->FirstPlay(), 0);
    EnemyBallManager* m = NewManager();
    std::vector<std::string> when;
    // The timing is read inside the handler, so the list tells both how often the event came and
    // in which window.
    m->myEvent.Add([&] { when.push_back(m->ballController ? m->ballController->timing : "-"); });
    m->ThrowBallFirst("EnemyBall1_1");
    Seconds(3);
    EXPECT_EQ(when, std::vector<std::string>{"best2"});
}

TEST_F(FirstPlayBallTest, NormalThrowInAFirstMatchRaisesNothingAtBest2) {
    EnemyBallManager* m = NewManager();
    std::vector<std::string> when;
    m->myEvent.Add([&] { when.push_back(m->ballController->timing); });
    m->ThrowBall("EnemyBall1_1");
    Seconds(3);
    EXPECT_EQ(when, std::vector<std::string>{"n"});  // only its passing
}

TEST_F(FirstPlayBallTest, Best2RaisesTheBallsOwnEventOnlyInAFirstMatch) {
    struct Case {
        int firstPlay, firstPlayParallel, isParallel;
        bool raised;
    };
    // Which flag counts depends on the world: firstPlay when isParallel is 0, firstPlayParallel
    // when it is 1, and the event needs that flag at 0. In {0, 1, 1} the parallel flag is 1, so
    // the firstPlay of 0 does not matter and nothing is raised.
    const Case cases[] = {{0, 1, 0, true}, {1, 1, 0, false}, {1, 0, 1, true}, {0, 1, 1, false}};
    for (const Case& c : cases) {
        gm->FirstPlay(c.firstPlay);
        gm->FirstPlayParallel(c.firstPlayParallel);
        gm->gameData->isParallel = c.isParallel;
        EnemyBallManager* m = NewManager();
        m->ThrowBall("EnemyBall1_1");
        int raised = 0;
        m->ballController->myEventFirst.Add([&] { ++raised; });
        m->ballController->TimingBest2();
        EXPECT_EQ(raised, c.raised ? 1 : 0)
            << c.firstPlay << " " << c.firstPlayParallel << " " << c.isParallel;
        m->DeleteBall();
    }
}

}  // namespace
}  // namespace game::test
