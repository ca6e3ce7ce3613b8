/*
 * Builds objects from template files and checks three layers of settings: the base template, a
 * variant with its own overrides, and the set entry of an instance in a scene. Tuned stores what
 * its settings give it and Hp reads it back, so each layer shows as a number. Other tests copy
 * live objects, feed in broken scenes and look for the culprit in the error, and rewrite template
 * files on disk to learn which ones are read again. TemplateTest registers Tuned after the engine
 * reset, before anything that names it is loaded.
 */
#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "platform/scene/internal/scene_loader.h"
#include "platform/scene/registry.h"
#include "platform/scene/settings.h"

using namespace sb;

namespace {
class Tuned : public Component {
  public:
    int hp = 0;
    GameObject* target = nullptr;
    std::string spawn;
    void Configure(const Settings& s) override {
        // -1 marks an hp left out of the settings, apart from the member's 0 before Configure and
        // from Hp's -100.
        hp = s.Int("hp", -1);
        target = s.Object("target");
        // The name is checked while the scene loads: a missing or broken template fails the load
        // of the scene that names it.
        spawn = s.Template("spawn");
    }
};

// Returns -100 for a null object or one without Tuned, so a wrong path fails the comparison
// instead of crashing the test.
int Hp(GameObject* o) {
    auto* t = o ? o->GetComponent<Tuned>() : nullptr;
    return t ? t->hp : -100;
}
}  // namespace

class TemplateTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        registry::Register<Tuned>();
    }
};

TEST_F(TemplateTest, AVariantIsItsBaseWithItsOwnOverrides) {
    // The base has 10 for the root and 1 for Arm and Hold, as plain shows below; the variant makes
    // them 20, 2 and 3.
    GameObject* fast = World::Instantiate("variants/fast_pitcher");
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->name(), "FastPitcher");
    EXPECT_EQ(fast->transform().localPosition.x, 5);
    EXPECT_EQ(Hp(fast), 20);
    EXPECT_EQ(Hp(fast->Find("Arm")), 2);
    EXPECT_EQ(Hp(fast->Find("Hold")), 3) << "set reaches into a nested template";
    EXPECT_EQ(fast->GetComponent<Tuned>()->target, fast->Find("Arm"));
    EXPECT_NE(fast->Find("Cap"), nullptr) << "a variant adds children";
    EXPECT_NE(fast->Find("Hold/Second"), nullptr);

    // Built after the variant, so an override that leaked into the base would show here.
    GameObject* plain = World::Instantiate("variants/pitcher");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Hp(plain), 10) << "the base is left as it was";
    EXPECT_EQ(Hp(plain->Find("Arm")), 1);
    EXPECT_EQ(Hp(plain->Find("Hold")), 1);
    EXPECT_EQ(plain->Find("Cap"), nullptr);
}

TEST_F(TemplateTest, InstanceOverridesApplyPerInstance) {
    ASSERT_TRUE(World::LoadSceneFromText("Fix", R"({"objects":[
        {"name":"Left","template":"variants/pitcher","set":{"Tuned":{"hp":5}}},
        {"name":"Right","template":"variants/fast_pitcher",
         "set":{"Arm/Tuned":{"hp":7},"Hold/Tuned":{"hp":8}}},
        {"name":"Plain","template":"variants/pitcher"}]})"));
    Scene* s = World::ActiveScene();
    EXPECT_EQ(Hp(s->Find("Left")), 5);
    EXPECT_EQ(Hp(s->Find("Left/Arm")), 1);
    EXPECT_EQ(Hp(s->Find("Right")), 20) << "what the instance leaves alone comes from the variant";
    // Three layers meet in Arm: 1 from the base, 2 from the variant, 7 from the instance, and the
    // last one wins.
    EXPECT_EQ(Hp(s->Find("Right/Arm")), 7);
    EXPECT_EQ(Hp(s->Find("Right/Hold")), 8);
    EXPECT_EQ(Hp(s->Find("Plain")), 10);
    EXPECT_EQ(s->Find("Right")->GetComponent<Tuned>()->target, s->Find("Right/Arm"));
}

TEST_F(TemplateTest, BrokenVariantsAndOverridesFailTheLoadNamingTheCulprit) {
    struct {
        const char* scene;
        const char* mentions;
    } cases[] = {
        {R"({"objects":[{"name":"A","template":"variants/pitcher","set":{"Arm/Image":{"x":1}}}]})",
         "object 'A': set 'Arm/Image': no Image component there"},
        {R"({"objects":[{"name":"A","template":"variants/pitcher","set":{"Leg/Tuned":{"hp":1}}}]})",
         "set 'Leg/Tuned': no child 'Leg'"},
        {R"({"objects":[{"name":"A","template":"variants/pitcher","set":{"Tuned":3}}]})",
         "set 'Tuned': the settings must be an object"},
        {R"({"objects":[{"name":"A","template":"variants/pitcher","set":[1]}]})", "'set' must map"},
        {R"({"objects":[{"name":"A","template":"variants/cycle_a"}]})", "leads back to itself"},
        {R"({"objects":[{"name":"A","template":"variants/bad_set"}]})",
         "scenes/templates/variants/bad_set.json: set 'Leg/Tuned': no child 'Leg'"},
        {R"({"objects":[{"name":"A","components":[{"type":"Tuned","spawn":"variants/nothing"}]}]})",
         "template 'spawn': scenes/templates/variants/nothing.json: missing"},
        {R"({"objects":[{"name":"A","components":[{"type":"Tuned","spawn":"variants/unknown_type"}]}]})",
         "unknown component type 'NoSuchComponent'"},
    };
    // Some faults lie in nested files: a variant that leads back to itself must end in an error,
    // not in endless loading.
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(World::LoadSceneFromText("Bad", c.scene, &error)) << c.scene;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // The counterpart: a template that can be built passes the same check, and spawn keeps its
    // name, not its file path.
    ASSERT_TRUE(World::LoadSceneFromText(
        "Good",
        R"({"objects":[{"name":"A","components":[{"type":"Tuned","spawn":"variants/pair"}]}]})"));
    EXPECT_EQ(World::ActiveScene()->Find("A")->GetComponent<Tuned>()->spawn, "variants/pair");
}

TEST_F(TemplateTest, ACopyOfALiveObjectIsBuiltAfreshAndPlacedLikeTheOriginal) {
    ASSERT_TRUE(World::LoadSceneFromText("Fix", R"({"objects":[
        {"name":"Canvas","children":[
            {"name":"Proto","active":false,"components":[{"type":"Tuned","hp":4,"target":"Canvas/Proto/Label"}],
             "children":[{"name":"Label"}]},
            {"name":"Fast","template":"variants/pitcher","set":{"Tuned":{"hp":6}}}]}]})"));
    GameObject* proto = World::ActiveScene()->Find("Canvas/Proto");
    ASSERT_NE(proto, nullptr);
    // Changed in code only; the scene text gives no position, so a copy that shows 12, 3 took it
    // from the live object.
    proto->transform().localPosition = {12, 3, 0};
    proto->Find("Label")->SetActive(false);
    GameObject* holder = World::CreateObject("Holder");

    GameObject* copy = World::Instantiate(proto, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->name(), "Proto");
    EXPECT_FALSE(copy->activeSelf()) << "a copy of a hidden prototype is hidden";
    EXPECT_EQ(copy->transform().localPosition, (Vec3{12, 3, 0}));
    EXPECT_FALSE(copy->Find("Label")->activeSelf());
    EXPECT_EQ(Hp(copy), 4);
    // The settings name Canvas/Proto/Label by path, which must come out as the copy's own Label
    // though the copy sits under Holder.
    EXPECT_EQ(copy->GetComponent<Tuned>()->target, copy->Find("Label"))
        << "a reference into the original's subtree points into the copy";

    GameObject* fast = World::Instantiate(World::ActiveScene()->Find("Canvas/Fast"));
    ASSERT_NE(fast, nullptr);
    // 6 comes from the set entry in the scene; the template alone gives 10.
    EXPECT_EQ(Hp(fast), 6) << "an instance's overrides come along";
    EXPECT_EQ(fast->GetComponent<Tuned>()->target, fast->Find("Arm"));

    EXPECT_EQ(World::Instantiate(holder), nullptr) << "made in code: nothing to build from";
    EXPECT_EQ(World::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

// Small templates the game builds by name stay parsed (spawns are built again and again); one
// only checked, nested in a scene, or large is read again the next time it is built. Copies of
// objects built from any of them still build, though their documents' trees are gone.
TEST_F(TemplateTest, OnlySmallTemplatesBuiltByNameStayParsedAndCopiesOfAnyStillBuild) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "template_keep";
    // Files of an earlier run must not be found through the new root.
    fs::remove_all(root);
    fs::create_directories(root / "scenes/templates");
    // Writes a template whose root has the given hp and whose children C0, C1 and so on carry
    // their index as hp; writing the same name again replaces the file.
    auto write = [&](const std::string& name, int hp, int children) {
        std::string kids;
        for (int i = 0; i < children; ++i)
            kids += std::string(i ? "," : "") + R"({"name":"C)" + std::to_string(i) +
                    R"(","components":[{"type":"Tuned","hp":)" + std::to_string(i) + "}]}";
        std::ofstream(root / "scenes/templates" / (name + ".json"))
            << R"({"name":")" << name << R"(","components":[{"type":"Tuned","hp":)" << hp
            << R"(}],"children":[)" << kids << "]}";
    };
    auto roots = paths::AssetRoots();
    std::vector<std::string> withTemp{root.string()};
    // The temporary folder goes first and the usual ones stay behind it; roots keeps the old list
    // for the end of the test.
    withTemp.insert(withTemp.end(), roots.begin(), roots.end());
    paths::SetAssetRoots(withTemp);

    enum class First { ByName, InScene, Checked };
    struct Case {
        const char* name;
        int children;  // 400 make it large
        First first;
        bool readAgain;
    };
    const Case cases[] = {
        {"small_by_name", 2, First::ByName, false},
        {"small_in_scene", 2, First::InScene, true},
        {"small_checked", 2, First::Checked, true},
        {"large_by_name", 400, First::ByName, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, 1, c.children);
        std::string error;
        GameObject* first = nullptr;
        if (c.first == First::ByName) {
            first = World::Instantiate(c.name);
        } else if (c.first == First::InScene) {
            ASSERT_TRUE(World::LoadSceneFromText(
                "Fix", std::string(R"({"objects":[{"name":"X","template":")") + c.name + "\"}]}",
                &error))
                << error;
            first = World::ActiveScene()->Find("X");
        } else {
            // Checking hands back no object, so first stays null and the copy step below is passed
            // over.
            ASSERT_TRUE(loader::CheckTemplate(c.name, error)) << error;
        }
        if (first) {
            EXPECT_EQ(Hp(first), 1);
            // Copies a child rather than the root; C1 has hp 1 by its index, whichever way the
            // template was loaded.
            GameObject* copy = World::Instantiate(first->Find("C1"));
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(Hp(copy), 1);
        }
        // The number in the file now differs from what was parsed before: hp 1 in the next object
        // means the kept tree was used, 2 that the file was read again.
        write(c.name, 2, c.children);
        GameObject* next = World::Instantiate(c.name);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(Hp(next), c.readAgain ? 2 : 1);
        EXPECT_EQ(Hp(next->Find("C0")), 0);
    }
    paths::SetAssetRoots(roots);
}
