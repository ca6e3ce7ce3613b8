#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace sb {

// Engine log. Errors also go to the run's trace as "error" events.
namespace log {
void Info(std::string_view msg);
void Warn(std::string_view msg);
void Error(std::string_view msg);
// Silences stderr (tests); the trace still records errors.
void SetQuiet(bool quiet);
// Errors logged since start (tests read it to check a failure was reported).
int ErrorCount();
}  // namespace log

// Str("a", 1, 'b') -> "a1b"
template <class... A>
std::string Str(const A&... a) {
    std::ostringstream os;
    (os << ... << a);
    return os.str();
}

}  // namespace sb
