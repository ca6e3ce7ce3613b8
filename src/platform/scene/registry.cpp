#include "platform/scene/registry.h"

#include <map>

#include "platform/scene/component.h"

namespace sb::registry {
namespace {
std::map<std::string, Factory, std::less<>>& Table() {
    static std::map<std::string, Factory, std::less<>> t;
    return t;
}
}  // namespace

void Register(const std::string& type, Factory f) {
    Table()[type] = std::move(f);
}

std::unique_ptr<Component> Create(std::string_view type) {
    auto it = Table().find(type);
    if (it == Table().end()) return nullptr;
    return it->second();
}

bool Known(std::string_view type) {
    return Table().find(type) != Table().end();
}

}  // namespace sb::registry
