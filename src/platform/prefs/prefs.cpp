#include "platform/prefs/prefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/prefs/sqlite_store.h"

namespace sb {

namespace {

enum Type { kInt = 0, kFloat = 1, kText = 2 };

struct Store {
    std::recursive_mutex mu;
    sqlite3* db = nullptr;
    bool inMemory = false;
    std::string path;
    sqlite::Stmt get, set, has, del, delAll;
    std::set<std::string> warnedKeys;
    bool warnedUse = false;

    sqlite::SetupResult Setup(sqlite3* d) {
        if (!sqlite::Exec(d,
                          "CREATE TABLE IF NOT EXISTS prefs "
                          "(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"))
            return {false, sqlite3_errcode(d), sqlite3_errmsg(d)};
        bool ok = get.Prepare(d, "SELECT type, value FROM prefs WHERE key = ?1") &&
                  set.Prepare(d,
                              "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                              "value = excluded.value") &&
                  has.Prepare(d, "SELECT 1 FROM prefs WHERE key = ?1") &&
                  del.Prepare(d, "DELETE FROM prefs WHERE key = ?1") &&
                  delAll.Prepare(d, "DELETE FROM prefs");
        // A table of another shape (say, without the type column) is a damaged store.
        if (!ok) return {false, SQLITE_SCHEMA, sqlite3_errmsg(d)};
        return {};
    }
    sqlite::Setup SetupFn() {
        return [this](sqlite3* d) { return Setup(d); };
    }

    void CloseDb() {
        for (auto* s : {&get, &set, &has, &del, &delAll}) s->Finalize();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    void Ensure() {
        if (db) return;
        if (!warnedUse) log::Warn("prefs: used before Open; keeping values in memory");
        warnedUse = true;
        db = sqlite::OpenMemoryCopy(nullptr, SetupFn());
        inMemory = true;
    }

    // The file stopped taking writes (disk full, removed, read-only): carry on in memory with
    // everything written so far.
    void FallBackToMemory(int rc) {
        log::Error(Str("prefs: cannot write ", path, " (", sqlite3_errstr(rc),
                       "); running in memory from now on, changes will not be kept"));
        sqlite3* old = db;
        for (auto* s : {&get, &set, &has, &del, &delAll}) s->Finalize();
        db = sqlite::OpenMemoryCopy(old, SetupFn());
        sqlite3_close_v2(old);
        inMemory = true;
    }

    // Runs a write; on a file failure moves to memory and runs it there.
    template <class F>
    bool Write(F&& f) {
        Ensure();
        int rc = f();
        if (rc == SQLITE_DONE) return true;
        if (!inMemory) {
            FallBackToMemory(rc);
            rc = f();
            if (rc == SQLITE_DONE) return true;
        }
        log::Error(Str("prefs: write failed (", sqlite3_errmsg(db), ")"));
        return false;
    }

    bool Set(const std::string& key, int type, const auto& bind) {
        return Write([&] {
            auto u = set.use();
            sqlite::BindText(*u, 1, key);
            sqlite3_bind_int(*u, 2, type);
            bind(*u);
            return sqlite3_step(*u);
        });
    }

    // Reads the value of `key` when it is stored as `type`. False when absent or of another type.
    template <class F>
    bool Get(const std::string& key, int type, F&& read) {
        Ensure();
        auto u = get.use();
        sqlite::BindText(*u, 1, key);
        if (sqlite3_step(*u) != SQLITE_ROW) return false;
        int storedType = sqlite3_column_int(*u, 0);
        int cls = sqlite3_column_type(*u, 1);
        bool fits =
            storedType == type && (type == kText    ? cls == SQLITE_TEXT || cls == SQLITE_BLOB
                                   : type == kFloat ? cls == SQLITE_FLOAT || cls == SQLITE_INTEGER
                                                    : cls == SQLITE_INTEGER);
        if (fits && read(*u)) return true;
        if (warnedKeys.insert(key).second)
            log::Warn(Str("prefs: \"", key, "\" holds another type; reading the default"));
        return false;
    }
};

Store& S() {
    static Store* s = new Store;  // outlives every static that might still save at exit
    return *s;
}

}  // namespace

bool Prefs::Open(const std::string& dataDir) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.CloseDb();
    s.warnedKeys.clear();
    s.path = (std::filesystem::path(dataDir) / "prefs.sqlite3").string();
    s.db = sqlite::OpenStore(s.path, "prefs", s.SetupFn(), s.inMemory);
    return !s.inMemory;
}

void Prefs::OpenInMemory() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.CloseDb();
    s.warnedKeys.clear();
    s.path = ":memory:";
    s.db = sqlite::OpenMemoryCopy(nullptr, s.SetupFn());
    s.inMemory = true;
}

void Prefs::Close() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.CloseDb();
}

bool Prefs::IsInMemory() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    return s.inMemory;
}

int Prefs::GetInt(const std::string& key, int def) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    int out = def;
    s.Get(key, kInt, [&](sqlite3_stmt* st) {
        auto v = sqlite3_column_int64(st, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(v);
        return true;
    });
    return out;
}

float Prefs::GetFloat(const std::string& key, float def) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    float out = def;
    s.Get(key, kFloat, [&](sqlite3_stmt* st) {
        out = static_cast<float>(sqlite3_column_double(st, 1));
        return true;
    });
    return out;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    std::string out = def;
    s.Get(key, kText, [&](sqlite3_stmt* st) {
        out = sqlite::ColumnText(st, 1);
        return true;
    });
    return out;
}

void Prefs::SetInt(const std::string& key, int v) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    if (s.Set(key, kInt, [&](sqlite3_stmt* st) { sqlite3_bind_int(st, 3, v); }))
        trace::Emit("pref", {{"key", key}, {"value", v}});
}

void Prefs::SetFloat(const std::string& key, float v) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    // SQLite keeps NaN as NULL, which would read back as the default: refuse it openly.
    if (std::isnan(v)) {
        log::Error(Str("prefs: \"", key, "\" not written: the value is not a number"));
        return;
    }
    if (s.Set(key, kFloat, [&](sqlite3_stmt* st) { sqlite3_bind_double(st, 3, v); }))
        trace::Emit("pref", {{"key", key}, {"value", v}});
}

void Prefs::SetString(const std::string& key, const std::string& v) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    if (s.Set(key, kText, [&](sqlite3_stmt* st) { sqlite::BindText(st, 3, v); }))
        trace::Emit("pref", {{"key", key}, {"value", v}});
}

bool Prefs::HasKey(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Ensure();
    auto u = s.has.use();
    sqlite::BindText(*u, 1, key);
    return sqlite3_step(*u) == SQLITE_ROW;
}

void Prefs::DeleteKey(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Write([&] {
        auto u = s.del.use();
        sqlite::BindText(*u, 1, key);
        return sqlite3_step(*u);
    });
}

void Prefs::DeleteAll() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Write([&] {
        auto u = s.delAll.use();
        return sqlite3_step(*u);
    });
}

void Prefs::Save() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    if (!s.db || s.inMemory) return;
    int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        log::Warn(Str("prefs: checkpoint failed (", sqlite3_errmsg(s.db), ")"));
}

bool Prefs::IntegrityCheck() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Ensure();
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(s.db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_ROW && sqlite::ColumnText(st, 0) == "ok";
    sqlite3_finalize(st);
    return ok;
}

}  // namespace sb
