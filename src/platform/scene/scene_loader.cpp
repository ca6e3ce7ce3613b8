/*
 * Turns scene and template JSON into live objects. LoadTemplate reads a template, merges it over
 * its base and shares the tree through a cache; Build walks an entry tree, creates the objects and
 * queues every component in ctx.pending; ConfigureAll then hands the queued components their
 * settings. The queue points straight into the JSON, so the documents have to stay alive until
 * ConfigureAll is done. Objects also remember their document and their place in it, from which
 * SourceOf finds the entry again after the parsed tree is gone.
 */
#include "platform/scene/internal/scene_loader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/json_depth.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"

namespace sb {

using nlohmann::json;

namespace loader {
// A document objects were built from: parsed while its load runs (or while the template cache
// keeps it), its text after that, a fraction of the parsed tree's size.
struct SourceDoc {
    // Null once KeepAsText has run. The source of a kept template never enters ctx.sources, so it
    // keeps its tree for as long as an object or the cache refers to it.
    std::shared_ptr<const json> doc;
    std::string text;
    std::string templateName;  // a template's: loaded again by name, no text kept
};
}  // namespace loader

namespace {
// Where an object's entry lies: its document and a JSON pointer into it.
struct SourceRef {
    std::shared_ptr<const loader::SourceDoc> doc;
    std::string pointer;
};
}  // namespace

// GameObject stores its source as a pointer to void, so its header needs no JSON types. The cast
// in Source is valid only as long as source_ holds a SourceRef and nothing else.
struct LoaderAccess {
    static void SetSource(GameObject* o, std::shared_ptr<const SourceRef> ref) {
        o->source_ = std::move(ref);
    }
    static std::shared_ptr<const SourceRef> Source(const GameObject* o) {
        return std::static_pointer_cast<const SourceRef>(o->source_);
    }
};

namespace {

// Templates of this much text or more are not kept parsed: they are built once a scene (the
// bat selection, a screen), and their trees are several times the text.
constexpr std::size_t kKeptTemplateText = 16 * 1024;

// A small template is kept parsed once the game builds it by name (spawns, again and again),
// with the templates nested in it. One only checked (the batters and pitchers a stage might
// use), nested in a scene, or large stays while a load or its caller holds it.
struct CachedTemplate {
    std::shared_ptr<const json> kept;
    // Lets a second request reuse a tree that a load still holds, without keeping the tree alive
    // itself.
    std::weak_ptr<const json> held;
    bool small = false;
    std::shared_ptr<loader::SourceDoc> source;  // of a kept one, shared by its objects
};

std::map<std::string, CachedTemplate>& TemplateCache() {
    static std::map<std::string, CachedTemplate> cache;
    return cache;
}

// The source document of `doc` for this load: the template cache's own for a kept template,
// otherwise one the load turns into text once configured.
std::shared_ptr<loader::SourceDoc> SourceFor(LoadContext& ctx,
                                             const std::shared_ptr<const json>& doc) {
    // Reuses one SourceDoc per document, so all objects of a load share a single copy of the text.
    // The search runs backwards because the document being built tends to be among the latest
    // added.
    for (auto it = ctx.sources.rbegin(); it != ctx.sources.rend(); ++it)
        if ((*it)->doc == doc) return *it;
    for (auto& [name, c] : TemplateCache()) {
        if (!c.kept) {
            if (c.held.lock() == doc) {
                // A template that is merely held can be loaded again by its name, so the source
                // records that and KeepAsText writes no text for it.
                ctx.sources.push_back(
                    std::make_shared<loader::SourceDoc>(loader::SourceDoc{doc, {}, name}));
                return ctx.sources.back();
            }
            continue;
        }
        // Returned without being added to ctx.sources, which is what spares the kept tree from the
        // reset in KeepAsText.
        if (c.kept == doc) {
            if (!c.source)
                c.source = std::make_shared<loader::SourceDoc>(loader::SourceDoc{doc, {}, {}});
            return c.source;
        }
    }
    ctx.sources.push_back(std::make_shared<loader::SourceDoc>(loader::SourceDoc{doc, {}, {}}));
    return ctx.sources.back();
}

// Compares identity, not content. A copy patched by "set" is another document and does not count
// as kept, so templates nested in it are not promoted to kept ones through it.
bool IsKept(const std::shared_ptr<const json>& doc) {
    for (const auto& [name, c] : TemplateCache())
        if (c.kept && c.kept == doc) return true;
    return false;
}

// The JSON pointer of `j` in `doc` when it is the root or one of a scene's root objects.
bool PointerOf(const json& doc, const json& j, std::string& out) {
    // Addresses are compared, so `j` has to be a reference into `doc` itself; an equal copy would
    // not be found.
    if (&doc == &j) {
        out.clear();
        return true;
    }
    auto objs = doc.find("objects");
    if (objs == doc.end() || !objs->is_array()) return false;
    for (std::size_t i = 0; i < objs->size(); ++i)
        if (&(*objs)[i] == &j) {
            out = "/objects/" + std::to_string(i);
            return true;
        }
    return false;
}

// Build recognises a template file by this directory prefix, so the two have to change together.
std::string TemplateFile(const std::string& name) {
    return "scenes/templates/" + name + ".json";
}

// Keys that are absent leave the object's value alone. That lets an instance's entry, applied
// after its template's, override just the placement it names.
bool ApplyPlacement(const json& j, GameObject* o, const std::string& where, std::string& error) {
    auto vec = [&](const char* key, Vec3& out, bool uniform) -> bool {
        if (!j.contains(key)) return true;
        const json& v = j[key];
        if (uniform && v.is_number()) {
            float f = v.get<float>();
            // A single number scales x and y and sets z to 1: "scale": 2 becomes (2, 2, 1).
            out = {f, f, 1};
            return true;
        }
        if (!v.is_array() || v.size() < 2 || v.size() > 3) {
            error = where + ": '" + key + "' must be [x, y] or [x, y, z]";
            return false;
        }
        for (auto& e : v)
            if (!e.is_number()) {
                error = where + ": '" + key + "' must hold numbers";
                return false;
            }
        out.x = v[0].get<float>();
        out.y = v[1].get<float>();
        // With two numbers z stays as it was, which for an instance is the value its template
        // gave.
        if (v.size() == 3) out.z = v[2].get<float>();
        return true;
    };
    if (!vec("position", o->transform().localPosition, false)) return false;
    if (!vec("scale", o->transform().localScale, true)) return false;
    if (j.contains("rotation")) {
        if (!j["rotation"].is_number()) {
            error = where + ": 'rotation' must be a number";
            return false;
        }
        o->transform().localRotation = j["rotation"].get<float>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) {
            error = where + ": 'active' must be true or false";
            return false;
        }
        o->SetActive(j["active"].get<bool>());
    }
    return true;
}

// Merges one level deep: a value that is itself an object is replaced whole. Merging {"a": {"x":
// 5}} into {"a": {"x": 1, "y": 2}} leaves no "y".
void MergeInto(json& dst, const json& values) {
    for (auto it = values.begin(); it != values.end(); ++it) dst[it.key()] = it.value();
}

// Applies "set": {"[child/path/]Type": {key: value}} to an entry. A nested template instance on
// the way takes the rest of the target into its own "set", so it applies when that one builds.
bool ApplySet(json& entry, const json& set, const std::string& where, std::string& error) {
    if (!set.is_object()) {
        error = where + ": 'set' must map \"[child/]Type\" to settings";
        return false;
    }
    for (auto it = set.begin(); it != set.end(); ++it) {
        const std::string& target = it.key();
        const json& values = it.value();
        std::string sw = where + ": set '" + target + "'";
        if (!values.is_object()) {
            error = sw + ": the settings must be an object";
            return false;
        }
        // The last segment is the component type and the rest the way to it: "Panel/Title/Label"
        // gives type "Label" and rest "Panel/Title", while a bare "Label" aims at the entry
        // itself.
        auto slash = target.rfind('/');
        std::string type = slash == std::string::npos ? target : target.substr(slash + 1);
        std::string rest = slash == std::string::npos ? "" : target.substr(0, slash);
        json* cur = &entry;
        auto delegate = [&](const std::string& key) {
            // Writing to (*cur)["set"] creates it when absent. The outer values are merged over
            // the instance's own overrides for the same target, so the outermost file wins.
            json& inner = (*cur)["set"];
            if (!inner.is_object()) inner = json::object();
            MergeInto(inner[key], values);
        };
        bool delegated = false;
        while (!rest.empty()) {
            // Tested before looking for children, because an instance's children mostly lie in its
            // template's file and not in this entry. With "Panel/Title/Label" and Panel an
            // instance, Panel's "set" receives "Title/Label".
            if (cur->contains("template")) {
                delegate(rest + "/" + type);
                delegated = true;
                break;
            }
            auto cut = rest.find('/');
            std::string seg = rest.substr(0, cut);
            rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
            json* next = nullptr;
            if (cur->contains("children") && (*cur)["children"].is_array())
                for (json& ch : (*cur)["children"])
                    if (ch.is_object() && ch.value("name", std::string("Object")) == seg) {
                        next = &ch;
                        break;
                    }
            if (!next) {
                error = sw + ": no child '" + seg + "'";
                return false;
            }
            cur = next;
        }
        if (delegated) continue;
        json* comp = nullptr;
        if (cur->contains("components") && (*cur)["components"].is_array())
            for (json& c : (*cur)["components"])
                if (c.is_object() && c.value("type", std::string()) == type) {
                    comp = &c;
                    break;
                }
        if (comp) {
            // Components written in the entry itself come before those of its template, so an
            // instance's own additions can be targeted too.
            MergeInto(*comp, values);
        } else if (cur->contains("template")) {
            delegate(type);
        } else {
            error = sw + ": no " + type + " component there";
            return false;
        }
    }
    return true;
}

// `built`: asked for to build it, not only to check it or as a base.
std::shared_ptr<const json> LoadTemplate(const std::string& name, std::set<std::string>& open,
                                         std::string& error, bool built) {
    // The cache is asked first, and a name is stored there only once its whole chain of bases has
    // loaded. `open` holds the names of the chain still in progress.
    auto& cache = TemplateCache();
    if (auto it = cache.find(name); it != cache.end()) {
        CachedTemplate& c = it->second;
        if (c.kept) return c.kept;
        if (auto held = c.held.lock()) {
            // A small template first loaded for a check or as a base is promoted here when the
            // game builds it by name.
            if (built && c.small) c.kept = held;
            return held;
        }
    }
    std::string file = TemplateFile(name);
    // The insert fails when the name is already on the chain, as when A has base B and B has base
    // A; without this the recursion would not end.
    if (!open.insert(name).second) {
        error = file + ": its base leads back to itself";
        return nullptr;
    }
    std::string text;
    if (!paths::ReadText(file, text)) {
        error = file + ": missing or unreadable";
        return nullptr;
    }
    // Checked on the text before parsing, so that too deep a document never becomes a tree.
    if (!JsonNestingWithin(text)) {
        error = file + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return nullptr;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = file + ": malformed JSON";
        return nullptr;
    }
    if (doc.contains("objects")) {
        const json& objs = doc["objects"];
        if (!objs.is_array() || objs.size() != 1 || !objs[0].is_object()) {
            error = file + ": a template holds exactly one root object";
            return nullptr;
        }
        // The root is copied out first because `objs` refers into `doc`, which the next line
        // overwrites.
        json root = objs[0];
        doc = std::move(root);
    }
    if (doc.contains("base")) {
        // A variant: the base's tree, then this file's name, placement, settings overrides and
        // extra components and children.
        if (!doc["base"].is_string()) {
            error = file + ": 'base' is not a text";
            return nullptr;
        }
        auto base = LoadTemplate(doc["base"].get<std::string>(), open, error, false);
        if (!base) {
            error = file + ": base: " + error;
            return nullptr;
        }
        // The base is shared and const, so the variant works on its own copy and does not need the
        // base afterwards.
        json merged = *base;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const std::string& k = it.key();
            if (k == "base" || k == "set") continue;
            // Lists grow and other keys are replaced: base components [A, B] with a variant's [C]
            // give [A, B, C], while the variant's "position" takes the place of the base's.
            if ((k == "components" || k == "children") && it.value().is_array() &&
                merged.contains(k) && merged[k].is_array()) {
                for (const json& e : it.value()) merged[k].push_back(e);
            } else {
                merged[k] = it.value();
            }
        }
        // Runs after the merge, so a target may also be a component or child that this variant
        // adds.
        if (doc.contains("set") && !ApplySet(merged, doc["set"], file, error)) return nullptr;
        doc = std::move(merged);
    } else if (doc.contains("set")) {
        error = file + ": 'set' needs a 'base' (or belongs in an instance)";
        return nullptr;
    }
    open.erase(name);
    auto shared = std::make_shared<const json>(std::move(doc));
    CachedTemplate& c = cache[name];
    c = {};
    // Measured on this file's own text; the size of a base does not count.
    c.small = text.size() < kKeptTemplateText;
    c.held = shared;
    if (built && c.small) c.kept = shared;
    return shared;
}

// The same, from the outside of any chain of bases.
std::shared_ptr<const json> LoadTemplate(const std::string& name, std::string& error, bool built) {
    std::set<std::string> open;
    return LoadTemplate(name, open, error, built);
}

// Component types and nested templates of an entry tree, with the instances' "set" targets.
bool CheckEntry(const json& j, const std::string& where, int depth, std::string& error) {
    if (!j.is_object()) return true;  // Build reports the shape
    // `depth` grows by one for each template entered, not for each child, so it bounds chains of
    // instances. A template nested in itself ends here, since checking keeps no list of open
    // names.
    if (depth > 16) {
        error = where + ": templates nest too deep (a template that contains itself?)";
        return false;
    }
    if (j.contains("template") && j["template"].is_string()) {
        std::string name = j["template"].get<std::string>();
        auto t = LoadTemplate(name, error, false);
        if (!t) {
            error = where + ": " + error;
            return false;
        }
        if (j.contains("set")) {
            // The patch goes into a copy, as the shared tree may be in use elsewhere. Applying it
            // also proves that every target exists.
            json patched = *t;
            if (!ApplySet(patched, j["set"], where, error)) return false;
            if (!CheckEntry(patched, TemplateFile(name), depth + 1, error)) return false;
        } else if (!CheckEntry(*t, TemplateFile(name), depth + 1, error)) {
            return false;
        }
    }
    if (j.contains("components") && j["components"].is_array())
        for (const json& c : j["components"])
            if (c.is_object() && c.contains("type") && c["type"].is_string() &&
                !registry::Known(c["type"].get<std::string>())) {
                error = where + ": unknown component type '" + c["type"].get<std::string>() + "'";
                return false;
            }
    if (j.contains("children") && j["children"].is_array())
        for (const json& c : j["children"])
            if (!CheckEntry(c, where, depth, error)) return false;
    return true;
}

}  // namespace

namespace loader {

// `t` holds the tree while it is checked. Nothing is marked as built, so a check alone does not
// make a template stay in the cache.
bool CheckTemplate(const std::string& name, std::string& error) {
    auto t = LoadTemplate(name, error, false);
    return t && CheckEntry(*t, TemplateFile(name), 0, error);
}

// `path` is what gets opened; `file` serves the error messages only.
bool ReadScene(const std::string& file, const std::string& path, json& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (path.empty() || !f) {
        error = file + ": missing or unreadable";
        return false;
    }
    std::ostringstream text;
    text << f.rdbuf();
    if (!JsonNestingWithin(text.str())) {
        error = file + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    out = json::parse(text.str(), nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = file + ": malformed JSON";
        return false;
    }
    return true;
}

std::shared_ptr<const json> Template(const std::string& name, std::string& error) {
    return LoadTemplate(name, error, true);
}

// Objects already built keep their sources through their own references, and loads in progress
// keep the templates they hold.
void ClearTemplates() {
    TemplateCache().clear();
}

// Takes the parsed document if one is still there, else loads the template by name, else parses
// the kept text. Anything that fails on the way gives null rather than an error message.
std::shared_ptr<const json> SourceOf(const GameObject* o) {
    auto ref = o ? LoaderAccess::Source(o) : nullptr;
    if (!ref || !ref->doc) return nullptr;
    std::shared_ptr<const json> doc = ref->doc->doc;
    std::string error;
    if (!doc && !ref->doc->templateName.empty()) {
        doc = LoadTemplate(ref->doc->templateName, error, false);
        if (!doc) return nullptr;
    } else if (!doc) {
        // The text was written from a tree that parsed: it parses again.
        auto parsed = std::make_shared<const json>(json::parse(ref->doc->text, nullptr, false));
        if (parsed->is_discarded()) return nullptr;
        doc = parsed;
    }
    if (ref->pointer.empty()) return doc;
    const json* entry = nullptr;
    try {
        entry = &doc->at(json::json_pointer(ref->pointer));
    } catch (const json::exception&) {
        return nullptr;
    }
    // The aliasing constructor shares ownership of the whole document but points at the entry, so
    // the entry stays valid as long as the result is held.
    return std::shared_ptr<const json>(doc, entry);
}

// Deeper than any scene of the game, far short of the stack's end.
constexpr int kMaxDepth = 64;

// Creates one object, then its components, then its children recursively. On failure it returns
// null with ctx.error set, and objects made so far stay where they were attached.
GameObject* Build(LoadContext& ctx, const std::shared_ptr<const json>& doc, const json& j,
                  GameObject* parent, const std::string& file, const std::string& parentPath,
                  GameObject* contextRoot, const std::string* at) {
    std::string& error = ctx.error;
    // Counts down again on every way out, including the early error returns.
    struct Deeper {
        int& d;
        explicit Deeper(int& depth) : d(++depth) {}
        ~Deeper() { --d; }
    } deeper(ctx.depth);
    // An instance uses two levels, one for its entry and one for the template's root, because both
    // pass through here.
    if (ctx.depth > kMaxDepth) {
        error = file + ": objects under '" + parentPath + "' nest deeper than " +
                std::to_string(kMaxDepth);
        return nullptr;
    }
    if (!j.is_object()) {
        error = file + ": object entry under '" + parentPath + "' is not an object";
        return nullptr;
    }
    std::string name = j.value("name", std::string("Object"));
    if (j.contains("name") && !j["name"].is_string()) {
        error = file + ": object name under '" + parentPath + "' is not a text";
        return nullptr;
    }
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string where = file + ": object '" + path + "'";
    std::string pointer = at ? *at : std::string();
    // Without a pointer from the caller, only a document's root or a scene's root objects can be
    // located. Any other entry gets no source of its own, and neither do the children written in
    // it.
    const bool located = at || PointerOf(*doc, j, pointer);

    GameObject* o = nullptr;
    if (j.contains("template")) {
        if (!j["template"].is_string()) {
            error = where + ": 'template' is not a text";
            return nullptr;
        }
        std::string tname = j["template"].get<std::string>();
        // Looks only at templates being built around this one. The name is popped after the nested
        // Build, so two sibling instances of one template are fine.
        if (std::find(ctx.templates.begin(), ctx.templates.end(), tname) != ctx.templates.end()) {
            error = where + ": template '" + tname + "' contains itself";
            return nullptr;
        }
        // Nested in a scene or a large template, it is parsed with that load; nested in a
        // template the game builds by name (a spawn), it is built again with each spawn.
        auto tdoc = LoadTemplate(tname, error, IsKept(doc));
        if (!tdoc) {
            error = where + ": " + error;
            return nullptr;
        }
        // ctx.pending will point into this tree, and a template that is not kept would otherwise
        // be gone before its components are configured.
        ctx.held.push_back(tdoc);
        if (j.contains("set")) {
            // The overrides belong to this instance alone, so they go into a copy and the shared
            // tree stays unchanged.
            auto patched = std::make_shared<json>(*tdoc);
            if (!ApplySet(*patched, j["set"], where, error)) return nullptr;
            tdoc = patched;
            ctx.patched.push_back(tdoc);
        }
        // The template's own references are relative to its root.
        ctx.templates.push_back(tname);
        // The template's root takes the instance's place, so it gets the same parent and
        // parentPath. A null contextRoot makes the nested call choose its own.
        o = Build(ctx, tdoc, *tdoc, parent, TemplateFile(tname), parentPath, nullptr);
        ctx.templates.pop_back();
        if (!o) return nullptr;
        // An instance without a name keeps the one from its template. "Object" stands for unnamed
        // here, so writing it out has the same effect.
        o->set_name(name == "Object" ? o->name() : name);
    } else {
        o = parent ? parent->AddChild(name) : ctx.scene->CreateRoot(name);
        // The first object made from a template file becomes the root for path lookups, and is
        // handed down to everything below it in that file.
        if (!contextRoot && file.rfind("scenes/templates/", 0) == 0) contextRoot = o;
    }
    // For an instance this replaces the source set by the nested Build, so a copy starts from the
    // instance's entry with its overrides and not from the bare template.
    if (located)
        LoaderAccess::SetSource(
            o, std::make_shared<const SourceRef>(SourceRef{SourceFor(ctx, doc), pointer}));
    if (!ApplyPlacement(j, o, where, error)) return nullptr;

    if (j.contains("components")) {
        const json& comps = j["components"];
        if (!comps.is_array()) {
            error = where + ": 'components' is not a list";
            return nullptr;
        }
        int idx = 0;
        for (const json& cj : comps) {
            std::string cwhere = where + " component #" + std::to_string(idx++);
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                error = cwhere + ": needs a \"type\"";
                return nullptr;
            }
            std::string type = cj["type"].get<std::string>();
            auto c = registry::Create(type);
            if (!c) {
                error = cwhere + ": unknown component type '" + type + "'";
                return nullptr;
            }
            Component* raw = o->AddComponent(std::move(c));
            // Keeps the address of the settings, not a copy. The entry's `contextRoot` goes along,
            // so components added by an instance resolve paths as the surrounding file does.
            ctx.pending.push_back({raw, &cj, cwhere + " (" + type + ")", contextRoot});
        }
    }
    if (j.contains("children")) {
        const json& ch = j["children"];
        if (!ch.is_array()) {
            error = where + ": 'children' is not a list";
            return nullptr;
        }
        for (std::size_t k = 0; k < ch.size(); ++k) {
            // Extends the parent's pointer: the third child of a scene's first root is
            // "/objects/0/children/2". An empty string is never passed on, since it would mean the
            // document's root.
            const std::string child = located ? pointer + "/children/" + std::to_string(k) : "";
            if (!Build(ctx, doc, ch[k], o, file, path, contextRoot, located ? &child : nullptr))
                return nullptr;
        }
    }
    return o;
}

namespace {
// May run only after configuring, because it drops trees that ctx.pending points into. Objects
// share these SourceDocs, so they see the change from tree to text at once.
void KeepAsText(LoadContext& ctx) {
    for (auto& sd : ctx.sources) {
        if (sd->doc && sd->templateName.empty()) sd->text = sd->doc->dump();
        sd->doc.reset();
    }
    ctx.sources.clear();
}
}  // namespace

// Stops at the first component that reports a failure; in that case no OnSubtreeConfigured runs
// and the documents stay parsed.
bool ConfigureAll(LoadContext& ctx) {
    Scene* scene = ctx.scene;
    for (auto& pc : ctx.pending) {
        // Made anew for each component, so binding is allowed during its Configure but no longer
        // when OnSubtreeConfigured is called.
        const ConfigurePass pass;
        GameObject* root = pc.contextRoot;
        // Paths are tried from the nearest scope outwards: the template's root or the copied
        // object, then the load's scene, then the persistent scene. Null means that none of them
        // has it.
        Settings::Resolver resolve = [&ctx, scene, root](const std::string& p) -> GameObject* {
            if (root) {
                if (p.empty() || p == root->name()) return root;
                // A path may start with the root's name or leave it out: under a root "Card", both
                // "Card/Icon" and "Icon" reach the child "Icon".
                if (p.rfind(root->name() + "/", 0) == 0)
                    if (auto* o = root->Find(p.substr(root->name().size() + 1))) return o;
                if (auto* o = root->Find(p)) return o;
            } else if (ctx.copy && !ctx.copyOf.empty()) {
                // Redirects the original's path to the copy: with copyOf "UI/Card", "UI/Card/Icon"
                // becomes "Icon" below the copy. A path not found there falls through to the
                // scene.
                if (p == ctx.copyOf) return ctx.copy;
                if (p.rfind(ctx.copyOf + "/", 0) == 0)
                    if (auto* o = ctx.copy->Find(p.substr(ctx.copyOf.size() + 1))) return o;
            }
            if (scene)
                if (auto* o = scene->Find(p)) return o;
            if (auto* o = World::PersistentScene()->Find(p)) return o;
            return nullptr;
        };
        Settings s(*pc.settings, pc.where, pc.component->gameObject(), resolve);
        std::string failure;
        s.SetFailureSink(&failure);
        s.Has("type");  // the loader's own key
        pc.component->Configure(s);
        if (!failure.empty()) {
            ctx.error = failure;
            return false;
        }
        // A setting nobody read, such as a misspelled key, is logged but does not fail the load.
        for (const std::string& key : s.Unread())
            log::Error(Str(pc.where, ": no component reads the setting '", key, "'"));
    }
    // Build order puts a parent before its children: backwards, every subtree is settled
    // before its root looks at it.
    for (auto it = ctx.pending.rbegin(); it != ctx.pending.rend(); ++it)
        it->component->OnSubtreeConfigured();
    KeepAsText(ctx);
    return true;
}

}  // namespace loader
}  // namespace sb
