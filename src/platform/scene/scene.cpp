/*
 * Owns the root objects of one scene and resolves paths that begin with a root's name. Roots enter
 * through CreateRoot or AdoptRoot and leave with their ownership through ReleaseRoot.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/internal/world_frame.h"

namespace sb {

Scene::~Scene() {
    roots_.clear();
}

GameObject* Scene::CreateRoot(std::string name) {
    auto o = std::make_unique<GameObject>(std::move(name));
    o->scene_ = this;
    roots_.push_back(std::move(o));
    return roots_.back().get();
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> o) {
    o->SetSceneRecursive(this);
    o->parent_ = nullptr;
    roots_.push_back(std::move(o));
    // `o` has been moved from by now, so the object is reached through the list.
    WorldFrame::OnTreeMoved(roots_.back().get());
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& u) { return u.get() == o; });
    if (it == roots_.end()) return nullptr;
    auto p = std::move(*it);
    roots_.erase(it);
    WorldFrame::OnTreeMoved(p.get());
    return p;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != first || r->IsDestroyPending()) continue;
        if (slash == std::string_view::npos) return r.get();
        // A failed search goes on to the next root of the same name, unlike GameObject::Find,
        // which commits to the first match.
        if (auto* f = r->Find(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

GameObject* Scene::FindDeep(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->IsDestroyPending()) return r.get();
    // Breadth first holds within one root only: a deep match under the first root beats a shallow
    // one under the second.
    for (auto& r : roots_)
        if (auto* f = r->FindDeep(name)) return f;
    return nullptr;
}

}  // namespace sb
