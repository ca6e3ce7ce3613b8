#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace sb {

class Component;
template <class T>
void MarkHooks(Component* c);

// Component types that scene files name. Each module registers its types at start-up from an
// explicit function (static registration would be dropped by the linker).
namespace registry {
using Factory = std::function<std::unique_ptr<Component>()>;
void Register(const std::string& type, Factory f);
// The name a C++ type was registered under (messages); its compiler name when unregistered.
void Name(const std::type_info& t, const std::string& type);
std::string NameOf(const std::type_info& t);
template <class T>
void Register(const std::string& type) {
    Register(type, [] {
        std::unique_ptr<Component> c(new T());
        MarkHooks<T>(c.get());
        return c;
    });
    Name(typeid(T), type);
}
std::unique_ptr<Component> Create(std::string_view type);
bool Known(std::string_view type);
}  // namespace registry

}  // namespace sb
