#include "platform/core/paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sb::paths {
namespace {
std::vector<std::string>& Roots() {
    static std::vector<std::string> r = {
#ifdef SKYBAT_ASSET_DIR
        SKYBAT_ASSET_DIR,
#endif
#ifdef SKYBAT_GEN_ASSET_DIR
        SKYBAT_GEN_ASSET_DIR,
#endif
    };
    return r;
}
std::string& Data() {
    static std::string d = ".";
    return d;
}
}  // namespace

void SetAssetRoots(std::vector<std::string> roots) {
    Roots() = std::move(roots);
}
const std::vector<std::string>& AssetRoots() {
    return Roots();
}

std::string Resolve(const std::string& relative) {
    // Content paths never climb out of their roots.
    if (relative.empty() || relative[0] == '/' || relative.find("..") != std::string::npos)
        return "";
    for (const auto& r : Roots()) {
        std::filesystem::path p = std::filesystem::path(r) / relative;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

bool ReadText(const std::string& relative, std::string& out) {
    std::string p = Resolve(relative);
    if (p.empty()) return false;
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

void SetDataDir(std::string dir) {
    Data() = std::move(dir);
}
const std::string& DataDir() {
    return Data();
}

}  // namespace sb::paths
