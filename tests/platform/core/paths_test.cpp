/*
 * Checks that ReadFile returns a file's bytes unchanged, from an empty file to over three
 * megabytes with zero bytes, and fails for a missing path or a folder. Scratch files go into a
 * folder under the system's temporary directory. A second test reads a kernel file from /proc,
 * whose reported size cannot be used as its length.
 */
#include "platform/core/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace sb;

namespace {
std::string Scratch(const std::string& name, const std::string& bytes) {
    auto dir = std::filesystem::temp_directory_path() / "skybat_paths_test";
    std::filesystem::create_directories(dir);
    auto p = dir / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}
}  // namespace

TEST(ReadFile, ReadsEveryByteOfWhatIsThereAndRefusesWhatIsNot) {
    std::string big(3 * 1024 * 1024 + 17, '\0');
    // The shifted term changes the pattern every 512 bytes, so a block read twice or skipped does
    // not match its neighbour.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 + (i >> 9));
    struct Case {
        const char* what;
        std::string path;
        bool ok;
        std::string want;
    } cases[] = {
        {"empty file", Scratch("empty", ""), true, ""},
        {"text", Scratch("text", "a\nb\r\n"), true, "a\nb\r\n"},
        {"megabytes with zero bytes", Scratch("big", big), true, big},
        {"missing", Scratch("x", "") + ".missing", false, ""},
        {"a folder", std::filesystem::temp_directory_path().string(), false, ""},
    };
    for (const auto& c : cases) {
        // Old content must be replaced: for the empty file, out has to end up empty.
        std::string out = "left over";
        EXPECT_EQ(paths::ReadFile(c.path, out), c.ok) << c.what;
        if (c.ok) {
            EXPECT_TRUE(out == c.want) << c.what << ": " << out.size() << " bytes";
        }
    }
}

TEST(ReadFile, FilesThatTellNoSizeAreReadToTheirEnd) {
    // The kernel reports a size of 0 for its own files; they are not empty.
    std::string out;
    ASSERT_TRUE(paths::ReadFile("/proc/self/status", out));
    EXPECT_NE(out.find("Name:"), std::string::npos);
}
