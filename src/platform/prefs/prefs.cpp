#include "platform/prefs/prefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/prefs/sqlite_store.h"

namespace sb {

namespace {

enum Type { kInt = 0, kFloat = 1, kText = 2 };
constexpr int kRetryFrames = 60;  // held writes are tried again about once a second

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

    // One write the file has not taken yet.
    struct Op {
        enum Kind { kSet, kDelete, kDeleteAll } kind;
        std::string key;
        int type = kInt;
        std::variant<int, double, std::string> value;
        bool secret = false;  // traced without its value
    };
    // Writes the file refused (a full disk, say), oldest first; one per key. Reads see them, and
    // they are retried at the next write, on the timer and when saving.
    std::vector<Op> pending;
    int ticks = 0;

    int Apply(const Op& op) {
        auto& st = op.kind == Op::kSet ? set : op.kind == Op::kDelete ? del : delAll;
        auto u = st.use();
        if (op.kind != Op::kDeleteAll) sqlite::BindText(*u, 1, op.key);
        if (op.kind == Op::kSet) {
            sqlite3_bind_int(*u, 2, op.type);
            if (auto* i = std::get_if<int>(&op.value)) sqlite3_bind_int(*u, 3, *i);
            if (auto* d = std::get_if<double>(&op.value)) sqlite3_bind_double(*u, 3, *d);
            if (auto* t = std::get_if<std::string>(&op.value)) sqlite::BindText(*u, 3, *t);
        }
        return sqlite3_step(*u);
    }

    // Reported only once the value is stored: the trace never claims a write that was not made.
    static void Acknowledge(const Op& op) {
        if (op.kind != Op::kSet) return;
        if (op.secret) {
            trace::Emit("pref", {{"key", op.key}, {"value", "(secret)"}});
            return;
        }
        std::visit(
            [&](const auto& v) {
                trace::Emit("pref", {{"key", op.key}, {"value", v}});
            },
            op.value);
    }

    // Stores every pending write in one transaction, or none of them.
    bool Flush() {
        if (pending.empty()) return true;
        // A checkpoint first: it may give back the room the log took.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        int rc = sqlite::Exec(db, "BEGIN IMMEDIATE") ? SQLITE_DONE : sqlite3_errcode(db);
        for (size_t i = 0; rc == SQLITE_DONE && i < pending.size(); ++i) rc = Apply(pending[i]);
        if (rc == SQLITE_DONE && !sqlite::Exec(db, "COMMIT")) rc = sqlite3_errcode(db);
        if (rc != SQLITE_DONE) {
            if (!sqlite3_get_autocommit(db)) sqlite::Exec(db, "ROLLBACK");
            return false;
        }
        log::Info(Str("prefs: ", pending.size(), " held writes are stored now"));
        for (const auto& op : pending) Acknowledge(op);
        pending.clear();
        return true;
    }

    // Closes the file after a last try at what it still holds back.
    void Shut() {
        if (db && !Flush())
            log::Error(
                Str("prefs: ", pending.size(), " changes could not be written and are lost"));
        pending.clear();
        ticks = 0;
        CloseDb();
    }

    void Hold(Op op) {
        if (op.kind == Op::kDeleteAll) pending.clear();
        std::erase_if(pending,
                      [&](const Op& p) { return p.kind != Op::kDeleteAll && p.key == op.key; });
        pending.push_back(std::move(op));
    }

    // Runs a write. A write the file refuses is held (and said once) until a retry stores it.
    void Write(Op op) {
        Ensure();
        if (pending.empty()) {
            int rc = Apply(op);
            if (rc == SQLITE_DONE) return Acknowledge(op);
            Hold(std::move(op));
            if (Flush()) return;
            log::Error(Str("prefs: cannot write ", path, " (", sqlite3_errstr(rc),
                           "); holding the changes and retrying"));
            return;
        }
        Hold(std::move(op));
        Flush();
    }

    // The held value of `key`: nullptr when nothing is held for it, `gone` when it was deleted.
    const Op* Held(const std::string& key, bool& gone) const {
        gone = false;
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            if (it->kind == Op::kDeleteAll || (it->kind == Op::kDelete && it->key == key)) {
                gone = true;
                return nullptr;
            }
            if (it->key == key) return &*it;
        }
        return nullptr;
    }

    // Reads the value of `key` when it is stored as `type`. False when absent or of another type.
    template <class T, class F>
    bool Get(const std::string& key, int type, T& out, F&& read) {
        Ensure();
        bool gone = false;
        if (const Op* held = Held(key, gone)) {
            if (held->type == type)
                if (auto* v = std::get_if<T>(&held->value)) {
                    out = *v;
                    return true;
                }
            return false;
        }
        if (gone) return false;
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
    s.Shut();
    s.warnedKeys.clear();
    s.path = (std::filesystem::path(dataDir) / "prefs.sqlite3").string();
    s.db = sqlite::OpenStore(s.path, "prefs", s.SetupFn(), s.inMemory);
    return !s.inMemory;
}

void Prefs::OpenInMemory() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Shut();
    s.warnedKeys.clear();
    s.path = ":memory:";
    s.db = sqlite::OpenMemoryCopy(nullptr, s.SetupFn());
    s.inMemory = true;
}

void Prefs::Close() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Shut();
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
    s.Get(key, kInt, out, [&](sqlite3_stmt* st) {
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
    double out = def;
    s.Get(key, kFloat, out, [&](sqlite3_stmt* st) {
        out = sqlite3_column_double(st, 1);
        return true;
    });
    return static_cast<float>(out);
}

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    std::string out = def;
    s.Get(key, kText, out, [&](sqlite3_stmt* st) {
        out = sqlite::ColumnText(st, 1);
        return true;
    });
    return out;
}

void Prefs::SetInt(const std::string& key, int v) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Write({Store::Op::kSet, key, kInt, v});
}

void Prefs::SetFloat(const std::string& key, float v) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    // SQLite keeps NaN as NULL, which would read back as the default: refuse it openly.
    if (std::isnan(v)) {
        log::Error(Str("prefs: \"", key, "\" not written: the value is not a number"));
        return;
    }
    s.Write({Store::Op::kSet, key, kFloat, double{v}});
}

void Prefs::SetString(const std::string& key, const std::string& v) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Write({Store::Op::kSet, key, kText, v});
}

void Prefs::SetSecretString(const std::string& key, const std::string& v) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Write({Store::Op::kSet, key, kText, v, true});
}

bool Prefs::HasKey(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Ensure();
    bool gone = false;
    if (s.Held(key, gone)) return true;
    if (gone) return false;
    auto u = s.has.use();
    sqlite::BindText(*u, 1, key);
    return sqlite3_step(*u) == SQLITE_ROW;
}

void Prefs::DeleteKey(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Write({Store::Op::kDelete, key, kInt, 0});
}

void Prefs::DeleteAll() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Write({Store::Op::kDeleteAll, "", kInt, 0});
}

int Prefs::HeldWrites() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    return static_cast<int>(s.pending.size());
}

void Prefs::Tick() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    if (s.pending.empty() || !s.db) return;
    if (++s.ticks < kRetryFrames) return;
    s.ticks = 0;
    s.Flush();
}

void Prefs::Save() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    if (!s.db || s.inMemory) return;
    if (!s.Flush()) return;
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
