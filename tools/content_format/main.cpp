// skybat_content_format [--check] PATH...: rewrites the JSON files under each path (scenes,
// templates, clips) in their canonical layout, or with --check lists those that differ and
// exits 1.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content_format.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    bool check = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check") {
            check = true;
        } else if (fs::is_directory(a)) {
            for (auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".json")
                    files.push_back(e.path());
        } else if (fs::is_regular_file(a)) {
            files.emplace_back(a);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", a.c_str());
            // Paths are all checked before the first file is rewritten, so a mistyped one changes
            // nothing.
            return 2;
        }
    }
    // Directory iteration has no fixed order; sorting makes the messages come out alike each time.
    std::sort(files.begin(), files.end());
    int differing = 0, broken = 0;
    for (const fs::path& f : files) {
        // Binary mode keeps line ends as they are, so the comparison below sees a CRLF file as
        // different.
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        std::string out = sb::content_format::Format(ss.str(), &error);
        // Formatted text ends in a newline and is never empty, so empty means the parse failed.
        // The file is left alone and the others are still handled.
        if (out.empty()) {
            std::fprintf(stderr, "%s: %s\n", f.c_str(), error.c_str());
            ++broken;
            continue;
        }
        if (out == ss.str()) continue;
        ++differing;
        if (check) {
            std::printf("%s: not in the content layout (run skybat_content_format on it)\n",
                        f.c_str());
        } else {
            std::ofstream(f, std::ios::binary) << out;
        }
    }
    // A file that is not JSON outranks layout differences, with or without --check.
    if (broken) return 2;
    return check && differing ? 1 : 0;
}
