#include "platform/prefs/sqlite_store.h"

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"

namespace sb::sqlite {

namespace fs = std::filesystem;

bool Stmt::Prepare(sqlite3* db, const char* sql) {
    Finalize();
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s_, nullptr) == SQLITE_OK;
}

void Stmt::Finalize() {
    if (s_) sqlite3_finalize(s_);
    s_ = nullptr;
}

bool Exec(sqlite3* db, const char* sql, std::string* err) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK && err) *err = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return rc == SQLITE_OK;
}

void BindText(sqlite3_stmt* s, int i, const std::string& v) {
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int i) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    int n = sqlite3_column_bytes(s, i);
    return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT ||
           rc == SQLITE_SCHEMA;
}

namespace {

SetupResult Fail(sqlite3* db, int rc) {
    return {false, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// WAL with synchronous=NORMAL: a commit is in the log before the call returns, so a killed
// process keeps it; only a power cut may take back the last commits.
SetupResult Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, 1000);
    // Checked before anything is written, so a damaged file is kept aside as it was found.
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    std::string check = rc == SQLITE_ROW ? ColumnText(s, 0) : "";
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) return Fail(db, rc);
    if (check != "ok") return {false, SQLITE_CORRUPT, "integrity check: " + check};
    // One program owns the file: holding the lock for good spares every transaction its
    // lock and shared-memory system calls.
    if (!Exec(db, "PRAGMA locking_mode=EXCLUSIVE")) return Fail(db, sqlite3_errcode(db));
    // Each commit writes its changed pages to the log, and every log byte reaches the disk at the
    // next checkpoint: small pages for small records (only a new file takes it).
    if (!Exec(db, "PRAGMA page_size=1024")) return Fail(db, sqlite3_errcode(db));
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    std::string mode = rc == SQLITE_ROW ? ColumnText(s, 0) : "";
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) return Fail(db, rc);
    if (mode != "wal" && mode != "memory") return {false, SQLITE_CANTOPEN, "journal mode " + mode};
    if (!Exec(db, "PRAGMA synchronous=NORMAL")) return Fail(db, sqlite3_errcode(db));
    // The syncs come with checkpoints: fewer of them on the way (about every 4 MB of log), the
    // rest when the game saves on pause.
    if (!Exec(db, "PRAGMA wal_autocheckpoint=4000")) return Fail(db, sqlite3_errcode(db));

    return {};
}

SetupResult TryOpen(const std::string& path, const Setup& setup, sqlite3*& out) {
    out = nullptr;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    SetupResult r = rc == SQLITE_OK ? Configure(db) : Fail(db, rc);
    if (r.ok) r = setup(db);
    if (!r.ok) {
        sqlite3_close_v2(db);
        return r;
    }
    out = db;
    return r;
}

std::string FileUri(const std::string& path, const char* query) {
    std::string u = "file:";
    for (unsigned char c : fs::absolute(path).string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x21 || c > 0x7e) {
            static const char* hex = "0123456789ABCDEF";
            u += '%';
            u += hex[c >> 4];
            u += hex[c & 15];
        } else {
            u += static_cast<char>(c);
        }
    }
    return u + "?" + query;
}

// What an unwritable file still holds, read without writing anything next to it.
sqlite3* OpenReadOnly(const std::string& path) {
    for (const char* q : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(FileUri(path, q).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK && Exec(db, "SELECT count(*) FROM sqlite_schema")) return db;
        sqlite3_close_v2(db);
    }
    return nullptr;
}

}  // namespace

sqlite3* OpenMemoryCopy(sqlite3* from, const Setup& setup) {
    sqlite3* mem = nullptr;
    sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (from) {
        if (sqlite3_backup* b = sqlite3_backup_init(mem, "main", from, "main")) {
            sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
        }
    }
    if (!setup(mem).ok) {
        // The copy does not fit the schema: start empty rather than not at all.
        sqlite3_close_v2(mem);
        sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
        setup(mem);
    }
    return mem;
}

std::string MoveAside(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string to = path + ".broken-" + std::to_string(n);
        if (fs::exists(to, ec) || fs::exists(to + "-wal", ec)) continue;
        fs::rename(path, to, ec);
        if (ec) return "";
        if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", to + "-wal", ec);
        fs::remove(path + "-shm", ec);
        return to;
    }
    return "";
}

sqlite3* OpenStore(const std::string& path, const char* service, const Setup& setup,
                   bool& inMemory) {
    inMemory = false;
    std::error_code ec;
    fs::path dir = fs::path(path).parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);

    sqlite3* db = nullptr;
    SetupResult r = TryOpen(path, setup, db);
    if (db) return db;

    if (IsDamage(r.rc) && fs::is_regular_file(path, ec)) {
        std::string aside = MoveAside(path);
        if (!aside.empty()) {
            log::Error(Str(service, ": ", path, " is damaged (", r.message, "); moved it to ",
                           aside, " and started a new one"));
            r = TryOpen(path, setup, db);
            if (db) return db;
        }
    }

    sqlite3* old = IsDamage(r.rc) ? nullptr : OpenReadOnly(path);
    log::Error(Str(service, ": cannot use ", path, " (", r.message, "); running in memory, ",
                   old ? "starting from what the file holds; " : "", "changes will not be kept"));
    db = OpenMemoryCopy(old, setup);
    if (old) sqlite3_close_v2(old);
    inMemory = true;
    return db;
}

}  // namespace sb::sqlite
