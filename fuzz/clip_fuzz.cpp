// Animation clips from any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/clip.h"
#include "platform/core/log.h"

// The input is copied because it need not end in a zero; a refused clip still counts as a pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sb::log::SetQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    sb::clips::Parse("fuzz", text, &error);
    return 0;
}
