/*
 * Checks the life of objects and components in a world: the order of their hooks, late
 * destruction, loading scenes from text, and the lists of components by type. Small components
 * note what they saw, either in the fixture's vector j or in the global gJournal, which probes
 * made by name use. Where a change waits for the end of a frame, the tests run one before they
 * look. Journals are mostly compared as a whole, so an extra hook fails a test as well as a
 * missing one.
 */
#include "engine_fixture.h"
#include "platform/core/trace.h"
#include "platform/scene/registry.h"
#include "platform/scene/settings.h"

using namespace sb;

namespace {
// Global so that components made by the registry, which knows no test object, can write to it;
// WorldTest::SetUp empties it, since it outlives each test.
std::vector<std::string> gJournal;

class Configured : public Component {
  public:
    int hp = 0;
    GameObject* target = nullptr;
    void Configure(const Settings& s) override {
        // These two settings are all it reads, which the test of the unread hpp relies on; a
        // missing hp gives -1.
        hp = s.Int("hp", -1);
        target = s.Object("target");
    }
};
// Places its object from its settings, as a rect's layout does.
class Placed : public Component {
  public:
    void Configure(const Settings& s) override {
        transform().localPosition.y = static_cast<float>(s.Int("y", 0));
    }
    void OnSubtreeConfigured() override { gJournal.push_back(name() + ":settled"); }
};

// Remembers where its children rest, as a footer that slides them in later does.
class Resting : public Component {
  public:
    // Two looks at the same children: during this component's own Configure, and after the whole
    // subtree has been configured.
    std::vector<float> inConfigure, settled;
    void Configure(const Settings&) override { inConfigure = Ys(); }
    void OnSubtreeConfigured() override {
        settled = Ys();
        gJournal.push_back(name() + ":settled");
    }
    void Awake() override { gJournal.push_back(name() + ":Awake"); }

  private:
    // Direct children only, in sibling order; what lies below them does not count.
    std::vector<float> Ys() const {
        std::vector<float> out;
        for (int i = 0; i < gameObject()->ChildCount(); ++i)
            out.push_back(gameObject()->Child(i)->transform().localPosition.y);
        return out;
    }
};
}  // namespace

class WorldTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gJournal.clear();
        registry::Register<Configured>();
        registry::Register<Placed>();
        registry::Register<Resting>();
        // A factory in place of Register<Probe>(), since a probe made with its default arguments
        // has no journal and records nothing.
        registry::Register("Probe",
                           [] { return std::unique_ptr<Component>(new Probe(&gJournal)); });
    }
};

TEST_F(WorldTest, StartRunsBeforeTheFirstUpdateAndHooksFollowTheFrameOrder) {
    auto* o = World::CreateObject("A");
    // The object is active already, so Awake and OnEnable run inside AddComponent; Start waits for
    // the first frame.
    o->AddComponent<Probe>(&j);
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable"})) << "woken at creation";
    Frames(2);
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update",
                                           "p:LateUpdate", "p:Update", "p:LateUpdate"}));
}

TEST_F(WorldTest, DestructionTakesEffectAtTheEndOfTheFrame) {
    auto* o = World::CreateObject("A");
    o->AddComponent<Probe>(&j);
    Frames(1);
    // A weak handle turns false once its object is gone, where a plain pointer would dangle.
    Weak<GameObject> w(o);
    World::Destroy(o);
    EXPECT_TRUE(w) << "still there until the frame ends";
    EXPECT_EQ(World::Find("A"), nullptr) << "but no longer found";
    // Drops what the first frame wrote, so the list below holds the ending alone.
    j.clear();
    Frames(1);
    EXPECT_FALSE(w);
    EXPECT_EQ(j, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}))
        << "no Update after Destroy";
}

TEST_F(WorldTest, ActivationCallsAwakeOnceAndEnableEachTime) {
    auto* parent = World::CreateObject("Parent");
    // Switched off before the child exists, so the probe is added to an inactive tree, though the
    // child itself is never switched off.
    parent->SetActive(false);
    auto* child = World::CreateObject("Child", parent);
    child->AddComponent<Probe>(&j);
    EXPECT_TRUE(j.empty()) << "inactive objects are not woken";
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    // On, off, on: the first gives Awake and OnEnable, the second OnDisable, the third OnEnable
    // without another Awake.
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:OnDisable", "p:OnEnable"}));
}

TEST_F(WorldTest, SceneFileBuildsObjectsSettingsAndReferences) {
    ASSERT_TRUE(World::LoadSceneFromText("Fix", R"({"objects":[
        {"name":"Root","position":[1,2,3],"children":[
            {"name":"Hero","active":false,"components":[{"type":"Configured","hp":7,"target":"Root/Other"}]},
            {"name":"Other"}]}]})"));
    GameObject* hero = World::ActiveScene()->Find("Root/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->activeSelf());
    auto* c = hero->GetComponent<Configured>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->hp, 7);
    // Other comes after Hero in the text, so the reference must be resolved after Other has been
    // made.
    EXPECT_EQ(c->target, World::ActiveScene()->Find("Root/Other"));
    EXPECT_EQ(World::ActiveScene()->Find("Root")->transform().localPosition, (Vec3{1, 2, 3}));
}

TEST_F(WorldTest, AComponentReadsItsChildrenLayoutOnceTheWholeSubtreeIsConfigured) {
    // Walked from the top this is Footer, Tab1, Badge, Tab2; the settled calls come in the reverse
    // order, so Tab2 is first and Footer last.
    const char* tree = R"({"name":"Footer","components":[{"type":"Resting"}],"children":[
        {"name":"Tab1","components":[{"type":"Placed","y":30}],"children":[
            {"name":"Badge","components":[{"type":"Placed","y":5}]}]},
        {"name":"Tab2","components":[{"type":"Placed","y":40}]}]})";
    struct Case {
        const char* how;
        std::function<GameObject*()> load;
    };
    const Case cases[] = {
        {"in a scene",
         [&] {
             EXPECT_TRUE(
                 World::LoadSceneFromText("Fix", std::string(R"({"objects":[)") + tree + "]}"));
             return World::ActiveScene()->Find("Footer");
         }},
        {"as a copy of a live object",
         [] { return World::Instantiate(World::ActiveScene()->Find("Footer")); }},
    };
    // The order counts: the second case copies the Footer that the first one has loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        gJournal.clear();
        GameObject* footer = c.load();
        ASSERT_NE(footer, nullptr);
        auto* r = footer->GetComponent<Resting>();
        // Both tabs exist by now but still lie at 0, as a parent is configured before its
        // children.
        EXPECT_EQ(r->inConfigure, (std::vector<float>{0, 0})) << "children are configured later";
        // 30 and 40 are the tabs; Badge's 5 is a level deeper and is not read.
        EXPECT_EQ(r->settled, (std::vector<float>{30, 40}));
        // Deepest first, and all of it before anything wakes.
        EXPECT_EQ(gJournal,
                  (std::vector<std::string>{"Tab2:settled", "Badge:settled", "Tab1:settled",
                                            "Footer:settled", "Footer:Awake"}));
    }
}

TEST_F(WorldTest, ASettingNoComponentReadsIsReportedWithItsEntry) {
    std::vector<std::string> errors;
    trace::SetObserver([&](std::string_view e, std::span<const TraceField> f) {
        if (e != "error") return;
        for (const auto& field : f)
            if (auto* m = std::get_if<std::string>(&field.value)) errors.push_back(*m);
    });
    EXPECT_TRUE(World::LoadSceneFromText(
        "Fix",
        R"({"objects":[{"name":"Hero","components":[{"type":"Configured","hp":7,"hpp":8}]}]})"));
    // The observer refers to the local errors, so it must be gone before the test returns.
    trace::SetObserver(nullptr);
    EXPECT_EQ(World::Find("Hero")->GetComponent<Configured>()->hp, 7) << "the load goes on";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("object 'Hero' component #0 (Configured): no component reads the "
                             "setting 'hpp'"),
              std::string::npos)
        << errors[0];
}

TEST_F(WorldTest, BadSceneFilesFailWithTheFileAndEntryAndKeepTheCurrentScene) {
    // Belongs to the scene that is open now, so it would vanish if a failed load replaced that
    // scene.
    World::CreateObject("Keep");
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"{not json", "malformed"},
        {R"({"objects":[{"name":"A","components":[{"type":"NoSuchType"}]}]})",
         "object 'A' component #0: unknown component type 'NoSuchType'"},
        {R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"hp":1}]}]}]})",
         "object 'A/B' component #0"},
        {R"({"objects":[{"name":"A","position":"here"}]})", "object 'A': 'position'"},
        {R"({"objects":[{"name":"A","template":"missing_template"}]})", "missing_template"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(World::LoadSceneFromText("Bad", c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // The scene was given as text, yet the message names it like a file under scenes/.
        EXPECT_NE(error.find("scenes/"), std::string::npos) << error;
        EXPECT_NE(World::Find("Keep"), nullptr) << "the current scene stays";
    }
    EXPECT_FALSE(World::LoadSceneNow("does_not_exist"));
}

TEST_F(WorldTest, TemplatesInstantiateWithTheirOwnReferences) {
    GameObject* parent = World::CreateObject("Holder");
    GameObject* t = World::Instantiate("probe_pair", parent);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), parent);
    auto* c = t->GetComponent<Configured>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->target, t->Find("Second"));
    // A second copy under the same parent: a search by name from the top could end in the first
    // one.
    GameObject* t2 = World::Instantiate("probe_pair", parent);
    EXPECT_EQ(t2->GetComponent<Configured>()->target, t2->Find("Second"))
        << "each copy points into itself";
    EXPECT_EQ(World::Instantiate("no_such_template"), nullptr);
}

TEST_F(WorldTest, PersistentObjectsSurviveSceneLoads) {
    GameObject* keep = World::CreateObject("Manager");
    // Taken out of the scene that the next load replaces, while Gone stays in it.
    World::DontDestroyOnLoad(keep);
    World::CreateObject("Gone");
    Weak<GameObject> k(keep);
    ASSERT_TRUE(World::LoadSceneFromText("Next", R"({"objects":[{"name":"New"}]})"));
    Frames(1);
    EXPECT_TRUE(k);
    EXPECT_EQ(World::Find("Gone"), nullptr);
    EXPECT_NE(World::Find("New"), nullptr);
    // The same pointer: the object was kept, not built again.
    EXPECT_EQ(World::Find("Manager"), keep);
}

TEST_F(WorldTest, AsyncLoadWaitsForActivation) {
    auto load = World::LoadSceneAsync("async_fixture");
    load->allowSceneActivation = false;
    Frames(10);
    // Loading stops at 0.9 and waits there; the rest comes with the switch to the new scene, which
    // needs the permission given below.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(World::ActiveSceneName(), "Test");
    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(World::ActiveSceneName(), "async_fixture");
}

TEST_F(WorldTest, WeakHandlesAndFindByType) {
    GameObject* o = World::CreateObject("A");
    auto* c = o->AddComponent<Configured>();
    Weak<Configured> w(c);
    EXPECT_EQ(World::FindObjectOfType<Configured>(), c);
    // Destroys the component alone; its object stays and can be asked for it afterwards.
    World::Destroy(c);
    Frames(1);
    EXPECT_FALSE(w);
    EXPECT_EQ(o->GetComponent<Configured>(), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Configured>(), nullptr);
}

namespace {
// Journals one hook each: Update only, LateUpdate only.
class Journaling : public Component {
  public:
    // Keeps a plain pointer to the vector, which has to outlive the component; the fixture's j
    // does.
    Journaling(std::vector<std::string>* j, std::string t) : j_(j), t_(std::move(t)) {}

  protected:
    void Log(const char* hook) { j_->push_back(t_ + ":" + hook); }

  private:
    std::vector<std::string>* j_;
    std::string t_;
};
class Updater : public Journaling {
  public:
    using Journaling::Journaling;
    void Update() override { Log("Update"); }
};
class LateUpdater : public Journaling {
  public:
    using Journaling::Journaling;
    void LateUpdate() override { Log("LateUpdate"); }
};
}  // namespace

// The frame's hooks reach only components that override them, still in the order the
// components were added, however they were made (typed, by name, or handed over as a plain
// component), and follow activation, moves under an inactive parent and removal.
TEST_F(WorldTest, HooksReachOverridersInOrderThroughActivationMovesAndRemoval) {
    auto* a = World::CreateObject("A");
    auto* b = World::CreateObject("B", a);
    auto* off = World::CreateObject("Off");
    off->SetActive(false);
    a->AddComponent<Updater>(&j, "a");
    b->AddComponent(std::unique_ptr<Component>(new LateUpdater(&j, "b")));
    a->AddComponent(registry::Create("Probe"));  // journals into gJournal
    auto* c = b->AddComponent<Updater>(&j, "c");
    Frames(1);
    // Both Updates come before the LateUpdate, though b's component was added before c.
    EXPECT_EQ(j, (std::vector<std::string>{"a:Update", "c:Update", "b:LateUpdate"}));

    j.clear();
    // b takes its two components along, so both fall silent while a goes on.
    b->SetParent(off);
    EXPECT_FALSE(b->activeInHierarchy());
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"a:Update"}));

    j.clear();
    off->SetActive(true);
    EXPECT_TRUE(b->activeInHierarchy());
    // a was b's parent until the move; switching it off no longer reaches b.
    a->SetActive(false);
    EXPECT_TRUE(b->activeInHierarchy());
    World::Destroy(c);
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"b:LateUpdate"}));
    // The registry's probe sits on a: it ran in the first two frames, and a was inactive in the
    // third.
    EXPECT_EQ(std::count(gJournal.begin(), gJournal.end(), "p:Update"), 2);
}

// The world's lists of components by type follow every change of the trees, in the order a
// walk of them gives.
TEST_F(WorldTest, ComponentsByTypeFollowTheTrees) {
    auto names = [] {
        std::vector<std::string> out;
        for (Probe* p : World::AllOfType<Probe>()) out.push_back(p->name());
        return out;
    };
    auto* a = World::CreateObject("A");
    auto* b = World::CreateObject("B");
    auto* a1 = World::CreateObject("A1", a);
    b->AddComponent<Probe>();
    a1->AddComponent<Probe>();
    a->AddComponent<Probe>();
    // Added to B, A1 and A in that order, but listed as the tree is walked: a parent, then its
    // children, then the next root.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "A1", "B"}));
    a1->SetParent(b);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "A1"}));
    World::DontDestroyOnLoad(b);  // the persistent scene comes first
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A1", "A"}));
    a->SetActive(false);  // inactive ones stay listed
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A1", "A"}));
    World::Destroy(a1);
    // One whole object and one component alone; A itself stays but leaves the list.
    World::Destroy(a->GetComponent<Probe>());
    Frames(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"B"}));
    // Replaces the current scene; B lives in the persistent one and stays.
    World::NewEmptyScene("Next");
    EXPECT_EQ(names(), (std::vector<std::string>{"B"}));
    World::Destroy(b);
    Frames(1);
    EXPECT_TRUE(names().empty());
}

// The kept lists change only with their own kind, but then follow every move of a tree holding
// one, however deep.
TEST_F(WorldTest, ComponentsByTypeFollowMovesOfTheirTreesAndIgnoreOtherKinds) {
    auto probes = [] {
        std::vector<std::string> out;
        for (Probe* p : World::AllOfType<Probe>()) out.push_back(p->name());
        return out;
    };
    auto placed = [] {
        std::vector<std::string> out;
        for (Placed* p : World::AllOfType<Placed>()) out.push_back(p->name());
        return out;
    };
    auto* root = World::CreateObject("Root");
    auto* a = World::CreateObject("A", root);
    auto* b = World::CreateObject("B", root);
    auto* other = World::CreateObject("Other");
    World::CreateObject("Deep", World::CreateObject("Mid", a))->AddComponent<Probe>();
    b->AddComponent<Probe>();
    other->AddComponent<Probe>();
    // Root's tree comes first, with Deep under A before B, then Other.
    EXPECT_EQ(probes(), (std::vector<std::string>{"Deep", "B", "Other"}));
    EXPECT_TRUE(placed().empty());

    b->SetSiblingIndex(0);  // B now walks before A's tree
    EXPECT_EQ(probes(), (std::vector<std::string>{"B", "Deep", "Other"}));
    a->SetParent(other);  // A holds no probe itself; Deep, two levels down, moves with it
    EXPECT_EQ(probes(), (std::vector<std::string>{"B", "Other", "Deep"}));

    a->AddComponent<Placed>();  // another kind has its own list
    EXPECT_EQ(placed(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(probes(), (std::vector<std::string>{"B", "Other", "Deep"}));
    // A returns as Root's last child, so Deep now comes after B, not before it as at the start.
    a->SetParent(root);
    EXPECT_EQ(probes(), (std::vector<std::string>{"B", "Deep", "Other"}));
    EXPECT_EQ(placed(), (std::vector<std::string>{"A"}));
}

// A program may end with scenes still up (the benchmarks do): their components then leave the
// world's lists as the program's statics go, which must not touch what is already gone.
TEST_F(WorldTest, AProgramEndingWithLiveScenesExitsCleanly) {
    // The statement runs in a child process. std::exit destroys statics but no locals, so the
    // fixture's TearDown does not empty the world first; a crash on the way out would not give
    // code 0.
    EXPECT_EXIT(
        {
            World::CreateObject("Placed")->AddComponent<Placed>();
            World::CreateObject("Probe")->AddComponent<Probe>();
            GameObject* kept = World::CreateObject("Kept");
            kept->AddComponent<Probe>();
            World::DontDestroyOnLoad(kept);
            (void)World::AllOfType<Placed>();
            (void)World::AllOfType<Probe>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
