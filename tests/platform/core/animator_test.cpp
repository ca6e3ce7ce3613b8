/*
 * Plays clips on an Animator and checks that events fire in time order, that tracks move the
 * children their paths name, and that faulty clips are refused with a message that helps to find
 * the fault. Make builds the usual actor: a child "Arm", a Receiver that records events, and an
 * Animator with the states "burst" and "other". A test then calls Play and steps time with Frames.
 * The expected values depend on the contents of the fixture clips, so the two must change
 * together.
 */
#include "platform/anim/animator.h"

#include "engine_fixture.h"
#include "platform/scene/settings.h"

using namespace sb;

namespace {
// Receives the fixture clips' events.
class Receiver : public Component {
  public:
    // Events in order of arrival, with a string argument after an equals sign: "A", "B=two".
    std::vector<std::string> got;
    Animator* anim = nullptr;
    // When set, the handler for "B" changes state while the animator is still giving out that
    // frame's events.
    bool switchOnB = false;
    void Awake() override {
        // The name is captured by value, and points to a literal, so it stays valid after the
        // loop.
        for (const char* m : {"A", "B", "C", "End"})
            RegisterAnimEvent(m, [this, m](const AnimEventArg& arg) {
                got.push_back(std::string(m) + (arg.s.empty() ? "" : "=" + arg.s));
                if (switchOnB && std::string(m) == "B") anim->Play("other");
            });
    }
};

struct AnimatedObject {
    GameObject* o;
    Animator* anim;
    Receiver* r;
};

// Uses EXPECT because ASSERT returns without a value and would not compile here. The receiver gets
// its animator last, before any clip can play.
AnimatedObject Make() {
    GameObject* o = World::CreateObject("Actor");
    World::CreateObject("Arm", o);
    auto* r = o->AddComponent<Receiver>();
    auto* a = o->AddComponent<Animator>();
    EXPECT_TRUE(a->AddState("burst", "fixtures/burst"));
    EXPECT_TRUE(a->AddState("other", "fixtures/other"));
    r->anim = a;
    return {o, a, r};
}
}  // namespace

TEST_F(EngineTest, EventsCrossedInOneFrameFireInTimeOrder) {
    auto x = Make();
    x.anim->Play("burst");
    Frames(1);  // the clip's events at 0.0 .. 0.01 all lie in the first frame
    EXPECT_EQ(x.r->got, (std::vector<std::string>{"A", "B=two", "C"}));
    // One more second takes the clip past its end: "End" joins the three earlier events, four in
    // all.
    Frames(60);
    EXPECT_EQ(x.r->got.back(), "End");
    EXPECT_EQ(x.r->got.size(), 4u) << "a finished clip fires nothing more";
}

TEST_F(EngineTest, StateChangeInAnEventDropsTheRestOfTheOldClip) {
    auto x = Make();
    x.r->switchOnB = true;
    x.anim->Play("burst");
    Frames(1);
    EXPECT_EQ(x.r->got, (std::vector<std::string>{"A", "B=two"})) << "C belonged to the old clip";
    // Play called from the handler takes effect at once, so "C", due in the same frame, is
    // dropped.
    EXPECT_EQ(x.anim->CurrentState(), "other");
}

TEST_F(EngineTest, PlayGoesOnWhilePlayFromTheBeginningRestarts) {
    auto x = Make();
    x.anim->Play("other");
    Frames(30);
    float t = x.anim->NormalizedTime();
    x.anim->Play("other");
    // A plain Play of the state already running leaves its time alone; the call below gives a
    // start time of 0 and so restarts it.
    EXPECT_FLOAT_EQ(x.anim->NormalizedTime(), t);
    x.anim->Play("other", 0, 0);
    EXPECT_FLOAT_EQ(x.anim->NormalizedTime(), 0);
}

TEST_F(EngineTest, TracksMoveChildrenAndSpeedZeroFreezes) {
    auto x = Make();
    x.anim->Play("other");
    Frames(30);  // half of a 1 s clip moving Arm from x 0 to 10
    GameObject* arm = x.o->Find("Arm");
    // One frame moves the arm 10 / 60, about 0.17, so the tolerance allows for a single frame
    // either way.
    EXPECT_NEAR(arm->transform().localPosition.x, 5, 0.2);
    x.anim->SetSpeed(0);
    float frozen = arm->transform().localPosition.x;
    Frames(30);
    EXPECT_EQ(arm->transform().localPosition.x, frozen);
}

// The track "Arm" moves whichever child answers to that name on each frame, as the tree changes
// under a playing clip.
TEST_F(EngineTest, TracksFollowTheObjectTheirPathNamesNow) {
    auto x = Make();
    x.anim->Play("other");
    // The test runs 30 frames in all, half of the 1 s clip, so an object that stands still has
    // lost its track and not reached the clip's end.
    Frames(6);
    GameObject* first = x.o->Find("Arm");
    auto moved = [](GameObject* o) { return o->transform().localPosition.x != 0; };
    ASSERT_TRUE(moved(first));

    // The animator must go by the name as it is now; a child remembered from the first frame would
    // keep moving.
    first->set_name("Hand");  // no longer named: it stops where it is
    GameObject* second = World::CreateObject("Arm", x.o);
    Frames(6);
    float stopped = first->transform().localPosition.x;
    EXPECT_TRUE(moved(second));
    Frames(6);
    EXPECT_EQ(first->transform().localPosition.x, stopped);

    // An earlier sibling of the same name comes first.
    GameObject* third = World::CreateObject("Arm", x.o);
    // Moved to the front, it takes the track from the second "Arm", which then keeps its place.
    third->SetSiblingIndex(0);
    float secondAt = second->transform().localPosition.x;
    Frames(6);
    EXPECT_TRUE(moved(third));
    EXPECT_EQ(second->transform().localPosition.x, secondAt);

    // Marked for destruction, it no longer answers; the next one does.
    World::Destroy(third);
    Frames(6);
    EXPECT_NE(second->transform().localPosition.x, secondAt);
}

TEST_F(EngineTest, BadClipsFailWithTheFileAndEntry) {
    struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"[1,2", "malformed"},
        {R"({"loop":true})", "length"},
        {R"({"length":1,"tracks":[{"prop":"wiggle","keys":[[0,1]]}]})",
         "track #0: unknown property 'wiggle'"},
        {R"({"length":1,"tracks":[{"prop":"position","keys":[[0,1]]}]})", "track #0 key #0"},
        {R"({"length":1,"events":[{"time":0.5}]})", "event #0"},
        // Times a float cannot step through, or that are no time at all.
        {R"({"length":1e300})", "length"},
        {R"({"length":-1})", "length"},
        {R"({"length":3601})", "length"},
        {R"({"length":1,"tracks":[{"path":"a","prop":"position","keys":[[1e300,1,2,3]]}]})",
         "track #0 key #0"},
        {R"({"length":1,"tracks":[{"path":"a","prop":"position","keys":[[-1,1,2,3]]}]})",
         "track #0 key #0"},
        {R"({"length":1,"events":[{"time":1e39,"method":"Beat"}]})", "event #0"},
    };
    // Entries are counted from zero in the messages. 1e300 and 1e39 are beyond the largest float,
    // about 3.4e38, while 3601 fits one and is refused as too long.
    for (auto& c : cases) {
        std::string error;
        EXPECT_EQ(clips::Parse("bad", c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find("clips/bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    EXPECT_EQ(clips::Load("fixtures/missing"), nullptr);
}

TEST_F(EngineTest, SceneWithAnUnloadableClipFailsToLoad) {
    std::string error;
    EXPECT_FALSE(World::LoadSceneFromText(
        "Bad",
        R"({"objects":[{"name":"A","components":[{"type":"Animator","states":{"x":"fixtures/missing"}}]}]})",
        &error));
    // The message leads from the object to the component's index and type, and then to the clip
    // that did not load.
    EXPECT_NE(error.find("object 'A' component #0 (Animator)"), std::string::npos) << error;
    EXPECT_NE(error.find("fixtures/missing"), std::string::npos) << error;
}

TEST_F(EngineTest, UnknownEventMethodIsReported) {
    // The count runs on, so the test compares it with its earlier value and not with zero.
    int before = log::ErrorCount();
    // This object has no Receiver, so the events in "burst" find no handler.
    GameObject* o = World::CreateObject("Mute");
    auto* a = o->AddComponent<Animator>();
    ASSERT_TRUE(a->AddState("burst", "fixtures/burst"));
    a->Play("burst");
    Frames(2);
    EXPECT_GT(log::ErrorCount(), before) << "events nobody receives are logged";
}
