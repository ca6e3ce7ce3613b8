// The asset catalog from any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/assets/asset_catalog.h"
#include "platform/core/log.h"

// Parse's result and error text are ignored, since refusing bad input is a normal outcome; only a
// crash or sanitizer report is a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sb::log::SetQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    sb::AssetCatalog catalog;
    std::vector<std::string> includes;
    std::string error;
    catalog.Parse(text, &includes, &error);
    return 0;
}
