// Scenes and templates from any text: the input is written as a scene and as a template and
// both are loaded with the engine's own components registered.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/scene/world.h"

namespace {
std::string root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sb::log::SetQuiet(true);
    root = (std::filesystem::temp_directory_path() /
            ("skybat-scene-fuzz-" + std::to_string(::getpid())))
               .string();
    std::filesystem::create_directories(root + "/scenes/templates");
    sb::paths::SetAssetRoots({root});
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"/scenes/fuzz.json", "/scenes/templates/fuzz_template.json"})
        std::ofstream(root + name, std::ios::binary | std::ios::trunc) << text;
    sb::Engine::Reset();
    sb::Engine::RegisterCoreComponents();
    sb::World::LoadSceneNow("fuzz");
    sb::World::Instantiate("fuzz_template");
    sb::Engine::Reset();
    return 0;
}
