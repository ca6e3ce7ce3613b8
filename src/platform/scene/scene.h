#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

namespace sb {

// A set of root objects. The world has the active scene and the persistent one.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }

    GameObject* CreateRoot(std::string name);
    void AdoptRoot(std::unique_ptr<GameObject> o);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* o);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // "Root/child/grandchild"
    GameObject* Find(std::string_view path) const;
    GameObject* FindDeep(std::string_view name) const;

  private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace sb
