// The saved-state store's loader from any files: the input is a database file and its log
// (a little-endian 32-bit length, then the file, then the log). Opening never crashes or hangs,
// and what it then reads and writes works.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_store.h"

namespace {
std::string root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sb::log::SetQuiet(true);
    // In memory where the system has such a folder: every open and save syncs its copy.
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::is_directory("/dev/shm", ec)
                                    ? std::filesystem::path("/dev/shm")
                                    : std::filesystem::temp_directory_path();
    root = (tmp / ("skybat-store-fuzz-" + std::to_string(::getpid()))).string();
    std::atexit([] {
        sb::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t mainSize = 0;
    if (size >= 4) std::memcpy(&mainSize, data, 4);
    const char* rest = reinterpret_cast<const char*>(data) + (size >= 4 ? 4 : size);
    const std::size_t restSize = size >= 4 ? size - 4 : 0;
    const std::size_t m = std::min<std::size_t>(mainSize, restSize);
    std::string file(rest, m), log(rest + m, restSize - m);

    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    std::filesystem::create_directories(root);
    const std::string path = root + "/prefs.sqlite3";
    std::ofstream(path, std::ios::binary) << file;
    if (!log.empty()) std::ofstream(path + "-wal", std::ios::binary) << log;

    std::string repaired, why;
    sb::sqlite::LogIsDamaged(log, 1024, repaired, why);

    sb::Prefs::Open(root);
    sb::Prefs::TakeNotice();
    sb::Prefs::GetInt("coin");
    sb::Prefs::GetString("stageList");
    sb::Prefs::GetFloat("playingSp");
    sb::Prefs::HasKey("firstPlay");
    sb::Prefs::SetInt("coin", 1);
    if (sb::Prefs::GetInt("coin") != 1) std::abort();
    sb::Prefs::Save();
    sb::Prefs::Close();
    return 0;
}
