// The game's content as one table: every scene and template under assets/ builds from the
// registered component types, and every sprite, clip, template and clip event it names resolves.
// A failure names the file and what is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "common/fixture_components.h"
#include "platform/anim/animator.h"
#include "platform/anim/clip.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/trace.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/text_table.h"
#include "platform/scene/internal/scene_loader.h"
#include "platform/scene/world.h"
#include "runner/runner.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace sb;

namespace {

// Files are listed from this one folder, while the names in them resolve against the generated
// folder too (see SetUp).
const fs::path kAssets = SKYBAT_ASSET_DIR;

// Content names (paths below `folder`, without ".json") of every file there, sorted.
std::vector<std::string> Names(const fs::path& folder, const fs::path& skip = {}) {
    std::vector<std::string> out;
    if (!fs::exists(folder)) return out;
    for (auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        if (!skip.empty() && e.path().string().rfind(skip.string(), 0) == 0) continue;
#if !SKYBAT_DEVMENU
        // The developer menu's content needs its component types, built only with it.
        if (e.path().string().find("devmenu") != std::string::npos ||
            e.path().filename() == "DevMenuScene.json")
            continue;
#endif
        out.push_back(fs::relative(e.path(), folder).replace_extension().generic_string());
    }
    // Directory order is unspecified, so sorting keeps the load order and the failure text the
    // same between runs.
    std::sort(out.begin(), out.end());
    return out;
}

// What is wrong with a sprite address ("" when it resolves).
std::string SpriteProblem(const std::string& address) {
    if (address.empty()) return "";
    if (address.rfind("text:", 0) == 0) {
        std::string key = address.substr(5);
        // -1 asks for the key in every language. A language code and a colon in front of the key,
        // as in "text:CODE:title", narrow the check to that language and are cut off before the
        // lookup.
        int only = -1;
        for (int l = 0; l < TextTable::kLanguageCount; ++l) {
            std::string code = std::string(TextTable::Code(l)) + ":";
            if (key.rfind(code, 0) == 0) {
                key = key.substr(code.size());
                only = l;
            }
        }
        for (int l = 0; l < TextTable::kLanguageCount; ++l)
            if ((only < 0 || only == l) && !TextTable::Has(l, key))
                return "text key '" + key + "' has no " + TextTable::Code(l) + " string";
        return "";
    }
    for (const char* ext : {".svg", ".png"})
        if (!paths::Resolve("sprites/" + address + ext).empty()) return "";
    return "no sprites/" + address + ".svg or .png";
}

// Every "sprite" value in a scene or template tree.
void SpritesIn(const json& j, std::vector<std::string>& out) {
    // A "sprite" entry counts only when it is a string; with any other value the walk goes on into
    // it. Numbers, other strings and a document that failed to parse end the walk with nothing
    // added.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "sprite" && it.value().is_string())
                out.push_back(it.value().get<std::string>());
            else
                SpritesIn(it.value(), out);
        }
    } else if (j.is_array()) {
        for (const json& e : j) SpritesIn(e, out);
    }
}

// Wakes every object below `o` (so that each component registers the clip events it receives)
// and lists the clip events that no component on an animated object receives.
std::vector<std::string> WakeAndCheckEvents(GameObject* o) {
    // The index loop reads the size anew at each step, so children that appear while their parent
    // wakes are woken too.
    std::function<void(GameObject*)> wake = [&](GameObject* g) {
        g->SetActive(true);
        for (size_t i = 0; i < g->children().size(); ++i) wake(g->children()[i].get());
    };
    wake(o);
    // Queried only after the whole tree is awake, or receivers further down would not have
    // registered yet and their events would be listed as unreceived.
    std::vector<Animator*> animators;
    o->GetComponentsInChildren<Animator>(animators, true);
    std::vector<std::string> out;
    for (Animator* a : animators)
        for (auto& m : a->UnreceivedEvents()) out.push_back(m);
    return out;
}

// Opens the program's services headless for each test and collects problems in `errors` from two
// sources: the trace observer and the tests themselves. The tests call Drain after each file, so
// that a message is put under the file that caused it.
class ContentTest : public ::testing::Test {
  protected:
    fs::path dir;
    std::vector<std::string> errors;

    void SetUp() override {
        log::SetQuiet(true);
        paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        // The process id in the name keeps test processes that run side by side out of each
        // other's data.
        dir = fs::temp_directory_path() / ("skybat_content_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        RunOptions o;
        o.headless = true;
        o.clock = "2026-12-26T09:00:00";
        o.dataDir = (dir / "data").string();
        ASSERT_TRUE(OpenServices(o, [] { game::RegisterFixtureComponents(); }));
        // Log output is quiet, so errors are caught from the trace: each string field of an
        // "error" event becomes one entry, and fields of other types are skipped.
        trace::SetObserver([this](std::string_view e, std::span<const TraceField> f) {
            if (e != "error") return;
            for (const auto& field : f)
                if (auto* m = std::get_if<std::string>(&field.value)) errors.push_back(*m);
        });
    }
    void TearDown() override {
        // The observer goes first, since it holds `this` and closing the services may still trace.
        trace::SetObserver(nullptr);
        CloseServices();
        fs::remove_all(dir);
        log::SetQuiet(false);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60.0);
    }
    // The errors logged since the last call, each under `file`.
    std::string Drain(const std::string& file) {
        // Emptying the list matters: otherwise one file's errors would be repeated under each
        // later file.
        std::string all;
        for (auto& e : errors) all += "\n  " + file + ": " + e;
        errors.clear();
        return all;
    }
    std::string SpriteProblems(const std::string& file, const json& doc) {
        std::vector<std::string> sprites;
        SpritesIn(doc, sprites);
        std::string all;
        // The set names a sprite once per file, however often the file uses it.
        for (auto& s : std::set<std::string>(sprites.begin(), sprites.end()))
            if (auto p = SpriteProblem(s); !p.empty())
                all += "\n  " + file + ": sprite '" + s + "': " + p;
        return all;
    }
    static json Read(const std::string& relative) {
        std::string text;
        paths::ReadText(relative, text);
        // With exceptions off, text that does not parse gives a discarded value. It yields no
        // sprites, so the error has to show up when the loader reads the same file.
        return json::parse(text, nullptr, false);
    }
};

}  // namespace

TEST_F(ContentTest, EveryScenesObjectsComponentsSpritesAndClipEventsResolve) {
    auto scenes = Names(kAssets / "scenes", kAssets / "scenes/templates");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(scenes.empty());
    // The title first: it holds the managers that the other scenes find.
    std::stable_partition(scenes.begin(), scenes.end(),
                          [](const std::string& s) { return s == "TitleScene"; });
    std::string problems;
    for (const std::string& name : scenes) {
        std::string file = "scenes/" + name + ".json";
        problems += SpriteProblems(file, Read(file));
        // When the load fails, its reason comes from the errors logged on the way, which Drain
        // collects below.
        if (World::LoadSceneNow(name)) {
            for (size_t i = 0; i < World::ActiveScene()->roots().size(); ++i)
                for (auto& m : WakeAndCheckEvents(World::ActiveScene()->roots()[i].get()))
                    errors.push_back(m);
            Frames(2);
        }
        problems += Drain(file);
    }
    EXPECT_TRUE(problems.empty()) << "content problems:" << problems;
}

TEST_F(ContentTest, EveryTemplateBuildsAndItsSpritesAndClipEventsResolve) {
    std::string problems;
    for (const std::string& name : Names(kAssets / "scenes/templates")) {
        std::string file = "scenes/templates/" + name + ".json";
        std::string error;
        // A template that fails is reported and skipped, so the pointer dereferenced below belongs
        // to one that has been checked.
        if (!loader::CheckTemplate(name, error)) {
            problems += "\n  " + error;
            continue;
        }
        problems += SpriteProblems(file, *loader::Template(name, error));
        // An empty scene per template keeps objects of the last one from being found by the next.
        World::NewEmptyScene("Templates");
        if (GameObject* o = World::Instantiate(name)) {
            for (auto& m : WakeAndCheckEvents(o)) errors.push_back(m);
            Frames(2);
        }
        problems += Drain(file);
    }
    EXPECT_TRUE(problems.empty()) << "content problems:" << problems;
}

TEST_F(ContentTest, EveryClipParsesAndItsSpritesResolve) {
    std::string problems;
    for (const std::string& name : Names(kAssets / "clips")) {
        std::string file = "clips/" + name + ".json";
        auto clip = clips::Load(name);
        // The drain comes before the null check, so that the reason for a failed load is kept
        // under this clip.
        problems += Drain(file);
        if (!clip) continue;
        for (const auto& t : clip->tracks) {
            if (t.prop != AnimProp::Sprite) continue;
            for (const auto& k : t.keys)
                if (auto p = SpriteProblem(k.s); !p.empty())
                    problems +=
                        "\n  " + file + ": track '" + t.path + "' sprite '" + k.s + "': " + p;
        }
    }
    EXPECT_TRUE(problems.empty()) << "content problems:" << problems;
}
