/*
 * Implements the object tree: ownership and order of children, lookup by path or name, effective
 * active state, 2D placement and attaching components. A parent's children_ vector or a scene's
 * root list owns each attached object, while parent_ and scene_ are plain back pointers that have
 * to be rewritten on every move. Three counters shared by all objects act as version numbers:
 * cached answers are compared with them instead of being cleared one by one. Structural changes
 * are also reported to WorldFrame, so a new mutating method has to bump the right counter and make
 * the matching report.
 */
#include "platform/scene/game_object.h"

#include <algorithm>
#include <deque>

#include "platform/scene/component.h"
#include "platform/scene/internal/world_frame.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace sb {
namespace {
// Changes with every active flag and every parent, so kept answers of activeInHierarchy hold.
std::uint64_t hierarchyVersion = 1;
std::uint64_t lastComponentsStamp = 0;
std::uint64_t pathsVersion = 1;
}  // namespace

std::uint64_t GameObject::PathsVersion() {
    return pathsVersion;
}

void GameObject::PathsChanged() {
    ++pathsVersion;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    ComponentsChanged();
    PathsChanged();
}

void GameObject::ComponentsChanged() {
    // The counter is shared by all objects and never goes back, so a stamp cannot match one given
    // to another object, even one already destroyed at the same address.
    componentsStamp_ = ++lastComponentsStamp;
}

GameObject::~GameObject() {
    // Children first, then own components, so that no component outlives what it points to.
    children_.clear();
    components_.clear();
    PathsChanged();  // its components tell the kept lists of their own going
}

GameObject* GameObject::Child(int i) const {
    if (i < 0 || i >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

// Nothing is reported to WorldFrame here because the new object has no components yet. Its
// activeChecked_ of 0 never equals hierarchyVersion, which starts at 1, so its active state is
// worked out on first request.
GameObject* GameObject::AddChild(std::string name) {
    auto c = std::make_unique<GameObject>(std::move(name));
    c->parent_ = this;
    c->scene_ = scene_;
    children_.push_back(std::move(c));
    return children_.back().get();
}

// Every object stores its own scene_, so a move has to rewrite the whole subtree.
void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

void GameObject::SetParent(GameObject* p, bool keepWorldPosition) {
    if (p == parent_) return;
    for (GameObject* a = p; a; a = a->parent_)
        if (a == this) return;  // would make a cycle
    // The active state and world position have to be read before the detach, while the old
    // ancestors still contribute to them.
    bool wasActive = activeInHierarchy();
    Vec3 wp = WorldPosition();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& v = parent_->children_;
        auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == this; });
        if (it == v.end()) return;
        self = std::move(*it);
        v.erase(it);
    } else if (scene_) {
        self = scene_->ReleaseRoot(this);
    }
    if (!self) return;
    parent_ = p;
    // Bumped only after parent_ has changed, so that an answer cached under the new number already
    // counts the new ancestors.
    ++hierarchyVersion;
    PathsChanged();
    WorldFrame::OnTreeMoved(this);
    if (p) {
        SetSceneRecursive(p->scene_);
        p->children_.push_back(std::move(self));
    } else {
        Scene* s = World::ActiveScene();
        SetSceneRecursive(s);
        if (s) s->AdoptRoot(std::move(self));
    }
    if (keepWorldPosition) SetWorldPosition(wp);
    // Comes last, so whatever reacts to the activation change finds the object in its final
    // parent, scene and position.
    PropagateActive(wasActive);
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    for (int i = 0; i < parent_->ChildCount(); ++i)
        if (parent_->Child(i) == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == this; });
    if (it == v.end()) return;
    auto self = std::move(*it);
    v.erase(it);
    // Clamped against the list without this object, so `i` is its final index. With three
    // siblings, 5 becomes 2 (last) and -1 becomes 0 (first).
    i = std::clamp(i, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + i, std::move(self));
    PathsChanged();
    WorldFrame::OnTreeMoved(this);
}

// An empty path answers this object, and empty or "." segments are skipped, so "./a//b" equals
// "a/b". Each step takes the first live child of that name and never backtracks: with two children
// "a", only the first is searched for "b".
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (seg.empty() || seg == ".") continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == seg && !c->IsDestroyPending()) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    std::deque<const GameObject*> q{this};
    while (!q.empty()) {
        const GameObject* o = q.front();
        q.pop_front();
        for (auto& c : o->children_) {
            if (c->name_ == name && !c->IsDestroyPending()) return c.get();
            q.push_back(c.get());
        }
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Recursion stops at the first inactive object or at an ancestor whose answer is already current.
// A bump of hierarchyVersion anywhere makes every kept answer stale at once.
bool GameObject::activeInHierarchy() const {
    if (activeChecked_ == hierarchyVersion) return activeInHierarchy_;
    bool active = active_ && (!parent_ || parent_->activeInHierarchy());
    activeInHierarchy_ = active;
    activeChecked_ = hierarchyVersion;
    return active;
}

void GameObject::SetActive(bool v) {
    if (active_ == v) return;
    bool was = activeInHierarchy();
    active_ = v;
    ++hierarchyVersion;
    PropagateActive(was);
}

// Reports only a change of the effective state: switching on a child of an inactive parent changes
// active_ but reaches neither WorldFrame call.
void GameObject::PropagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (now)
        WorldFrame::OnActivated(this);
    else
        WorldFrame::OnDeactivated(this);
}

Affine GameObject::LocalMatrix() const {
    return Affine::Trs({transform_.localPosition.x, transform_.localPosition.y},
                       transform_.localRotation,
                       {transform_.localScale.x, transform_.localScale.y});
}

Affine GameObject::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 GameObject::WorldPosition() const {
    Vec2 p =
        parent_
            ? parent_->WorldMatrix().Apply({transform_.localPosition.x, transform_.localPosition.y})
            : Vec2{transform_.localPosition.x, transform_.localPosition.y};
    // Depth lies outside the 2D matrix: z is the plain sum of local z values up the chain,
    // untouched by scale or rotation. Local z values 1, 2 and 4 give 7.
    float z = transform_.localPosition.z;
    for (const GameObject* o = parent_; o; o = o->parent_) z += o->transform_.localPosition.z;
    return {p.x, p.y, z};
}

void GameObject::SetWorldPosition(Vec3 p) {
    if (!parent_) {
        transform_.localPosition = p;
        return;
    }
    Vec2 l = parent_->WorldMatrix().Inverse().Apply({p.x, p.y});
    // Undoes the sum made in WorldPosition: for a wanted z of 5 under a parent at 3, the local z
    // becomes 2.
    float pz = parent_->WorldPosition().z;
    transform_.localPosition = {l.x, l.y, p.z - pz};
}

// Multiplies the factors axis by axis and ignores rotation: a local scale of (3, 1) under a parent
// of (2, 2) gives (6, 2).
Vec2 GameObject::WorldScale() const {
    Vec2 s{transform_.localScale.x, transform_.localScale.y};
    for (const GameObject* o = parent_; o; o = o->parent_) {
        s.x *= o->transform_.localScale.x;
        s.y *= o->transform_.localScale.y;
    }
    return s;
}

// Unlike the templated overload, this one does not call MarkHooks, because the concrete type is no
// longer known. The factories made by registry::Register<T> have already done it.
Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    return Attach(std::move(c));
}

// `c` must not be null. The owner is set before WorldFrame hears of the component, so the report
// never carries one without an object.
Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    ComponentsChanged();
    WorldFrame::OnComponentAdded(raw);
    return raw;
}

}  // namespace sb
