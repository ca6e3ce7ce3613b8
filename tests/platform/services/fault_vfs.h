#pragma once

#include <sqlite3.h>

#include <string>

// A SQLite file system over the real one that can refuse writes (a full disk) and treat one
// folder as read-only, for the store's failure cases without mounting anything.
class FaultVfs {
  public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // The next `n` writes fail with SQLITE_FULL; a negative `n` fails every write until reset.
    static void FailWrites(int n);
    static int FailedWrites();  // writes refused so far
    // Files under `dir` open read-only and new ones cannot be made there ("" for none).
    static void SetReadOnlyDir(const std::string& dir);
};
