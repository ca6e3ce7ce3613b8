#include "platform/scene/registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>

#include "platform/scene/component.h"

namespace sb::registry {
namespace {
std::map<std::string, Factory, std::less<>>& Table() {
    static std::map<std::string, Factory, std::less<>> t;
    return t;
}
std::map<std::type_index, std::string>& Names() {
    static std::map<std::type_index, std::string> n;
    return n;
}
}  // namespace

void Name(const std::type_info& t, const std::string& type) {
    Names()[std::type_index(t)] = type;
}

std::string NameOf(const std::type_info& t) {
    if (auto it = Names().find(std::type_index(t)); it != Names().end()) return it->second;
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : t.name();
    std::free(d);
    return out;
}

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
