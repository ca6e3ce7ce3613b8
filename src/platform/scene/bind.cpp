/*
 * Resolves the paths of a component's bindings to objects in its own subtree and logs what is
 * missing, naming the component's object and type. A counter raised by each living ConfigurePass
 * decides whether lookups are allowed at all.
 */
#include "platform/scene/bind.h"

#include <string>

#include "platform/core/log.h"
#include "platform/scene/internal/scene_loader.h"
#include "platform/scene/registry.h"

namespace sb {

namespace {
// How many loads are configuring their components right now (a Configure may load a copy).
int configuring = 0;

std::string Owner(const Component* self) {
    std::string path = self && self->gameObject() ? self->gameObject()->Path() : "?";
    return path + " (" + (self ? registry::NameOf(typeid(*self)) : "?") + ")";
}
}  // namespace

namespace bind_detail {
GameObject* Child(const Component* self, std::string_view path) {
    if (configuring == 0) {
        log::Error(Owner(self) + ": binds '" + std::string(path) + "' outside Configure");
        return nullptr;
    }
    GameObject* own = self ? self->gameObject() : nullptr;
    // An empty path means the component's own object; without an owner the result is null and is
    // logged below.
    GameObject* o = !own || path.empty() ? own : own->Find(path);
    if (!o) log::Error(Owner(self) + ": no child '" + std::string(path) + "'");
    return o;
}

void LogNoComponent(const Component* self, std::string_view path, const std::type_info& type) {
    std::string what = path.empty() ? "its object" : "'" + std::string(path) + "'";
    log::Error(Owner(self) + ": " + what + " has no " + registry::NameOf(type));
}
}  // namespace bind_detail

namespace loader {
// A count rather than a flag: when a nested pass ends, 2 drops to 1 and the outer one may still
// bind.
ConfigurePass::ConfigurePass() {
    ++configuring;
}
ConfigurePass::~ConfigurePass() {
    --configuring;
}
}  // namespace loader

bool BindAll(const Component* self, std::initializer_list<Binding> table) {
    bool all = true;
    // Apply stands before "&& all" so that rows after a failed one are still bound and logged.
    for (const Binding& b : table) all = b.Apply(self) && all;
    return all;
}

}  // namespace sb
