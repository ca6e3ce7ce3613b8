#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace sb {

struct WorldImpl;

class Component;
class Scene;
template <class T>
void MarkHooks(Component* c);

// A named object with an active flag, a transform, children and components.
class GameObject final : public Object {
  public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string n) {
        name_ = std::move(n);
        PathsChanged();
    }

    // Hierarchy. Children are owned; SetParent moves ownership (nullptr: becomes a root of the
    // active scene).
    GameObject* parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int i) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* AddChild(std::string name);
    void SetParent(GameObject* p, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int i);
    // "a/b/c" below this object (direct child first segment).
    GameObject* Find(std::string_view path) const;
    // First descendant with this name, breadth first.
    GameObject* FindDeep(std::string_view name) const;
    std::string Path() const;  // from the scene root
    Scene* scene() const { return scene_; }

    // Active flags. The hierarchy's answer is kept until an active flag or a parent changes
    // anywhere.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool v);

    // Placement.
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    Vec2 WorldScale() const;

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... a) {
        auto c = std::make_unique<T>(std::forward<A>(a)...);
        T* raw = c.get();
        MarkHooks<T>(raw);
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Unique to this object's set of components: it changes when one comes or goes, and no
    // other object (alive or gone) ever had it, so lookups of them can be kept under it.
    std::uint64_t componentsStamp() const { return componentsStamp_; }
    // Changes whenever what a Find by path may answer changes anywhere: an object comes, goes,
    // is renamed, moved or marked for destruction. Lookups by path can be kept under it.
    static std::uint64_t PathsVersion();
    static void PathsChanged();

  private:
    void ComponentsChanged();
    Component* Attach(std::unique_ptr<Component> c);
    void SetSceneRecursive(Scene* s);
    void PropagateActive(bool wasActive);

    std::string name_;
    bool active_ = true;
    mutable bool activeInHierarchy_ = true;
    mutable std::uint64_t activeChecked_ = 0;  // the hierarchy's version it was found in
    std::uint64_t componentsStamp_ = 0;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> source_;  // the data entry it was built from, for copies
    friend struct LoaderAccess;
    friend class World;
    friend class WorldFrame;
    friend struct WorldImpl;
    friend class Scene;
};

}  // namespace sb
