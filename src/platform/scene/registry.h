#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace sb {

class Component;
template <class T>
void MarkHooks(Component* c);

// Component types that scene files name. Each module registers its types at start-up from an
// explicit function (static registration would be dropped by the linker); a type's name in
// scene files is its class name without namespaces.
namespace registry {
using Factory = std::function<std::unique_ptr<Component>()>;
// A name taken by another type is refused: the registration is dropped, the error logged and
// kept in Refusals(), and the runner fails to start. The same type again (the next run in a
// process) replaces its own entry.
void Register(const std::string& type, Factory f, const std::type_info& t = typeid(void));
// A C++ type's class name without namespaces ("game::HudController" -> "HudController").
std::string TypeName(const std::type_info& t);
template <class T>
void Register() {
    Register(
        TypeName(typeid(T)),
        [] {
            std::unique_ptr<Component> c(new T());
            MarkHooks<T>(c.get());
            return c;
        },
        typeid(T));
}

// One module's list of types; a type named twice in it is refused as well.
class List {
  public:
    explicit List(std::string module) : module_(std::move(module)) {}
    template <class T>
    List& Add() {
        if (Fresh(TypeName(typeid(T)))) Register<T>();
        return *this;
    }

  private:
    bool Fresh(const std::string& type);
    std::string module_;
    std::set<std::string> names_;
};

// Refused registrations since the last ClearRefusals, one message each.
const std::vector<std::string>& Refusals();
void ClearRefusals();

// The name a C++ type was registered under (messages); its compiler name when unregistered.
std::string NameOf(const std::type_info& t);
std::unique_ptr<Component> Create(std::string_view type);
bool Known(std::string_view type);
}  // namespace registry

}  // namespace sb
