/*
 * Follows routines, delayed calls and tweens through counted frames, and checks what holds or
 * stops them: a zero time scale, a stop by handle, deactivation or the destruction of their owner.
 * A routine runs inside StartRoutine up to its first wait and is resumed by later frames. The
 * tests turn seconds into frames at sixty to the second, so a half-second wait ends twice in
 * Frames(60).
 */
#include "engine_fixture.h"
#include "platform/event/event.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

using namespace sb;

namespace {
Routine Counter(int* n, float wait, bool unscaled) {
    while (true) {
        if (unscaled)
            co_await WaitForSecondsRealtime{wait};
        else
            co_await WaitForSeconds{wait};
        ++*n;
    }
}

Routine Child(std::vector<int>* out) {
    out->push_back(1);
    co_await NextFrame{};
    out->push_back(2);
}

Routine Parent(std::vector<int>* out) {
    out->push_back(0);
    // The child starts within the parent's own first step, and its end resumes the parent in the
    // same frame: 0, 1 at the start, then 2, 3 after one frame.
    co_await Child(out);
    out->push_back(3);
}
}  // namespace

TEST_F(EngineTest, RoutineRunsAtOnceToItsFirstWaitAndNestsChildren) {
    auto* c = World::CreateObject("A")->AddComponent<Probe>();
    std::vector<int> out;
    c->StartRoutine(Parent(&out));
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(EngineTest, TimeScaleZeroFreezesScaledWaitsAndTweensOnly) {
    auto* c = World::CreateObject("A")->AddComponent<Probe>();
    int scaled = 0, unscaled = 0;
    c->StartRoutine(Counter(&scaled, 0.5f, false));
    c->StartRoutine(Counter(&unscaled, 0.5f, true));
    float tv = 0, tu = 0;
    tween::Float([&] { return tv; }, [&](float v) { tv = v; }, 1, 1)->SetEase(Ease::Linear);
    tween::Float([&] { return tu; }, [&](float v) { tu = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        .SetUnscaled();
    int invoked = 0;
    c->Invoke([&] { ++invoked; }, 0.25f);
    // Set after everything was started, so it has to hold back waits that are already running.
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 2);
    EXPECT_EQ(tv, 0);
    EXPECT_FLOAT_EQ(tu, 1);
    EXPECT_EQ(invoked, 0);
    Time::SetTimeScale(1);
    Frames(60);
    EXPECT_EQ(scaled, 2);
    EXPECT_FLOAT_EQ(tv, 1);
    EXPECT_EQ(invoked, 1);
}

TEST_F(EngineTest, DestroyedOwnerStopsEverythingPending) {
    GameObject* o = World::CreateObject("A");
    auto* c = o->AddComponent<Probe>();
    int routine = 0, invoked = 0, completed = 0, events = 0;
    c->StartRoutine(Counter(&routine, 0.1f, false));
    c->Invoke([&] { ++invoked; }, 0.1f);
    tween::LocalMove(o, {10, 0, 0}, 0.1f)->OnComplete([&] { ++completed; });
    Event e;
    e.Add(c, [&] { ++events; });
    World::Destroy(o);
    // Half a second, five times the 0.1 s that the routine, the call and the tween need.
    Frames(30);
    e.Invoke();
    EXPECT_EQ(routine + invoked + completed + events, 0);
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(EngineTest, RoutinesStopOnDeactivationAndByHandle) {
    GameObject* o = World::CreateObject("A");
    auto* c = o->AddComponent<Probe>();
    int a = 0, b = 0;
    c->StartRoutine(Counter(&a, 0, false));
    RoutineHandle h = c->StartRoutine(Counter(&b, 0, false));
    Frames(2);
    h.Stop();
    Frames(2);
    // A zero wait still costs a frame, so both count one per frame: b stops at 2, a goes on to 4.
    EXPECT_EQ(b, 2);
    EXPECT_EQ(a, 4);
    o->SetActive(false);
    o->SetActive(true);
    Frames(2);
    EXPECT_EQ(a, 4) << "deactivation stops a routine";
}

TEST_F(EngineTest, SelfReschedulingDelayedCallTicksOncePerPeriod) {
    auto* c = World::CreateObject("A")->AddComponent<Probe>();
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        c->Invoke(tick, 1.0f);
    };
    c->Invoke(tick, 1.0f);
    // The calls fall due at 1 to 5 s; the extra frame leaves room for rounding, and a sixth call
    // would need about frame 360.
    Frames(60 * 5 + 1);
    EXPECT_EQ(ticks, 5);
}

TEST_F(EngineTest, RoutineDestroyingItsOwnerEndsCleanly) {
    GameObject* o = World::CreateObject("A");
    auto* c = o->AddComponent<Probe>();
    int after = 0;
    // Takes its values as parameters, which a coroutine copies into its own frame; captures would
    // stay in the lambda object.
    auto body = [](GameObject* self, int* after) -> Routine {
        co_await NextFrame{};
        // The routine itself goes on to its next wait after this; it is just never resumed.
        World::Destroy(self);
        co_await NextFrame{};
        ++*after;
    };
    c->StartRoutine(body(o, &after));
    Frames(5);
    EXPECT_EQ(after, 0);
}
