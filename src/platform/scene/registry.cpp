/*
 * Maps type names to component factories, and C++ types back to their registered names for
 * messages. Register fills both tables, Create and Known read the first and NameOf the second;
 * refused names are logged and collected for Refusals.
 */
#include "platform/scene/registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace sb::registry {
namespace {
struct Entry {
    Factory factory;
    std::type_index type;
};
// A function-local static exists from its first use, whatever the start-up order. The transparent
// std::less<> lets Create and Known search by string_view without building a string.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> t;
    return t;
}
std::map<std::type_index, std::string>& Names() {
    static std::map<std::type_index, std::string> n;
    return n;
}
std::vector<std::string>& RefusalList() {
    static std::vector<std::string> r;
    return r;
}
void Refuse(std::string message) {
    log::Error(message);
    RefusalList().push_back(std::move(message));
}
std::string Demangled(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the free below, which accepts null
    // too. On failure the raw name is used.
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : name;
    std::free(d);
    return out;
}
}  // namespace

std::string TypeName(const std::type_info& t) {
    std::string full = Demangled(t.name());
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string NameOf(const std::type_info& t) {
    if (auto it = Names().find(std::type_index(t)); it != Names().end()) return it->second;
    return Demangled(t.name());
}

void Register(const std::string& type, Factory f, const std::type_info& t) {
    auto& table = Table();
    if (auto it = table.find(type); it != table.end() && it->second.type != std::type_index(t)) {
        Refuse(Str("component type '", type, "' is registered by ",
                   Demangled(it->second.type.name()), "; ", Demangled(t.name()),
                   " cannot take its name"));
        return;
    }
    // Entry has no default constructor because of its type_index, so table[type] would not
    // compile.
    table.insert_or_assign(type, Entry{std::move(f), std::type_index(t)});
    if (t != typeid(void)) Names()[std::type_index(t)] = type;
}

// Tells only whether this list has seen the name before; on a repeat, Add skips Register and the
// first registration stays.
bool List::Fresh(const std::string& type) {
    if (names_.insert(type).second) return true;
    Refuse(Str("component type '", type, "' is registered twice in ", module_));
    return false;
}

const std::vector<std::string>& Refusals() {
    return RefusalList();
}

void ClearRefusals() {
    RefusalList().clear();
}

std::unique_ptr<Component> Create(std::string_view type) {
    auto it = Table().find(type);
    if (it == Table().end()) return nullptr;
    return it->second.factory();
}

bool Known(std::string_view type) {
    return Table().find(type) != Table().end();
}

}  // namespace sb::registry
