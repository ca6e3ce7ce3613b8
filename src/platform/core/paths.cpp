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
    return !p.empty() && ReadFile(p, out);
}

bool ReadFile(const std::string& fullPath, std::string& out) {
    std::ifstream f(fullPath, std::ios::binary | std::ios::ate);
    if (!f) return false;
    // One read of the known size: the sound clips are megabytes, and a stream copy of them
    // costs several times the read.
    std::streamoff size = f.tellg();
    if (size > 0 && f.seekg(0)) {
        out.resize(static_cast<std::size_t>(size));
        f.read(out.data(), size);
        out.resize(static_cast<std::size_t>(f.gcount()));
        if (f.gcount() < size) return f.eof() && !f.bad();
        // A file that grew meanwhile is read to its end.
        if (f.peek() == std::char_traits<char>::eof()) return !f.bad();
    } else {
        // No size ahead (a pipe, a file in /proc): read to the end.
        f.clear();
        out.clear();
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    out += ss.str();
    return !f.bad();
}

void SetDataDir(std::string dir) {
    Data() = std::move(dir);
}
const std::string& DataDir() {
    return Data();
}

}  // namespace sb::paths
