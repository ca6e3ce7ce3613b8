#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sb {

class Component;
class GameObject;
class Scene;
namespace loader {
struct SourceDoc;
}

// Engine side: builds objects from scene and template data. Game code goes through World.
//
// Building happens in two passes so that a component's configuration may look up anything in
// its own subtree: every object and component of the load is created first, then each
// component is configured, then (outside the loader) the tree wakes.
struct LoadContext {
    struct Pending {
        Component* component;
        const nlohmann::json* settings;
        std::string where;
        GameObject* contextRoot;  // template root, or null for scene-root paths
    };
    Scene* scene = nullptr;  // where roots go and scene paths resolve
    std::vector<Pending> pending;
    // Instance copies of templates patched by "set", kept until configured.
    std::vector<std::shared_ptr<const nlohmann::json>> patched;
    // A copy of a live object: paths into the original's subtree resolve into the copy.
    std::string copyOf;
    GameObject* copy = nullptr;
    std::string error;
    // The templates being built, outermost first, and how deep the objects nest.
    std::vector<std::string> templates;
    int depth = 0;
    // Templates the cache does not keep parsed, held until configured.
    std::vector<std::shared_ptr<const nlohmann::json>> held;
    // The documents of this load its objects were built from: kept as text once configured.
    std::vector<std::shared_ptr<loader::SourceDoc>> sources;
};

namespace loader {
// Reads and parses "scenes/<name>.json". Safe on a worker thread when `path` was resolved on
// the main thread beforehand; empty `path` means missing.
bool ReadScene(const std::string& file, const std::string& path, nlohmann::json& out,
               std::string& error);
// One object entry and its children, under `parent` or as a root of the context's scene. No
// hook runs. `doc` owns `entry`; the objects keep where it lies so that they can be copied
// later (`pointer`: that place as a JSON pointer, when the caller knows it).
GameObject* Build(LoadContext& ctx, const std::shared_ptr<const nlohmann::json>& doc,
                  const nlohmann::json& entry, GameObject* parent, const std::string& file,
                  const std::string& parentPath, GameObject* contextRoot,
                  const std::string* pointer = nullptr);
// While one lives, components are being configured and may bind their children (`sb::Bind`);
// at any other time a binding is refused and logged.
class ConfigurePass {
  public:
    ConfigurePass();
    ~ConfigurePass();
    ConfigurePass(const ConfigurePass&) = delete;
    ConfigurePass& operator=(const ConfigurePass&) = delete;
};
// Configures every component built so far, in build order; false on the first failure. Then
// calls each one's OnSubtreeConfigured in the reverse order (children before parents). The
// load's documents are then kept as text only (for copies): their parsed trees go.
bool ConfigureAll(LoadContext& ctx);
// A template the game builds by name, with its base applied; null with `error` set. Small ones
// stay parsed (spawns are built again and again); a large one is parsed again once nothing
// holds it.
std::shared_ptr<const nlohmann::json> Template(const std::string& name, std::string& error);
void ClearTemplates();
// Whether a template would build: its file, bases and "set" targets, its component types, and
// the templates it nests. Configures nothing.
bool CheckTemplate(const std::string& name, std::string& error);
// The data a live object was built from (null when it was made in code), parsed again from
// its document's text unless the template cache holds it.
std::shared_ptr<const nlohmann::json> SourceOf(const GameObject* o);
}  // namespace loader

}  // namespace sb
