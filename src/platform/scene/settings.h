#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace sb {

class GameObject;
class Scene;

// The settings of one component entry in a scene or template file. References are paths from
// the scene root ("Canvas/Panel/Button"); a path that does not resolve is logged with the file
// and entry and reads as null.
class Settings {
  public:
    using Resolver = std::function<GameObject*(const std::string&)>;
    // `resolve` maps a reference path to an object (scene root paths in scenes, template-root
    // paths in templates); "./a/b" is always relative to the component's own object.
    Settings(const nlohmann::json& j, std::string where, GameObject* self, Resolver resolve);

    bool Has(const std::string& key) const;
    int Int(const std::string& key, int def = 0) const;
    float Float(const std::string& key, float def = 0) const;
    bool Bool(const std::string& key, bool def = false) const;
    std::string String(const std::string& key, const std::string& def = "") const;
    std::vector<std::string> Strings(const std::string& key) const;
    std::vector<float> Floats(const std::string& key) const;
    Vec2 GetVec2(const std::string& key, Vec2 def = {}) const;
    Vec3 GetVec3(const std::string& key, Vec3 def = {}) const;
    Color GetColor(const std::string& key, Color def = {}) const;  // [r,g,b,a] or "#RRGGBB[AA]"
    // The index of the key's text among `options`, `def` when it is absent; any other value
    // fails the load.
    int Choice(const std::string& key, std::initializer_list<std::string_view> options,
               int def = 0) const;

    // The name of a template to instantiate later; the load fails when it would not build.
    std::string Template(const std::string& key) const;
    std::vector<std::string> Templates(const std::string& key) const;

    GameObject* Object(const std::string& key) const;
    std::vector<GameObject*> Objects(const std::string& key) const;
    template <class T>
    T* Ref(const std::string& key) const;

    // Fails the whole load (a scene keeps the previous one; a template is not instantiated).
    void Fail(const std::string& message) const;
    bool failed() const { return failure_ && !failure_->empty(); }
    void SetFailureSink(std::string* sink) { failure_ = sink; }

    // A component that reads the raw settings is taken to read every key.
    const nlohmann::json& raw() const {
        readAll_ = true;
        return j_;
    }
    // The keys no accessor asked for: the loader reports them as misspelled or stale.
    std::vector<std::string> Unread() const;
    const std::string& where() const { return where_; }
    GameObject* self() const { return self_; }

  private:
    GameObject* Resolve(const std::string& path, const std::string& key) const;
    const nlohmann::json& j_;
    std::string where_;
    GameObject* self_;
    Resolver resolve_;
    std::string* failure_ = nullptr;
    mutable std::set<std::string, std::less<>> read_;
    mutable bool readAll_ = false;
};

Color ParseColor(const std::string& hex, Color def = {});

}  // namespace sb

#include "platform/scene/component.h"

namespace sb {

template <class T>
T* Settings::Ref(const std::string& key) const {
    GameObject* o = Object(key);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace sb
