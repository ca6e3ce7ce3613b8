/*
 * Owns the active scene and the persistent one, and takes their components through waking, frame
 * hooks and destruction. The state behind S() holds a flat list of components, one list per frame
 * hook, and queues for starts, destruction and scene loads. Building registers components without
 * waking them; activation then runs Awake and OnEnable and queues Start, which RunStarts calls.
 * Destroy and LoadScene merely queue their work, and EndOfFrame carries it out: destruction first,
 * then a scene switch, then compaction of the lists. Each kept component kind has a version that
 * rises when its set of components may have changed.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <nlohmann/json.hpp>

#include "platform/core/async_queue.h"
#include "platform/core/json_depth.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/trace.h"
#include "platform/scene/internal/scene_loader.h"
#include "platform/scene/internal/world_frame.h"
#include "platform/time/routine.h"
#include "platform/tween/tween.h"

namespace sb {

using nlohmann::json;

struct WorldImpl {
    static void CallDestroyHooks(GameObject* o);
    static void MarkPending(GameObject* o);
    static void ActivateTree(GameObject* o);
    static void DeactivateTree(GameObject* o);
    static void RunHook(int hook, void (Component::*call)());
    static std::uint32_t KindsInTree(const GameObject* o);
    static void CollectKind(const GameObject* o, std::uint32_t bit, void (*fn)(Component*));
    // Removes from the back, so the children that were there before a failed build stay, provided
    // new ones are appended last.
    static void TrimChildren(GameObject* parent, int keep) {
        while (parent->ChildCount() > keep) parent->children_.pop_back();
    }
};

namespace {

// The parts are shared so that a running read can still write to doc and error after this entry
// has been copied or erased. Neither may be used until parsed is set.
struct AsyncLoadState {
    std::shared_ptr<SceneLoad> load;
    std::shared_ptr<json> doc;
    std::shared_ptr<std::string> error;
    bool parsed = false;
};

// Components in the order they were added, with holes where some went.
struct HookList {
    // A component keeps its index here in hookSlot_. Leaving sets the entry to null instead of
    // erasing it, so other indexes stay valid.
    std::vector<Component*> items;
    int dead = 0;
};

// The values are both indexes into State::hooks and bit positions in a component's hooks_:
// kLateUpdate is 1, so its bit is 2. kHooks is the count.
enum Hook { kUpdate, kLateUpdate, kPostRender, kHooks };

struct State {
    // Scenes alive at exit go first, while the lists their components leave still stand.
    ~State() {
        // Members are destroyed in reverse order of declaration, so without these resets the lists
        // would be gone before the scenes.
        active.reset();
        persistent.reset();
    }
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    // Indexed by a component's slot_, with null holes counted in deadSlots.
    std::vector<Component*> comps;
    int deadSlots = 0;
    // The components that may override each frame hook, in the order of `comps`.
    HookList hooks[kHooks];
    // Weak, because a component can go before its start. The same component may be queued twice;
    // RunStarts skips it once it has started.
    std::vector<Weak<Component>> pendingStart;
    std::vector<Weak<GameObject>> destroyObjs;
    std::vector<Weak<Component>> destroyComps;
    // While set, added components are registered but not woken, and activation changes run no
    // hooks.
    bool building = false;
    bool hasPendingLoad = false;
    // There is one slot, so a second LoadScene before the end of the frame replaces the first.
    std::string pendingLoad;
    std::vector<AsyncLoadState> asyncLoads;
};

State& S() {
    static State s;
    return s;
}

// The kinds World::AllOfType keeps, each with the version of its list.
struct Kind {
    bool (*is)(const Component*);
    std::uint64_t version;
};
std::vector<Kind>& Kinds() {
    // Never destroyed: scenes still alive at exit tell it of their components' going.
    static auto* kinds = new std::vector<Kind>();
    return *kinds;
}

// Bit k of the mask stands for kind k: a mask of 5 raises the versions of kinds 0 and 2.
void BumpKinds(std::uint32_t mask) {
    auto& kinds = Kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (mask & (1u << k)) ++kinds[k].version;
}

std::string SceneFile(const std::string& name) {
    return "scenes/" + name + ".json";
}

// The whole scene is marked before the first hook runs, so hooks see their neighbours as going
// too, and a Destroy call on one of them does nothing. The memory is freed last.
void DestroySceneNow(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    for (auto& r : scene->roots()) WorldImpl::MarkPending(r.get());
    for (auto& r : scene->roots()) WorldImpl::CallDestroyHooks(r.get());
    scene.reset();
}

// Builds the new scene beside the old one and replaces it only on full success. On failure the
// active scene is untouched and error tells why.
bool SwitchTo(const std::string& name, const std::shared_ptr<const json>& doc, std::string& error) {
    auto& st = S();
    auto scene = std::make_unique<Scene>(name);
    LoadContext ctx;
    ctx.scene = scene.get();
    // Holds back Awake until the whole scene has been built and configured.
    st.building = true;
    bool ok = true;
    std::string file = SceneFile(name);
    if (doc->contains("objects")) {
        if (!(*doc)["objects"].is_array()) {
            ctx.error = file + ": 'objects' is not a list";
            ok = false;
        } else {
            for (const json& oj : (*doc)["objects"])
                if (!loader::Build(ctx, doc, oj, nullptr, file, "", nullptr)) {
                    ok = false;
                    break;
                }
        }
    }
    if (ok) ok = loader::ConfigureAll(ctx);
    st.building = false;
    if (!ok) {
        error = ctx.error;
        scene.reset();  // nothing was woken
        return false;
    }
    // The old scene's hooks finish before anything in the new scene wakes. ActiveScene still
    // returns the old scene while they run.
    DestroySceneNow(st.active);
    st.active = std::move(scene);
    WorldFrame::OnStructureChanged();  // the built scene's components are now in the lists
    trace::Emit("scene", {{"name", name}});
    // Works on a copy because an Awake may add a root or move one to the persistent scene, which
    // would break iteration over roots().
    std::vector<GameObject*> roots;
    for (auto& r : st.active->roots()) roots.push_back(r.get());
    for (GameObject* r : roots)
        if (r->activeInHierarchy()) WorldFrame::OnActivated(r);
    return true;
}

GameObject* FindActiveByName(const std::vector<std::unique_ptr<GameObject>>& roots,
                             std::string_view name) {
    // Breadth first, so the match nearest a root wins. Inactive or pending objects are not queued,
    // which cuts off their whole subtree; what is queued is therefore active in the hierarchy.
    std::deque<GameObject*> q;
    for (auto& r : roots)
        if (r->activeSelf() && !r->IsDestroyPending()) q.push_back(r.get());
    while (!q.empty()) {
        GameObject* o = q.front();
        q.pop_front();
        if (o->name() == name) return o;
        for (auto& c : o->children())
            if (c->activeSelf() && !c->IsDestroyPending()) q.push_back(c.get());
    }
    return nullptr;
}

}  // namespace

void WorldImpl::CallDestroyHooks(GameObject* o) {
    for (auto& c : o->components()) {
        // OnDisable pairs with an earlier OnEnable, and OnDestroy with an earlier Awake. The flag
        // is cleared before the call so that a nested change cannot send OnDisable twice. Parents
        // are handled before children.
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
    }
    for (auto& ch : o->children()) WorldImpl::CallDestroyHooks(ch.get());
}

// Stops routines and delayed calls at once, although the objects live on until they are freed, so
// none of them fires in between.
void WorldImpl::MarkPending(GameObject* o) {
    o->MarkDestroyPending();
    GameObject::PathsChanged();
    for (auto& c : o->components()) {
        c->MarkDestroyPending();
        routines::StopOwned(c.get());
        c->CancelInvokes();
    }
    for (auto& ch : o->children()) WorldImpl::MarkPending(ch.get());
}

void WorldImpl::ActivateTree(GameObject* o) {
    if (!o->activeSelf()) return;
    // Loops by index with the size read anew, since Awake and OnEnable may add components and move
    // the vector's storage.
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->IsDestroyPending()) continue;
        if (!c->awoken_) {
            // Set before the call, so that an activation change inside Awake cannot run it a
            // second time.
            c->awoken_ = true;
            c->Awake();
        }
        if (!o->activeInHierarchy()) return;  // Awake deactivated it
        // Tested after Awake, which may have disabled or destroyed the component, or already led
        // to its OnEnable.
        if (c->enabled() && !c->enabledNotified_ && !c->IsDestroyPending()) {
            c->enabledNotified_ = true;
            c->OnEnable();
            if (!c->started_) S().pendingStart.emplace_back(c);
        }
    }
    for (size_t i = 0; i < o->children().size(); ++i)
        WorldImpl::ActivateTree(o->children()[i].get());
}

void WorldImpl::DeactivateTree(GameObject* o) {
    if (!o->activeSelf() && o->parent() && !o->parent()->activeInHierarchy()) {
        // only reached for the root of the change
    }
    for (auto& c : o->components()) {
        routines::StopOwned(c.get());
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
    }
    // Children whose own flag is off are skipped: they were not active in the hierarchy before
    // this change either.
    for (auto& ch : o->children())
        if (ch->activeSelf()) WorldImpl::DeactivateTree(ch.get());
}

// True means the request was queued, not that the scene loaded. Only the file's presence is
// checked here; parsing and building happen in EndOfFrame.
bool World::LoadScene(const std::string& name) {
    if (paths::Resolve(SceneFile(name)).empty()) {
        log::Error(Str(SceneFile(name), ": missing or unreadable"));
        return false;
    }
    S().hasPendingLoad = true;
    S().pendingLoad = name;
    return true;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    AsyncLoadState st;
    st.load = load;
    st.doc = std::make_shared<json>();
    st.error = std::make_shared<std::string>();
    auto doc = st.doc;
    auto err = st.error;
    S().asyncLoads.push_back(st);
    const std::string file = SceneFile(name);
    // The path is resolved on the calling side, and the read step touches just its captured
    // values, not S(). The completion step looks the entry up by its load, because the list may
    // have shifted or been cleared. Progress stays at 0.9 until EndOfFrame has switched scenes.
    AsyncQueue::Run([file, path = paths::Resolve(file), doc,
                     err] { loader::ReadScene(file, path, *doc, *err); },
                    [load] {
                        for (auto& a : S().asyncLoads)
                            if (a.load == load) {
                                a.parsed = true;
                                load->progress = 0.9f;
                            }
                    },
                    3);
    return load;
}

Scene* World::ActiveScene() {
    return S().active.get();
}
Scene* World::PersistentScene() {
    return S().persistent.get();
}
std::string World::ActiveSceneName() {
    return S().active ? S().active->name() : "";
}

// Switches at once, destroying the old scene inside the call. SwitchTo is not reached when the
// read fails.
bool World::LoadSceneNow(const std::string& name) {
    auto doc = std::make_shared<json>();
    std::string error;
    const std::string file = SceneFile(name);
    if (!loader::ReadScene(file, paths::Resolve(file), *doc, error) ||
        !SwitchTo(name, doc, error)) {
        log::Error(error);
        return false;
    }
    return true;
}

bool World::LoadSceneFromText(const std::string& name, const std::string& text,
                              std::string* error) {
    // Text nested too deeply becomes a discarded value without being parsed. Parsing runs with
    // exceptions off and also yields a discarded value on bad input, so one test below covers
    // both.
    auto doc = std::make_shared<json>(JsonNestingWithin(text) ? json::parse(text, nullptr, false)
                                                              : json(json::value_t::discarded));
    std::string err;
    if (doc->is_discarded() || !doc->is_object()) {
        err = SceneFile(name) + ": malformed JSON";
    } else if (SwitchTo(name, doc, err)) {
        return true;
    }
    log::Error(err);
    if (error) *error = err;
    return false;
}

Scene* World::NewEmptyScene(const std::string& name) {
    DestroySceneNow(S().active);
    S().active = std::make_unique<Scene>(name);
    return S().active.get();
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    if (parent) return parent->AddChild(name);
    if (!S().active) S().active = std::make_unique<Scene>("Untitled");
    return S().active->CreateRoot(name);
}

namespace {
// Builds one object from data under `parent` (or as a root of the active scene) and wakes it,
// unless a scene is being built around it. On failure nothing of it is left.
GameObject* BuildLive(LoadContext& ctx, const std::shared_ptr<const json>& doc,
                      const std::string& file, GameObject* parent,
                      const std::function<void(GameObject*)>& beforeWake = {}) {
    auto& st = S();
    if (!st.active) st.active = std::make_unique<Scene>("Untitled");
    // Builds can nest. Restoring the earlier value, not false, keeps an outer build from waking
    // its objects too soon.
    bool wasBuilding = st.building;
    st.building = true;
    Scene* scene = parent ? parent->scene() : st.active.get();
    ctx.scene = scene;
    // These counts mark where the new object begins, for the cleanup on failure. If the parent had
    // 2 children, trimming back to 2 removes just what was added.
    size_t rootsBefore = scene ? scene->roots().size() : 0;
    int childrenBefore = parent ? parent->ChildCount() : 0;
    GameObject* o =
        loader::Build(ctx, doc, *doc, parent, file, parent ? parent->Path() : "", nullptr);
    ctx.copy = o;
    bool ok = o && loader::ConfigureAll(ctx);
    // Runs while building is still set, so its SetActive calls trigger no hooks and Awake already
    // sees the final names, places and flags.
    if (ok && beforeWake) beforeWake(o);
    st.building = wasBuilding;
    if (!ok) {
        log::Error(ctx.error);
        // Drop the partly built tree; none of its hooks ran.
        if (parent) {
            WorldImpl::TrimChildren(parent, childrenBefore);
        } else if (scene) {
            while (scene->roots().size() > rootsBefore)
                scene->ReleaseRoot(scene->roots().back().get());
        }
        return nullptr;
    }
    // An inactive object is left asleep until it is activated. In a nested build, waking is left
    // to the outer one.
    if (o->activeInHierarchy() && !wasBuilding) WorldFrame::OnActivated(o);
    return o;
}

// Gives a fresh copy the names, places and active flags its original has now, object by object
// where the two trees still match.
void TakeLiveState(const GameObject* from, GameObject* to) {
    to->set_name(from->name());
    to->transform() = from->transform();
    to->SetActive(from->activeSelf());
    // Children are paired by index and must share a name. With A, B, C against A, C, the A pair is
    // copied, B against C is not, and the copy's C keeps what its data gave it.
    int n = std::min(from->ChildCount(), to->ChildCount());
    for (int i = 0; i < n; ++i)
        if (from->Child(i)->name() == to->Child(i)->name())
            TakeLiveState(from->Child(i), to->Child(i));
}
}  // namespace

GameObject* World::Instantiate(const std::string& templateName, GameObject* parent) {
    std::string error;
    auto doc = loader::Template(templateName, error);
    if (!doc) {
        log::Error(error);
        return nullptr;
    }
    LoadContext ctx;
    return BuildLive(ctx, doc, "scenes/templates/" + templateName + ".json", parent);
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || original->IsDestroyPending()) {
        log::Error("Instantiate: no object to copy");
        return nullptr;
    }
    // A copy is built again from the data the original came from, so an object made in code has
    // nothing to copy. TakeLiveState then brings over its present names, transforms and active
    // flags.
    auto doc = loader::SourceOf(original);
    std::string path = original->Path();
    if (!doc) {
        log::Error(Str("Instantiate: '", path, "' was made in code, not from scene data"));
        return nullptr;
    }
    LoadContext ctx;
    ctx.copyOf = path;
    return BuildLive(ctx, doc, "copy of '" + path + "'", parent,
                     [original](GameObject* copy) { TakeLiveState(original, copy); });
}

void World::Destroy(GameObject* o) {
    if (!o || o->IsDestroyPending()) return;
    // The object is marked now but freed in EndOfFrame, so pointers to it hold for the rest of the
    // frame. The mark also makes a repeated call harmless.
    WorldImpl::MarkPending(o);
    S().destroyObjs.emplace_back(o);
}

void World::Destroy(Component* c) {
    if (!c || c->IsDestroyPending()) return;
    c->MarkDestroyPending();
    routines::StopOwned(c);
    c->CancelInvokes();
    S().destroyComps.emplace_back(c);
}

void World::DontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    while (o->parent()) o = o->parent();
    // The climb above reached the root, as scenes own whole trees through their roots. Ownership
    // passes from one scene to the other without the object being destroyed or woken again.
    Scene* from = o->scene();
    if (!from || from == S().persistent.get()) return;
    auto owned = from->ReleaseRoot(o);
    if (owned) S().persistent->AdoptRoot(std::move(owned));
}

GameObject* World::Find(std::string_view nameOrPath) {
    for (Scene* s : {ActiveScene(), PersistentScene()}) {
        if (!s) continue;
        // A slash selects lookup by path, otherwise the name is searched. The active scene comes
        // first; an inactive object found by path there lets the search go on to the persistent
        // scene.
        if (nameOrPath.find('/') != std::string_view::npos) {
            GameObject* o = s->Find(nameOrPath);
            if (o && o->activeInHierarchy()) return o;
        } else if (auto* o = FindActiveByName(s->roots(), nameOrPath)) {
            return o;
        }
    }
    return nullptr;
}

void WorldFrame::RunStarts() {
    auto& st = S();
    while (!st.pendingStart.empty()) {
        // The queue is moved out because a Start may add components, which append to it. The outer
        // loop then starts those in the same call.
        auto batch = std::move(st.pendingStart);
        st.pendingStart.clear();
        for (auto& w : batch) {
            Component* c = w.get();
            // A component disabled before its start is dropped here. Enabling or activating it
            // later queues it again, as started_ is still false.
            if (!c || c->started_ || c->IsDestroyPending() || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void WorldImpl::RunHook(int hook, void (Component::*call)()) {
    HookList& list = S().hooks[hook];
    const auto bit = static_cast<std::uint8_t>(1u << hook);
    // Components added by a hook wait for the next frame.
    size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        if (!c || !c->started_ || c->IsDestroyPending() || !c->isActiveAndEnabled()) continue;
        (c->*call)();
        // Components enter this list with the bit set, so a clear bit here has been cleared since.
        if (c->hooks_ & bit) continue;
        // It does not override the hook: off the list (the component is still alive, as
        // destruction waits for the end of the frame).
        list.items[i] = nullptr;
        // With the slot at -1, OnComponentGone will not count this hole a second time.
        c->hookSlot_[hook] = -1;
        ++list.dead;
    }
}

void WorldFrame::RunUpdate() {
    WorldImpl::RunHook(kUpdate, &Component::Update);
}

void WorldFrame::RunLateUpdate() {
    WorldImpl::RunHook(kLateUpdate, &Component::LateUpdate);
}

void WorldFrame::RunPostRender() {
    WorldImpl::RunHook(kPostRender, &Component::OnPostRender);
}

void WorldFrame::ForEachActiveComponent(const std::function<void(Component*)>& fn) {
    auto& comps = S().comps;
    // The size is taken once, so components added by fn are not visited in this pass.
    size_t n = comps.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = comps[i];
        if (c && !c->IsDestroyPending() && c->isActiveAndEnabled()) fn(c);
    }
}

void WorldFrame::EndOfFrame() {
    auto& st = S();
    // Destruction; hooks may destroy more, so repeat until none is left.
    for (int guard = 0; guard < 64 && (!st.destroyComps.empty() || !st.destroyObjs.empty());
         ++guard) {
        // Moving the queue out lets hooks queue more for the next pass. After 64 passes the rest
        // waits for a later call.
        auto comps = std::move(st.destroyComps);
        st.destroyComps.clear();
        for (auto& w : comps) {
            Component* c = w.get();
            if (!c) continue;
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            GameObject* o = c->gameObject();
            auto& v = o->components_;
            auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == c; });
            if (it != v.end()) {
                // Taken out before the erase, so the component's destructor runs at the end of
                // this block, when the vector is whole again and the object has been told.
                auto owned = std::move(*it);
                v.erase(it);
                o->ComponentsChanged();
            }
        }
        auto objs = std::move(st.destroyObjs);
        st.destroyObjs.clear();
        // Hooks run for the whole batch before anything in it is freed, so one object's OnDestroy
        // can still reach another.
        for (auto& w : objs) {
            GameObject* o = w.get();
            if (!o) continue;
            WorldImpl::CallDestroyHooks(o);
        }
        for (auto& w : objs) {
            // Read again from the weak pointer, since freeing an earlier entry may have taken this
            // one along as its child.
            GameObject* o = w.get();
            if (!o) continue;
            std::unique_ptr<GameObject> owned;
            if (GameObject* p = o->parent()) {
                auto& v = p->children_;
                auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == o; });
                if (it != v.end()) {
                    owned = std::move(*it);
                    v.erase(it);
                }
            } else if (o->scene()) {
                owned = o->scene()->ReleaseRoot(o);
            }
        }
    }

    // Scene switch.
    if (st.hasPendingLoad) {
        // Cleared before the load, so that a LoadScene called by a hook during the switch is kept
        // for the next time.
        st.hasPendingLoad = false;
        if (!World::LoadSceneNow(st.pendingLoad))
            log::Error(Str("scene '", st.pendingLoad, "' was not loaded"));
    }
    for (size_t i = 0; i < st.asyncLoads.size(); ++i) {
        // A copy, because its shared parts are needed after the entry is erased.
        auto a = st.asyncLoads[i];
        if (!a.parsed || !a.load->allowSceneActivation) continue;
        st.asyncLoads.erase(st.asyncLoads.begin() + static_cast<long>(i));
        --i;
        // An empty error means the read succeeded. Both outcomes set isDone, so code waiting on it
        // does not hang after a failure.
        std::string error = *a.error;
        if (error.empty() && SwitchTo(a.load->name, a.doc, error)) {
            a.load->progress = 1;
            a.load->isDone = true;
        } else {
            log::Error(error);
            a.load->failed = true;
            a.load->isDone = true;
        }
        break;  // one scene switch a frame
    }

    for (int h = 0; h < kHooks; ++h) {
        HookList& list = st.hooks[h];
        // Compacts when there are over 256 holes and they exceed a quarter of the list: 300 of
        // 1000 qualifies (1200 > 1000), 300 of 1200 does not. It is done here, outside the hook
        // loops, because it changes indexes.
        if (list.dead <= 256 || list.dead * 4 <= static_cast<int>(list.items.size())) continue;
        std::vector<Component*> live;
        live.reserve(list.items.size() - static_cast<size_t>(list.dead));
        for (Component* c : list.items)
            if (c) {
                c->hookSlot_[h] = static_cast<int>(live.size());
                live.push_back(c);
            }
        list.items = std::move(live);
        list.dead = 0;
    }
    // The same rule for the main list, with slot_ rewritten to match the new positions.
    if (st.deadSlots > 256 && st.deadSlots * 4 > static_cast<int>(st.comps.size())) {
        std::vector<Component*> live;
        live.reserve(st.comps.size() - static_cast<size_t>(st.deadSlots));
        for (Component* c : st.comps)
            if (c) {
                c->slot_ = static_cast<int>(live.size());
                live.push_back(c);
            }
        st.comps = std::move(live);
        st.deadSlots = 0;
    }
}

void WorldFrame::SetApplicationPaused(bool paused) {
    WorldFrame::ForEachActiveComponent([paused](Component* c) {
        if (c->awoken_) c->OnApplicationPause(paused);
    });
}

void WorldFrame::Shutdown() {
    auto& st = S();
    DestroySceneNow(st.active);
    DestroySceneNow(st.persistent);
    // A fresh one is made so that PersistentScene does not return null after a shutdown.
    st.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    // The queues are cleared after the scenes, whose destroy hooks may have added to them. A read
    // still running will then find no entry to mark.
    st.pendingStart.clear();
    st.destroyObjs.clear();
    st.destroyComps.clear();
    st.asyncLoads.clear();
    st.hasPendingLoad = false;
    loader::ClearTemplates();
}

void WorldFrame::OnComponentAdded(Component* c) {
    auto& st = S();
    auto& kinds = Kinds();
    // The kind tests run once here and the result is kept in kinds_, so later searches only
    // compare bits.
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].is(c)) c->kinds_ |= 1u << k;
    BumpKinds(c->kinds_);
    c->slot_ = static_cast<int>(st.comps.size());
    st.comps.push_back(c);
    for (int h = 0; h < kHooks; ++h) {
        if (!(c->hooks_ & (1u << h))) continue;
        c->hookSlot_[h] = static_cast<int>(st.hooks[h].items.size());
        st.hooks[h].items.push_back(c);
    }
    // Registration is complete by now. Components added during a build are woken later through
    // ActivateTree, as are those on inactive objects.
    if (st.building) return;
    GameObject* o = c->gameObject();
    if (!o->activeInHierarchy()) return;
    c->awoken_ = true;
    c->Awake();
    // Checked again because Awake may have disabled or destroyed the component, or deactivated its
    // object.
    if (c->enabled() && !c->IsDestroyPending() && o->activeInHierarchy()) {
        c->enabledNotified_ = true;
        c->OnEnable();
        st.pendingStart.emplace_back(c);
    }
}

void WorldFrame::OnComponentGone(Component* c) {
    auto& st = S();
    BumpKinds(c->kinds_);
    // Confirms that the slot really holds this component before clearing it; a slot of -1 fails
    // the first test. Leaving a hole keeps running loops and other slots valid.
    if (c->slot_ >= 0 && c->slot_ < static_cast<int>(st.comps.size()) &&
        st.comps[static_cast<size_t>(c->slot_)] == c) {
        st.comps[static_cast<size_t>(c->slot_)] = nullptr;
        ++st.deadSlots;
    }
    c->slot_ = -1;
    for (int h = 0; h < kHooks; ++h) {
        HookList& list = st.hooks[h];
        int at = c->hookSlot_[h];
        if (at >= 0 && at < static_cast<int>(list.items.size()) &&
            list.items[static_cast<size_t>(at)] == c) {
            list.items[static_cast<size_t>(at)] = nullptr;
            ++list.dead;
        }
        c->hookSlot_[h] = -1;
    }
}

void WorldFrame::OnActivated(GameObject* o) {
    if (S().building) return;
    WorldImpl::ActivateTree(o);
}

void WorldFrame::OnDeactivated(GameObject* o) {
    if (S().building) return;
    WorldImpl::DeactivateTree(o);
}

void WorldFrame::OnComponentEnabledChanged(Component* c) {
    // A component that has not had Awake is left to ActivateTree, which checks enabled itself.
    if (S().building || !c->awoken_) return;
    bool active = c->gameObject()->activeInHierarchy();
    if (c->enabled() && active && !c->enabledNotified_) {
        c->enabledNotified_ = true;
        c->OnEnable();
        if (!c->started_) S().pendingStart.emplace_back(c);
    } else if (!c->enabled() && c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
    }
}

void WorldFrame::OnStructureChanged() {
    BumpKinds(~0u);
}

// Combines the kind bits of a whole subtree, so that moving it raises just the versions of kinds
// found inside.
std::uint32_t WorldImpl::KindsInTree(const GameObject* o) {
    std::uint32_t mask = 0;
    for (auto& c : o->components_) mask |= c->kinds_;
    for (auto& ch : o->children_) mask |= KindsInTree(ch.get());
    return mask;
}

// Goes depth first, parents before children, and includes inactive and pending objects. fn must
// not add or remove components or children, as that would break the loops here.
void WorldImpl::CollectKind(const GameObject* o, std::uint32_t bit, void (*fn)(Component*)) {
    for (auto& c : o->components_)
        if (c->kinds_ & bit) fn(c.get());
    for (auto& ch : o->children_) CollectKind(ch.get(), bit, fn);
}

void WorldFrame::OnTreeMoved(const GameObject* root) {
    // Without a root the affected kinds are unknown, so all versions rise.
    BumpKinds(root ? WorldImpl::KindsInTree(root) : ~0u);
}

int World::RegisterKind(bool (*is)(const Component*)) {
    auto& kinds = Kinds();
    // kinds_ is a mask of 32 bits, one per kind, so a further kind would have no bit.
    if (kinds.size() >= 32) {
        log::Error("World: more than 32 kept component kinds");
        std::abort();
    }
    const int kind = static_cast<int>(kinds.size());
    kinds.push_back({is, 1});
    // Components that already exist missed the test in OnComponentAdded and get their bit here.
    for (Component* c : S().comps)
        if (c && is(c)) c->kinds_ |= 1u << kind;
    return kind;
}

std::uint64_t World::KindVersion(int kind) {
    return Kinds()[static_cast<std::size_t>(kind)].version;
}

void World::ForEachOfKind(int kind, void (*fn)(Component*)) {
    const std::uint32_t bit = 1u << kind;
    // Persistent objects come before those of the active scene. A scene still being built is not
    // visited until it becomes the active one.
    for (Scene* s : {PersistentScene(), ActiveScene()}) {
        if (!s) continue;
        for (auto& r : s->roots()) WorldImpl::CollectKind(r.get(), bit, fn);
    }
}

int World::LiveComponentCount() {
    int n = 0;
    // Covers what is registered in any scene, including one under construction, and skips the
    // holes left by components that went.
    for (Component* c : S().comps)
        if (c) ++n;
    return n;
}

}  // namespace sb
