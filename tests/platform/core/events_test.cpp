/*
 * Raises events while their handlers change the list: a handler removes itself or a later one,
 * adds a new one, clears the event, or loses its owner. The raise in progress skips removed
 * handlers and leaves added ones for the next. A handler tied to a component stops once the owner
 * is marked for destruction, and a frame later it no longer counts.
 */
#include "engine_fixture.h"
#include "platform/event/event.h"
#include "platform/event/once.h"

using namespace sb;

TEST_F(EngineTest, HandlerRemovingItselfOrAnotherDuringARaise) {
    Event e;
    std::vector<std::string> calls;
    Event::Id a = 0, b = 0, c = 0;
    a = e.Add([&] {
        calls.push_back("a");
        e.Remove(a);  // one-shot
    });
    b = e.Add([&] {
        calls.push_back("b");
        e.Remove(c);  // removes a later handler
    });
    c = e.Add([&] { calls.push_back("c"); });
    // Each raise of this handler adds another, yet the second raise logs "added" once: the one
    // from the first raise runs, the one just added waits.
    e.Add([&] { e.Add([&] { calls.push_back("added"); }); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}))
        << "removed handlers are not called; added ones wait";
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "added"}));
    (void)b;
}

TEST_F(EngineTest, HandlerOfADestroyedOwnerIsDropped) {
    Event e;
    int calls = 0;
    GameObject* o = World::CreateObject("Owner");
    auto* c = o->AddComponent<Probe>();
    e.Add(c, [&] { ++calls; });
    World::Destroy(o);
    e.Invoke();
    EXPECT_EQ(calls, 0) << "pending destruction already stops it";
    Frames(1);
    e.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(e.Count(), 0);
}

TEST_F(EngineTest, AOneShotHandlerRunsOnceWithItsArgumentsUnlessWithdrawnOrItsOwnerGoes) {
    EventT<int> e;
    std::vector<int> got;
    GameObject* o = World::CreateObject("Owner");
    auto* c = o->AddComponent<Probe>();
    Once(c, e, [&](int v) { got.push_back(v); });
    // Once returns the id that Remove takes, so this handler is gone before the first raise and -1
    // never shows up.
    e.Remove(Once(c, e, [&](int v) { got.push_back(-v); }));
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(got, (std::vector<int>{1}));
    EXPECT_EQ(e.Count(), 0) << "a fired one-shot handler is gone";
    Once(c, e, [&](int v) { got.push_back(v); });
    World::Destroy(o);
    Frames(1);
    e.Invoke(3);
    EXPECT_EQ(got, (std::vector<int>{1}));
}

TEST_F(EngineTest, ClearDuringARaiseStopsTheRest) {
    Event e;
    int later = 0;
    e.Add([&] { e.Clear(); });
    e.Add([&] { ++later; });
    e.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(e.Empty());
}
