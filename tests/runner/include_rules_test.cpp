// The include rules, kept by a scan of the sources: the engine never reaches into the game,
// SDL and SQLite stay inside the engine (and out of its lower layers but input), the lower
// engine never reaches up into the loop or the services, and nobody includes another folder's
// internals; each game folder uses only the game folders below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file;  // relative to src/
    int line;
    std::string target;
    bool angled;
};

std::vector<Include> IncludesUnder(const fs::path& src) {
    static const std::regex re(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    for (auto& e : fs::recursive_directory_iterator(src)) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(e.path());
        std::string line;
        int n = 0;
        std::smatch m;
        while (std::getline(in, line)) {
            ++n;
            if (std::regex_search(line, m, re))
                out.push_back({fs::relative(e.path(), src).generic_string(), n, m[2], m[1] == "<"});
        }
    }
    return out;
}

// "home/screens/map.cpp" -> "home"; the top folder of a source or of an included header.
std::string Top(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// The folder that owns an "internal/" header ("platform/scene/internal/x.h" -> "platform"), or
// "" when the header is public.
std::string InternalOwner(const std::string& header) {
    auto at = header.find("/internal/");
    return at == std::string::npos ? "" : Top(header);
}

// "platform/render/x.h" -> "render"; "" outside platform/.
std::string EngineFolder(const std::string& path) {
    if (Top(path) != "platform") return "";
    auto at = path.find('/') + 1;
    auto end = path.find('/', at);
    return end == std::string::npos ? "" : path.substr(at, end - at);
}

// The engine below the frame loop and the services: objects, time, events, tweens, the
// animator and input.
bool LowerEngine(const std::string& folder) {
    for (const char* f : {"core", "scene", "time", "event", "tween", "anim", "input"})
        if (folder == f) return true;
    return false;
}

// The game's folders, each with the game folders below it that it may use (as its CMake module
// links them); the runner and the program sit above them all.
const std::vector<std::pair<std::string, std::vector<std::string>>> kGameFolders = {
    {"state", {}},
    {"audio", {"state"}},
    {"widgets", {"state", "audio"}},
    {"title", {"state", "audio", "widgets"}},
    {"match_ui", {"state", "audio", "widgets"}},
    {"match", {"state", "audio", "widgets", "match_ui"}},
    {"home/screens", {"state", "audio", "widgets"}},
    {"home/shell", {"state", "audio", "widgets", "home/screens"}},
    {"devmenu", {"state", "audio", "widgets", "home/screens"}},
};

// The game folder of a path ("home/shell/x.cpp" -> "home/shell"), or nullptr.
const std::pair<std::string, std::vector<std::string>>* GameFolder(const std::string& path) {
    for (const auto& f : kGameFolders)
        if (path.rfind(f.first + "/", 0) == 0) return &f;
    return nullptr;
}

// The broken rule, or "" when the include is fine.
std::string Broken(const Include& i) {
    std::string from = Top(i.file);
    bool engine = from == "platform";
    std::string folder = EngineFolder(i.file);
    if (i.angled) {
        bool sdl = i.target.rfind("SDL", 0) == 0;
        bool system = sdl || i.target.rfind("sqlite3", 0) == 0;
        if (system && !engine) return "SDL and SQLite headers belong to platform/";
        // Input pumps the platform's events; the rest of the lower engine stays portable.
        if (sdl && (LowerEngine(folder) || folder == "loop") && folder != "input")
            return "SDL below the services is input's alone";
        return "";
    }
    if (engine && Top(i.target) != "platform") return "platform/ includes a game header";
    std::string to = EngineFolder(i.target);
    if (LowerEngine(folder) && !to.empty() && !LowerEngine(to))
        return "the lower engine includes the frame loop or a service (" + to + "/)";
    if (auto* from = GameFolder(i.file); from) {
        auto* to = GameFolder(i.target);
        if (to && to != from &&
            std::find(from->second.begin(), from->second.end(), to->first) == from->second.end())
            return from->first + "/ is not above " + to->first + "/";
    }
    std::string owner = InternalOwner(i.target);
    // The runner starts and stops the engine, so it may use the engine side.
    if (!owner.empty() && owner != from && !(owner == "platform" && from == "runner"))
        return "an internal header of " + owner + "/";
    return "";
}

}  // namespace

TEST(IncludeRules, TheSourcesKeepTheLayers) {
    auto includes = IncludesUnder(fs::path(SKYBAT_TEST_DIR) / ".." / "src");
    ASSERT_GT(includes.size(), 100u);
    std::string broken;
    for (const Include& i : includes)
        if (std::string why = Broken(i); !why.empty())
            broken += "\n  src/" + i.file + ":" + std::to_string(i.line) + " includes " +
                      (i.angled ? "<" : "\"") + i.target + (i.angled ? ">" : "\"") + ": " + why;
    EXPECT_TRUE(broken.empty()) << "include rules broken:" << broken;
}

TEST(IncludeRules, EachRuleCatchesWhatItIsFor) {
    struct {
        Include include;
        bool broken;
    } cases[] = {
        {{"platform/ui/button.cpp", 1, "widgets/txt_controller.h", false}, true},
        {{"platform/ui/button.cpp", 1, "platform/ui/image.h", false}, false},
        {{"platform/render/render.cpp", 1, "SDL.h", true}, false},
        {{"widgets/txt_controller.cpp", 1, "SDL.h", true}, true},
        {{"state/prefs_bridge.cpp", 1, "sqlite3.h", true}, true},
        {{"match/ball.cpp", 1, "vector", true}, false},
        {{"match/ball.cpp", 1, "platform/scene/internal/scene_loader.h", false}, true},
        {{"runner/runner.cpp", 1, "platform/scene/internal/scene_loader.h", false}, false},
        {{"platform/scene/world.cpp", 1, "platform/scene/internal/scene_loader.h", false}, false},
        {{"match/ball.cpp", 1, "match_ui/internal/layout.h", false}, true},
        {{"match_ui/gauge.cpp", 1, "match_ui/internal/layout.h", false}, false},
        {{"match/ball.cpp", 1, "match_ui/gauge.h", false}, false},
        {{"platform/input/event_pump.cpp", 1, "SDL.h", true}, false},
        {{"platform/scene/world.cpp", 1, "SDL.h", true}, true},
        {{"platform/loop/engine.cpp", 1, "SDL.h", true}, true},
        {{"platform/core/engine.h", 1, "platform/loop/engine.h", false}, true},
        {{"platform/input/input.cpp", 1, "platform/render/screen.h", false}, true},
        {{"platform/loop/engine.cpp", 1, "platform/input/input.h", false}, false},
        {{"platform/ui/ui_frame.cpp", 1, "platform/input/internal/event_pump.h", false}, false},
        {{"home/shell/ui_hud_controller.cpp", 1, "title/title_controller.h", false}, true},
        {{"home/shell/ui_hud_controller.cpp", 1, "home/screens/map.h", false}, false},
        {{"home/screens/map.cpp", 1, "home/shell/window_manager.h", false}, true},
        {{"match_ui/hud.cpp", 1, "match/game_controller.h", false}, true},
        {{"match/ball.cpp", 1, "widgets/txt_controller.h", false}, false},
        {{"widgets/txt_controller.cpp", 1, "state/game_data.h", false}, false},
        {{"state/game_data.cpp", 1, "widgets/txt_controller.h", false}, true},
        {{"runner/runner.cpp", 1, "devmenu/dev_menu.h", false}, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(!Broken(c.include).empty(), c.broken)
            << c.include.file << " -> " << c.include.target;
}
