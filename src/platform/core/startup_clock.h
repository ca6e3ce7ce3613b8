#pragma once

#include <string>
#include <string_view>

namespace sb::startup {

// Where the time to the first shown frame goes: the run marks the end of each start-up step,
// and the first shown frame logs them once, with the seconds since the program began. The
// clock is monotonic and only ever read for this line, so no run's behaviour depends on it.
void Mark(std::string_view step);
// The end of a step that ran beside the others (on a worker): logged with the time it ended,
// apart from the steps in line.
void MarkAside(std::string_view step);
// Logs the steps (once per process) and returns the line; later calls return "".
std::string FirstFrameShown();
// Seconds since the program began.
double Elapsed();

}  // namespace sb::startup
