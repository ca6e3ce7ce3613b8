#include "platform/scene/bind.h"

#include <string>

#include "platform/core/log.h"
#include "platform/scene/registry.h"

namespace sb {

namespace {
std::string Owner(const Component* self) {
    std::string path = self && self->gameObject() ? self->gameObject()->Path() : "?";
    return path + " (" + (self ? registry::NameOf(typeid(*self)) : "?") + ")";
}
}  // namespace

namespace bind_detail {
GameObject* Child(const Component* self, std::string_view path) {
    GameObject* own = self ? self->gameObject() : nullptr;
    GameObject* o = !own || path.empty() ? own : own->Find(path);
    if (!o) log::Error(Owner(self) + ": no child '" + std::string(path) + "'");
    return o;
}

void LogNoComponent(const Component* self, std::string_view path, const std::type_info& type) {
    std::string what = path.empty() ? "its object" : "'" + std::string(path) + "'";
    log::Error(Owner(self) + ": " + what + " has no " + registry::NameOf(type));
}
}  // namespace bind_detail

bool BindAll(const Component* self, std::initializer_list<Binding> table) {
    bool all = true;
    for (const Binding& b : table) all = b.Apply(self) && all;
    return all;
}

}  // namespace sb
