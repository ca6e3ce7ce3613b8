/*
 * Sends each custom event to the trace and, while a file is open, appends it as one JSON line to
 * analytics.jsonl. Open, Close and CustomEvent share a single sink, and its mutex guards the file,
 * its path and the warning flag. When opening or writing fails, the file pointer stays null, so
 * later events reach only the trace until Open succeeds.
 */
#include "platform/analytics/analytics.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/system/clock.h"

namespace sb {

namespace {
struct Sink {
    std::mutex mu;
    std::FILE* f = nullptr;
    std::string path;
    bool warned = false;
};
Sink& K() {
    // Allocated once and never deleted, so a call made while static objects are being destroyed
    // still finds a live mutex.
    static Sink* k = new Sink;
    return *k;
}
}  // namespace

void Analytics::Open(const std::string& dataDir) {
    auto& k = K();
    std::lock_guard lock(k.mu);
    if (k.f) std::fclose(k.f);
    k.warned = false;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    k.path = (std::filesystem::path(dataDir) / "analytics.jsonl").string();
    k.f = std::fopen(k.path.c_str(), "ab");
    if (!k.f) {
        k.warned = true;
        log::Error(Str("analytics: cannot write ", k.path, "; events go to the trace only"));
    }
}

void Analytics::Close() {
    auto& k = K();
    std::lock_guard lock(k.mu);
    if (k.f) std::fclose(k.f);
    k.f = nullptr;
}

void Analytics::CustomEvent(const std::string& name,
                            std::initializer_list<std::pair<std::string, int>> params) {
    std::vector<TraceField> fields;
    fields.reserve(params.size() + 1);
    fields.emplace_back("name", name);
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [key, value] : params) {
        fields.emplace_back(key, value);
        p[key] = value;
    }
    // Done before the file check, so an event is traced even with no file open.
    trace::Emit("analytics", fields);

    auto& k = K();
    std::lock_guard lock(k.mu);
    if (!k.f) return;
    nlohmann::json line = {{"time", Clock::FormatIso(Clock::Now())}, {"name", name}, {"params", p}};
    // The replace handler swaps invalid UTF-8 for U+FFFD; the default strict one would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Flushed at once: the service is told nothing back, so a line is either on disk or lost.
    if (std::fwrite(text.data(), 1, text.size(), k.f) != text.size() || std::fflush(k.f) != 0) {
        if (!k.warned)
            log::Error(Str("analytics: writing ", k.path, " failed; events go to the trace only"));
        k.warned = true;
        std::fclose(k.f);
        k.f = nullptr;
    }
}

}  // namespace sb
