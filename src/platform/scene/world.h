#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/settings.h"

namespace sb {

// Progress of an asynchronous scene load. The scene is read and built off-frame; it becomes the
// active scene at the end of the frame in which it is ready and activation is allowed.
struct SceneLoad {
    std::string name;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;
    float progress = 0;  // 0.9 while held, 1 when active
};

// Objects, scenes and their lifetimes.
class World {
  public:
    // Loads "scenes/<name>.json" at the end of this frame; false (and logged) when the file is
    // missing or malformed, in which case the current scene stays.
    static bool LoadScene(const std::string& name);
    static std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    static Scene* ActiveScene();
    static Scene* PersistentScene();
    static std::string ActiveSceneName();

    // Builds a scene from its data now (tests, fixtures). The previous active scene is destroyed.
    static bool LoadSceneNow(const std::string& name);
    static bool LoadSceneFromText(const std::string& name, const std::string& json,
                                  std::string* error = nullptr);
    // An empty active scene (tests).
    static Scene* NewEmptyScene(const std::string& name);

    // New empty object in the active scene (or under `parent`).
    static GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Instantiates "scenes/templates/<name>.json" under `parent` (null: a root of the active
    // scene).
    static GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    // A copy of a live object built from the same scene or template data, with the original's
    // current names, places and active flags; references into the original's subtree point into
    // the copy. Objects and components added in code are not copied.
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    // Destruction takes effect at the end of the frame; routines, delayed calls and event
    // handlers of the object stop at once.
    static void Destroy(GameObject* o);
    static void Destroy(Component* c);
    static void DontDestroyOnLoad(GameObject* o);

    static GameObject* Find(std::string_view nameOrPath);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* s : {PersistentScene(), ActiveScene()}) {
            if (!s) continue;
            for (auto& r : s->roots())
                if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : {PersistentScene(), ActiveScene()}) {
            if (!s) continue;
            for (auto& r : s->roots()) r->GetComponentsInChildren<T>(out, includeInactive);
        }
        return out;
    }

    // Every component of type T in the persistent and then the active scene, inactive ones
    // included, in hierarchy order: kept until a T comes, goes or moves with its tree, so the
    // renderer and the canvases look up their cameras, canvases and sprites without a walk a
    // frame even while balls and effects come and go.
    template <class T>
    static const std::vector<T*>& AllOfType() {
        static const int kind =
            RegisterKind([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        static std::vector<T*> list;
        static std::uint64_t version = 0;
        if (version != KindVersion(kind)) {
            list.clear();
            // A component carries the kind only when it is a T, so the cast is sound.
            ForEachOfKind(kind, [](Component* c) { list.push_back(static_cast<T*>(c)); });
            version = KindVersion(kind);
        }
        return list;
    }

    // The kinds AllOfType keeps (at most 32): each component knows which it is, so a change
    // tells the lists it touches without a cast.
    static int RegisterKind(bool (*is)(const Component*));
    static std::uint64_t KindVersion(int kind);
    static void ForEachOfKind(int kind, void (*fn)(Component*));

    // Components alive now (frame phases and bookkeeping: internal/world_frame.h).
    static int LiveComponentCount();
};

template <class T>
T* FindObjectOfType(bool includeInactive) {
    return World::FindObjectOfType<T>(includeInactive);
}

}  // namespace sb
