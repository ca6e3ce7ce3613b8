/*
 * Turns each event into one line of JSON, hands it to the observer and appends it to the open
 * file. Both Emit overloads share EmitFields, and the mutex keeps the lines of different threads
 * from mixing.
 */
#include "platform/core/trace.h"

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/time/time.h"

namespace sb::trace {
namespace {
std::FILE* out = nullptr;
std::mutex mu;
bool writeFailed = false;
Observer observer;

void Append(std::string& s, const TraceValue& v) {
    std::visit(
        [&](auto&& x) {
            using T = std::decay_t<decltype(x)>;
            // Text may hold bytes that are not valid UTF-8; the replace handler substitutes them,
            // where the default handler would throw.
            if constexpr (std::is_same_v<T, std::string>)
                s += nlohmann::json(x).dump(-1, ' ', false,
                                            nlohmann::json::error_handler_t::replace);
            else
                s += nlohmann::json(x).dump();
        },
        v);
}
}  // namespace

bool Open(const std::string& path) {
    std::lock_guard lock(mu);
    if (out) std::fclose(out);
    writeFailed = false;
    out = std::fopen(path.c_str(), "wb");
    return out != nullptr;
}

void Close() {
    std::lock_guard lock(mu);
    // Buffered data can still fail to reach the disk at closing, so the result of fclose counts as
    // a write failure too.
    if (out && std::fclose(out) != 0) writeFailed = true;
    out = nullptr;
}

bool WriteFailed() {
    std::lock_guard lock(mu);
    return writeFailed;
}

bool Enabled() {
    return out != nullptr;
}

template <class Fields>
void EmitFields(std::string_view event, const Fields& fields) {
    // The observer runs before the file check, so it sees events with no file open, and outside
    // the mutex, so it may emit events itself without a deadlock. Such an event's line lands
    // before the line of the one that caused it.
    if (observer) observer(event, std::span<const TraceField>(fields.begin(), fields.size()));
    if (!out) return;
    std::string line = "{\"frame\":" + std::to_string(Time::frameCount()) + ",\"event\":";
    Append(line, std::string(event));
    for (const auto& f : fields) {
        line += ',';
        Append(line, f.key);
        line += ':';
        Append(line, f.value);
    }
    line += "}\n";
    std::lock_guard lock(mu);
    if (out) {
        // Flushing each line keeps the trace complete up to the last event if the process dies.
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size() || std::fflush(out) != 0)
            writeFailed = true;
    }
}

void SetObserver(Observer o) {
    observer = std::move(o);
}

void Emit(std::string_view event, std::initializer_list<TraceField> fields) {
    EmitFields(event, fields);
}
void Emit(std::string_view event, const std::vector<TraceField>& fields) {
    EmitFields(event, fields);
}

}  // namespace sb::trace
