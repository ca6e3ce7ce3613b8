#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>

namespace sb::sqlite {

// A prepared statement, reset after each use.
class Stmt {
  public:
    Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { Finalize(); }

    bool Prepare(sqlite3* db, const char* sql);
    void Finalize();
    sqlite3_stmt* get() const { return s_; }
    explicit operator bool() const { return s_ != nullptr; }

    // Resets and clears the bindings when it leaves scope.
    class Use {
      public:
        explicit Use(sqlite3_stmt* s) : s_(s) {}
        ~Use() {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
        sqlite3_stmt* operator*() const { return s_; }

      private:
        sqlite3_stmt* s_;
    };
    Use use() const { return Use(s_); }

  private:
    sqlite3_stmt* s_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql, std::string* err = nullptr);
void BindText(sqlite3_stmt* s, int i, const std::string& v);
std::string ColumnText(sqlite3_stmt* s, int i);

// True for results that mean the file itself is not a sound database.
bool IsDamage(int rc);

// Opens a service's database file in WAL mode. `setup` creates the schema and prepares the
// statements; it returns false (with the SQLite code in *rc) when the file does not fit.
//
// - A damaged file (not a database, corrupt, failed check, wrong schema) is renamed to
//   "<path>.broken-<n>" with one error line, and a new file is started.
// - A file or folder that cannot be used for another reason (read-only, locked, missing folder)
//   is not touched: the store runs in memory, holding a copy of what the file could still give.
// In both fallbacks one line says so. Returns the open handle (never null) and sets inMemory.
struct SetupResult {
    bool ok = true;
    int rc = SQLITE_OK;
    std::string message;
};
using Setup = std::function<SetupResult(sqlite3* db)>;
sqlite3* OpenStore(const std::string& path, const char* service, const Setup& setup,
                   bool& inMemory);

// How an open went. A disk without room (the file or its log cannot be written) is no damage:
// the store runs on a copy of what the file holds and the caller opens it again later.
struct OpenReport {
    bool inMemory = false;  // no usable file: also while waiting for room
    bool noRoom = false;    // the disk refused the writes an open needs; try again later
    bool damaged = false;   // the file or its log was damaged and moved aside
    bool notAFile = false;  // a FIFO, folder or device has the file's name: nothing was read
    bool quiet = false;     // in: a retry, which says nothing when the disk still refuses
};
sqlite3* OpenStore(const std::string& path, const char* service, const Setup& setup,
                   OpenReport& report);

// True for results that mean the disk had no room (or failed to write).
bool IsNoRoom(int rc);

// The log beside a database, checked frame by frame as SQLite reads it. SQLite takes a damaged
// frame as the end of the log and silently drops every commit after it; this tells that apart
// from the torn last write a killed process leaves. When damaged, `repaired` holds the log with
// every frame up to its last commit accepted again (the damaged pages then fail their own
// checks), and `why` says what was found.
bool LogIsDamaged(const std::string& log, int pageSize, std::string& repaired, std::string& why);

// Writes a consistent copy of `db` to `to` (one file, no log), replacing it only once whole.
bool WriteCopy(sqlite3* db, const std::string& to);
// Opens such a copy (or any database) read-only, writing nothing beside it; null when unreadable.
sqlite3* OpenCopy(const std::string& path);

// An in-memory database holding a copy of `from` (or empty when `from` is null), set up with
// `setup`. Used when the file can no longer be written.
sqlite3* OpenMemoryCopy(sqlite3* from, const Setup& setup);

// Moves a damaged database (and its journal files) aside. Returns the new name, "" on failure.
std::string MoveAside(const std::string& path);

}  // namespace sb::sqlite
