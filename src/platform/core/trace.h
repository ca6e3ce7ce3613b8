#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sb {

using TraceValue = std::variant<std::int64_t, double, std::string, bool>;

struct TraceField {
    std::string key;
    TraceValue value;
    TraceField(std::string k, std::int64_t v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, int v) : key(std::move(k)), value(std::int64_t{v}) {}
    TraceField(std::string k, double v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, float v) : key(std::move(k)), value(double{v}) {}
    TraceField(std::string k, bool v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    TraceField(std::string k, std::string_view v) : key(std::move(k)), value(std::string(v)) {}
    TraceField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
};

// The run's trace: one JSON object a line, {"frame":N,"event":E,...fields}.
namespace trace {
bool Open(const std::string& path);
void Close();
bool Enabled();
// Whether a line of the open (or last closed) trace file could not be written.
bool WriteFailed();
void Emit(std::string_view event, std::initializer_list<TraceField> fields = {});
// Fields known only at run time (analytics parameters).
void Emit(std::string_view event, const std::vector<TraceField>& fields);
// Sees every event, written to a file or not (the headless script reacts to them). One at a time.
using Observer = std::function<void(std::string_view event, std::span<const TraceField> fields)>;
void SetObserver(Observer observer);
}  // namespace trace

}  // namespace sb
