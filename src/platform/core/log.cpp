/*
 * Writes log lines to stderr and counts errors. The quiet flag and the counter are atomic, so
 * threads may log while another changes or reads them.
 */
#include "platform/core/log.h"

#include <atomic>
#include <cstdio>

#include "platform/core/trace.h"

namespace sb::log {
namespace {
std::atomic<bool> quiet{false};
std::atomic<int> errors{0};
void Write(const char* level, std::string_view msg) {
    if (quiet) return;
    std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(msg.size()), msg.data());
}
}  // namespace

void Info(std::string_view msg) {
    Write("info", msg);
}
void Warn(std::string_view msg) {
    Write("warn", msg);
}
void Error(std::string_view msg) {
    // Counting and tracing sit outside Write, so quiet mode silences neither.
    ++errors;
    Write("error", msg);
    trace::Emit("error", {{"message", msg}});
}
void SetQuiet(bool q) {
    quiet = q;
}
int ErrorCount() {
    return errors;
}

}  // namespace sb::log
