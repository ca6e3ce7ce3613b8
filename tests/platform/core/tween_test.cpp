/*
 * Checks easing curves by direct calls, and tweens by running frames and reading the variables
 * their setters write. A tween gets a getter, a setter, an end value and a duration, and its
 * options are chained onto the handle. Expected values follow from sixty frames to the second,
 * with a small tolerance for rounding where a tween is read midway.
 */
#include "platform/tween/tween.h"

#include <cmath>

#include "engine_fixture.h"

using namespace sb;

TEST_F(EngineTest, BackEasesOvershootByTheirConstant) {
    // OutBack peaks at 1 + 0.1 * s for s = 1.70158 (about 1.1); InBack dips below 0 the same way.
    float peak = 0, dip = 1;
    // Steps of 0.001 come close enough to the peak for the tolerance of 0.001 below.
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.0f;
        peak = std::max(peak, Evaluate(Ease::OutBack, t));
        dip = std::min(dip, Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    EXPECT_NEAR(dip, -0.0998f, 1e-3f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 1), 1);
    // An out-quad curve is 1 - (1 - t) * (1 - t), so 0.5 gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

TEST_F(EngineTest, EaseNamesAndDefaults) {
    struct {
        const char* name;
        Ease e;
        bool ok;
    } cases[] = {{"OutBack", Ease::OutBack, true},
                 {"out_quart", Ease::OutQuart, true},
                 {"InOutSine", Ease::InOutSine, true},
                 {"wobble", Ease::OutQuad, false}};
    for (auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(EaseFromName(c.name, &ok), c.e) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
    }
}

TEST_F(EngineTest, TweenDelayLoopsAndCompletion) {
    float v = 0;
    int done = 0;
    tween::Float([&] { return v; }, [&](float x) { v = x; }, 10, 0.5f)
        ->SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    // Half a second of delay, half up and half back: 30 frames reach the start, 45 the middle at
    // 5, 60 the top at 10, and 90 the start again.
    Frames(30);
    EXPECT_NEAR(v, 0, 1e-3) << "its delay just ended";
    Frames(15);
    EXPECT_NEAR(v, 5, 0.01);
    Frames(15);
    EXPECT_NEAR(v, 10, 0.01);
    Frames(30);
    EXPECT_NEAR(v, 0, 0.01) << "the yoyo comes back";
    EXPECT_EQ(done, 1);
}

TEST_F(EngineTest, KillWithAndWithoutCompletion) {
    float a = 0, b = 0;
    int doneA = 0, doneB = 0;
    auto ta = tween::Float([&] { return a; }, [&](float x) { a = x; }, 4, 1);
    ta->OnComplete([&] { ++doneA; });
    auto tb = tween::Float([&] { return b; }, [&](float x) { b = x; }, 4, 1);
    tb->OnComplete([&] { ++doneB; });
    Frames(10);
    // true jumps to the end value 4 and calls OnComplete; false leaves the value where it is and
    // calls nothing.
    ta->Kill(true);
    tb->Kill(false);
    float bAtKill = b;
    Frames(60);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(b, bAtKill);
    EXPECT_EQ(doneB, 0);
}

TEST_F(EngineTest, KillByTargetAndDelayedCall) {
    GameObject* o = World::CreateObject("A");
    tween::Scale(o, 2, 1);
    tween::LocalMove(o, {5, 5, 0}, 1);
    EXPECT_EQ(tween::Kill(o), 2);
    int called = 0;
    tween::DelayedCall(0.5f, [&] { ++called; });
    // 29 frames are about 0.483 s and two more make about 0.517 s, so the call falls between the
    // two checks.
    Frames(29);
    EXPECT_EQ(called, 0);
    Frames(2);
    EXPECT_EQ(called, 1);
}
