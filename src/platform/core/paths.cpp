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
    namespace fs = std::filesystem;
    std::error_code ec;
    // A folder opens as a file here, with a size that is no size.
    if (fs::is_directory(fullPath, ec)) return false;
    std::ifstream f(fullPath, std::ios::binary);
    if (!f) return false;
    // One read of the known size: the sound clips are megabytes, and a stream copy of them
    // costs several times the read.
    std::uintmax_t size = fs::is_regular_file(fullPath, ec) ? fs::file_size(fullPath, ec) : 0;
    out.clear();
    if (!ec && size > 0) {
        out.resize(size);
        f.read(out.data(), static_cast<std::streamsize>(size));
        out.resize(static_cast<std::size_t>(f.gcount()));
        if (f.bad()) return false;
        if (out.size() < size) return true;  // it shrank meanwhile: that is all there is
    }
    // What a file that tells no size (a pipe, the kernel's files) or grew meanwhile holds.
    std::ostringstream rest;
    rest << f.rdbuf();
    out += rest.str();
    return !f.bad();
}

void SetDataDir(std::string dir) {
    Data() = std::move(dir);
}
const std::string& DataDir() {
    return Data();
}

}  // namespace sb::paths
