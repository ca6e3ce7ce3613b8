// The headless input script from any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/log.h"
#include "platform/input/input_script.h"

// An empty input becomes an empty script; whatever Parse reports, the run passes unless it crashes
// or hangs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sb::log::SetQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    sb::InputScript script;
    std::string error;
    script.Parse(text, &error);
    return 0;
}
