/*
 * Checks that components find their named children while they are configured, and at no later
 * point. A test loads a small scene from text, in which Panel binds a table of paths in Configure,
 * then compares the pointers it got and the errors that were logged. LateBinder and a direct call
 * try the same lookup too late. The fixture registers the component types so that scene text can
 * name them, and gathers errors through the trace observer.
 */
#include "platform/scene/bind.h"

#include "engine_fixture.h"
#include "platform/core/trace.h"
#include "platform/scene/registry.h"

using namespace sb;

namespace {
// Part and Gauge are empty, as a lookup needs no more than their types.
class Part : public Component {};
class Gauge : public Component {};

// Binds its children while it is configured, as game components do.
class Panel : public Component {
  public:
    // Targets start out null and the flag false, so a row that finds nothing can be told from one
    // that bound.
    GameObject* arm = nullptr;
    Part* part = nullptr;
    Weak<Part> weakPart;
    Gauge* gauge = nullptr;
    Part* own = nullptr;
    bool all = false;
    // The type of each target decides what is bound: a GameObject pointer takes the child itself,
    // the others a component on it. Paths start at the panel's object, and the last row looks on
    // that object itself.
    void Configure(const Settings&) override {
        all = BindAll(this, {{"Arm", arm},
                             {"Arm/Hand", part},
                             {"Arm/Hand", weakPart},
                             {"Meter", gauge},
                             {"", own}});
    }
};

// Binds too late: after its load was configured, and when it wakes.
class LateBinder : public Component {
  public:
    GameObject* afterConfigure = nullptr;
    GameObject* atAwake = nullptr;
    void OnSubtreeConfigured() override { afterConfigure = Bind<GameObject>(this, "Arm"); }
    void Awake() override { atAwake = Bind<GameObject>(this, "Arm"); }
};

class BindTest : public EngineTest {
  protected:
    // The first field of each "error" trace event, in the order they were logged.
    std::vector<std::string> errors;
    void SetUp() override {
        EngineTest::SetUp();
        registry::Register<Part>();
        registry::Register<Gauge>();
        registry::Register<Panel>();
        registry::Register<LateBinder>();
        // The observer holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is gone.
        trace::SetObserver([this](std::string_view e, std::span<const TraceField> f) {
            if (e == "error" && !f.empty()) errors.push_back(std::get<std::string>(f[0].value));
        });
    }
    void TearDown() override {
        // Removed before the base tears down, so nothing logged from there on reaches the list.
        trace::SetObserver(nullptr);
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(BindTest, BindsNamedChildrenAndTheirComponentsAtConfiguration) {
    ASSERT_TRUE(World::LoadSceneFromText("Fix", R"({"objects":[{"name":"Ui","children":[
        {"name":"Panel","components":[{"type":"Panel"},{"type":"Part"}],"children":[
            {"name":"Arm","children":[{"name":"Hand","components":[{"type":"Part"}]}]},
            {"name":"Meter","components":[{"type":"Gauge"}]}]}]}]})"));
    auto* p = World::ActiveScene()->Find("Ui/Panel")->GetComponent<Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->all);
    EXPECT_EQ(p->arm, World::ActiveScene()->Find("Ui/Panel/Arm"));
    EXPECT_EQ(p->part, p->arm->Find("Hand")->GetComponent<Part>());
    // The plain and the weak target name the same path and must reach the same component.
    EXPECT_EQ(p->weakPart.get(), p->part);
    ASSERT_NE(p->gauge, nullptr);
    EXPECT_EQ(p->own, p->gameObject()->GetComponent<Part>());
    EXPECT_TRUE(errors.empty());
}

// Every missing row is reported, each in the same form, and the others still bind.
TEST_F(BindTest, ReportsEveryMissingChildOrComponentInOneForm) {
    ASSERT_TRUE(World::LoadSceneFromText("Fix", R"({"objects":[{"name":"Ui","children":[
        {"name":"Panel","components":[{"type":"Panel"}],"children":[
            {"name":"Arm","children":[{"name":"Hand"}]}]}]}]})"))
        << "a missing name is logged, not a failed load";
    auto* p = World::ActiveScene()->Find("Ui/Panel")->GetComponent<Panel>();
    // One failed row makes the result false, yet BindAll goes through the rest of the table.
    EXPECT_FALSE(p->all);
    EXPECT_NE(p->arm, nullptr);
    EXPECT_EQ(p->gauge, nullptr);
    EXPECT_EQ(p->part, nullptr);
    // Four of the five rows fail, listed in table order. "Arm/Hand" appears twice because the
    // plain and the weak target each ask for it. The object is there but lacks the component,
    // while "Meter" is not there at all, hence the different wording.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Ui/Panel (Panel): 'Arm/Hand' has no Part",
                          "Ui/Panel (Panel): 'Arm/Hand' has no Part",
                          "Ui/Panel (Panel): no child 'Meter'",
                          "Ui/Panel (Panel): its object has no Part",
                      }));
}

// Children are bound in Configure only: a later lookup, which might see an object a running
// game has moved, renamed or destroyed, finds nothing and says why.
TEST_F(BindTest, ABindingOutsideConfigureFindsNothingAndIsLogged) {
    ASSERT_TRUE(World::LoadSceneFromText("Fix", R"({"objects":[{"name":"Ui","children":[
        {"name":"Panel","components":[{"type":"Panel"},{"type":"Part"},{"type":"LateBinder"}],"children":[
            {"name":"Arm","children":[{"name":"Hand","components":[{"type":"Part"}]}]},
            {"name":"Meter","components":[{"type":"Gauge"}]}]}]}]})"));
    // A frame is run so that LateBinder has woken and made its second attempt.
    Frames(1);
    auto* p = World::ActiveScene()->Find("Ui/Panel")->GetComponent<Panel>();
    auto* late = p->gameObject()->GetComponent<LateBinder>();
    EXPECT_TRUE(p->all) << "Configure binds";
    EXPECT_EQ(late->afterConfigure, nullptr);
    EXPECT_EQ(late->atAwake, nullptr);
    // "Meter" is there with its Gauge, and Configure did bind it, so the null comes from the late
    // call alone.
    EXPECT_EQ(Bind<Gauge>(p, "Meter"), nullptr);
    // In order of the attempts: after configuration, at Awake, then the direct call above.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Ui/Panel (LateBinder): binds 'Arm' outside Configure",
                          "Ui/Panel (LateBinder): binds 'Arm' outside Configure",
                          "Ui/Panel (Panel): binds 'Meter' outside Configure",
                      }));
}
