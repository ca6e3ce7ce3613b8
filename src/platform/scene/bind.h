#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sb {

namespace bind_detail {
// The object at `path` below the component's own ("" is the object itself); logs when missing.
GameObject* Child(const Component* self, std::string_view path);
void LogNoComponent(const Component* self, std::string_view path, const std::type_info& type);
}  // namespace bind_detail

// A component's named child and, unless T is GameObject, that child's component of type T.
// Only from Configure (the whole tree is built by then): anywhere else it finds nothing and
// logs "<object path> (<Owner>): binds 'a/b' outside Configure". What is missing is logged in
// one form: "<object path> (<Owner>): no child 'a/b'" or "... 'a/b' has no <T>".
template <class T>
T* Bind(const Component* self, std::string_view path) {
    GameObject* o = bind_detail::Child(self, path);
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return o;
    } else {
        T* t = o->GetComponent<T>();
        if (!t) bind_detail::LogNoComponent(self, path, typeid(T));
        return t;
    }
}

// One row of a binding table: a path and where its object or component goes.
class Binding {
  public:
    template <class T>
    Binding(std::string_view path, T*& out)
        : path_(path), bind_([&out](const Component* self, std::string_view p) {
              out = Bind<T>(self, p);
              return out != nullptr;
          }) {}
    template <class T>
    Binding(std::string_view path, Weak<T>& out)
        : path_(path), bind_([&out](const Component* self, std::string_view p) {
              out = Bind<T>(self, p);
              return static_cast<bool>(out);
          }) {}

    bool Apply(const Component* self) const { return bind_(self, path_); }

  private:
    std::string_view path_;
    std::function<bool(const Component*, std::string_view)> bind_;
};

// Binds every row (each missing one is logged); true when all were found.
//   BindAll(this, {{"ButtonAd", buttonAd}, {"Panel/Title", title}, {"", group}});
bool BindAll(const Component* self, std::initializer_list<Binding> table);

}  // namespace sb
