#include "platform/prefs/prefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/prefs/sqlite_store.h"

namespace sb {

namespace {

enum Type { kInt = 0, kFloat = 1, kText = 2 };
constexpr int kRetryFrames = 60;  // held writes are tried again about once a second

// A row's checksum (FNV-1a over its key, type and value with its storage class): any changed
// byte changes it.
void SumFunction(sqlite3_context* c, int, sqlite3_value** a) {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (int i = 0; i < 3; ++i) {
        const int cls = sqlite3_value_type(a[i]);
        mix(&cls, sizeof cls);
        if (cls == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_value_int64(a[i]);
            mix(&v, sizeof v);
        } else if (cls == SQLITE_FLOAT) {
            const double v = sqlite3_value_double(a[i]);
            mix(&v, sizeof v);
        } else if (cls == SQLITE_TEXT || cls == SQLITE_BLOB) {
            const void* p = cls == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(a[i]))
                                               : sqlite3_value_blob(a[i]);
            const int n = sqlite3_value_bytes(a[i]);
            mix(&n, sizeof n);
            if (p) mix(p, static_cast<size_t>(n));
        }
    }
    sqlite3_result_int64(c, static_cast<sqlite3_int64>(h));
}

struct Store {
    std::recursive_mutex mu;
    sqlite3* db = nullptr;
    bool inMemory = false;
    std::string path;
    sqlite::Stmt get, set, del, delAll;
    bool waiting = false;        // the disk had no room at open: the file is tried again
    bool trustUnsummed = false;  // rows without a checksum come from a save made before them
    Prefs::Notice notice = Prefs::Notice::kNone;
    std::set<std::string> warnedKeys;
    bool warnedUse = false;

    sqlite::SetupResult Setup(sqlite3* d) {
        sqlite3_create_function(d, "prefs_sum", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                &SumFunction, nullptr, nullptr);
        if (!sqlite::Exec(d,
                          "CREATE TABLE IF NOT EXISTS prefs "
                          "(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value, sum INTEGER)"))
            return {false, sqlite3_errcode(d), sqlite3_errmsg(d)};
        // A table of another shape (say, without the type column) is a damaged store, kept
        // aside as found. Saves from before the checksums get the column; their rows are summed
        // at open.
        auto prepares = [d](const char* sql) {
            sqlite3_stmt* probe = nullptr;
            bool ok = sqlite3_prepare_v2(d, sql, -1, &probe, nullptr) == SQLITE_OK;
            sqlite3_finalize(probe);
            return ok;
        };
        if (!prepares("SELECT key, type, value FROM prefs"))
            return {false, SQLITE_SCHEMA, sqlite3_errmsg(d)};
        if (!prepares("SELECT sum FROM prefs") &&
            !sqlite::Exec(d, "ALTER TABLE prefs ADD COLUMN sum INTEGER"))
            return {false, sqlite3_errcode(d), sqlite3_errmsg(d)};
        bool ok = get.Prepare(d,
                              "SELECT type, value, sum IS prefs_sum(key, type, value), sum IS "
                              "NULL FROM prefs WHERE key = ?1") &&
                  set.Prepare(d,
                              "INSERT INTO prefs (key, type, value, sum) VALUES (?1, ?2, ?3, "
                              "prefs_sum(?1, ?2, ?3)) ON CONFLICT (key) DO UPDATE SET type = "
                              "excluded.type, value = excluded.value, sum = excluded.sum") &&
                  del.Prepare(d, "DELETE FROM prefs WHERE key = ?1") &&
                  delAll.Prepare(d, "DELETE FROM prefs");
        if (!ok) return {false, SQLITE_SCHEMA, sqlite3_errmsg(d)};
        return {};
    }
    sqlite::Setup SetupFn() {
        return [this](sqlite3* d) { return Setup(d); };
    }

    void CloseDb() {
        for (auto* s : {&get, &set, &del, &delAll}) s->Finalize();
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

    std::string CopyPath() const { return path + ".backup"; }

    // Opens the file (again), or its stand-in in memory; says what the player should hear.
    void OpenFile(bool retry) {
        namespace fs = std::filesystem;
        std::error_code ec;
        // An empty file where a save was kept before is a lost save, not a first launch.
        auto empty = [&ec](const std::string& p) {
            return !fs::exists(p, ec) || (fs::is_regular_file(p, ec) && fs::file_size(p, ec) == 0);
        };
        const bool emptied = fs::is_regular_file(path, ec) && empty(path) && empty(path + "-wal") &&
                             fs::exists(CopyPath(), ec);
        sqlite::OpenReport report;
        report.quiet = retry;
        sqlite3* old = db;
        db = sqlite::OpenStore(path, "prefs", SetupFn(), report);
        if (old) sqlite3_close_v2(old);
        waiting = report.noRoom;
        inMemory = report.inMemory && !report.noRoom;
        // A copy in memory of a save from before the checksums reads as it is.
        trustUnsummed = UserVersion() < 1;
        if (waiting) {
            if (!retry) Tell(Prefs::Notice::kNoRoom);
            return;
        }
        if (inMemory) {
            // Nothing could be read from the file's place: the game goes on from the last copy.
            if (report.notAFile) Restore();
            return Tell(Prefs::Notice::kNotKept);
        }
        if (retry) log::Info("prefs: the disk has room again; the store writes to its file");
        if (emptied) log::Error(Str("prefs: ", path, " is empty; taking back its last copy"));
        Check(report.damaged || emptied);
        sqlite::WriteCopy(db, CopyPath());
    }

    void Tell(Prefs::Notice n) {
        if (notice == Prefs::Notice::kNone || n == Prefs::Notice::kDamaged) notice = n;
    }

    // Checks every row's checksum. A damaged row is dropped, and what the file lost (those rows,
    // or whatever damage `damaged` says was found) comes back from the last copy where it has it.
    int UserVersion() const {
        int version = 0;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return version;
    }

    void Check(bool damaged) {
        // Version 1: every row was given its checksum, so a row without one lost it.
        const int version = UserVersion();
        trustUnsummed = version < 1;
        std::vector<std::string> bad;
        {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db,
                               "SELECT key, sum IS NULL FROM prefs WHERE sum IS NOT "
                               "prefs_sum(key, type, value)",
                               -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                if (!(sqlite3_column_int(st, 1) && trustUnsummed))
                    bad.push_back(sqlite::ColumnText(st, 0));
            sqlite3_finalize(st);
        }
        if (!bad.empty()) {
            damaged = true;
            log::Error(Str("prefs: ", bad.size(), " saved values of ", path,
                           " are damaged; taking them from the last copy where it has them"));
        }
        if (!sqlite::Exec(db, "BEGIN IMMEDIATE")) return;
        for (const auto& key : bad) {
            auto u = del.use();
            sqlite::BindText(*u, 1, key);
            sqlite3_step(*u);
        }
        sqlite::Exec(db, "UPDATE prefs SET sum = prefs_sum(key, type, value) WHERE sum IS NULL");
        if (damaged) Restore();
        if (version < 1) sqlite::Exec(db, "PRAGMA user_version = 1");
        if (!sqlite::Exec(db, "COMMIT")) sqlite::Exec(db, "ROLLBACK");
        trustUnsummed = false;
        if (damaged) Tell(Prefs::Notice::kDamaged);
    }

    // The keys the file lacks, from the last copy, each only where its checksum holds.
    void Restore() {
        sqlite3* copy = sqlite::OpenCopy(CopyPath());
        if (!copy) return;
        sqlite3_create_function(copy, "prefs_sum", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                &SumFunction, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        int restored = 0;
        if (sqlite3_prepare_v2(copy,
                               "SELECT key, type, value FROM prefs WHERE sum IS "
                               "prefs_sum(key, type, value)",
                               -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_stmt* ins = nullptr;
            sqlite3_prepare_v2(db,
                               "INSERT OR IGNORE INTO prefs (key, type, value, sum) VALUES (?1, "
                               "?2, ?3, prefs_sum(?1, ?2, ?3))",
                               -1, &ins, nullptr);
            while (ins && sqlite3_step(st) == SQLITE_ROW) {
                for (int i = 0; i < 3; ++i)
                    sqlite3_bind_value(ins, i + 1, sqlite3_column_value(st, i));
                if (sqlite3_step(ins) == SQLITE_DONE && sqlite3_changes(db) > 0) ++restored;
                sqlite3_reset(ins);
            }
            sqlite3_finalize(ins);
        }
        sqlite3_finalize(st);
        sqlite3_close_v2(copy);
        log::Info(Str("prefs: ", restored, " values taken back from ", CopyPath()));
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
    // A store whose file could not be used says so on each write: it ends with the process.
    void Acknowledge(const Op& op) const {
        if (op.kind != Op::kSet) return;
        const bool lost = inMemory && !path.empty() && path != ":memory:";
        if (op.secret) {
            if (lost)
                trace::Emit("pref", {{"key", op.key}, {"value", "(secret)"}, {"kept", false}});
            else
                trace::Emit("pref", {{"key", op.key}, {"value", "(secret)"}});
            return;
        }
        std::visit(
            [&](const auto& v) {
                if (lost)
                    trace::Emit("pref", {{"key", op.key}, {"value", v}, {"kept", false}});
                else
                    trace::Emit("pref", {{"key", op.key}, {"value", v}});
            },
            op.value);
    }

    // Stores every pending write in one transaction, or none of them.
    bool Flush() {
        if (pending.empty()) return true;
        if (waiting) {
            OpenFile(true);
            if (waiting) return false;
        }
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
        waiting = false;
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
        // Until the file opens, writes are only held: the timer tries the file again.
        if (waiting) return Hold(std::move(op));
        if (pending.empty()) {
            int rc = Apply(op);
            if (rc == SQLITE_DONE) return Acknowledge(op);
            Hold(std::move(op));
            if (Flush()) return;
            log::Error(Str("prefs: cannot write ", path, " (", sqlite3_errstr(rc),
                           "); holding the changes and retrying"));
            Tell(Prefs::Notice::kNoRoom);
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
        // A value whose checksum does not hold is damaged: it reads as the default.
        if (!sqlite3_column_int(*u, 2) && !(trustUnsummed && sqlite3_column_int(*u, 3))) {
            if (warnedKeys.insert(key).second)
                log::Error(Str("prefs: \"", key, "\" is damaged; reading the default"));
            Tell(Prefs::Notice::kDamaged);
            return false;
        }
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
    s.notice = Notice::kNone;
    s.path = (std::filesystem::path(dataDir) / "prefs.sqlite3").string();
    s.OpenFile(false);
    return !s.inMemory && !s.waiting;
}

void Prefs::OpenInMemory() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.Shut();
    s.warnedKeys.clear();
    s.notice = Notice::kNone;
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
    return s.inMemory || s.waiting;
}

Prefs::Notice Prefs::TakeNotice() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    return std::exchange(s.notice, Notice::kNone);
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
    auto u = s.get.use();
    sqlite::BindText(*u, 1, key);
    // A damaged row is no value.
    return sqlite3_step(*u) == SQLITE_ROW &&
           (sqlite3_column_int(*u, 2) || (s.trustUnsummed && sqlite3_column_int(*u, 3)));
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
    // Erased data must not come back from the last copy.
    if (!s.inMemory) {
        std::error_code ec;
        std::filesystem::remove(s.CopyPath(), ec);
    }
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
    if (!s.Flush() || s.waiting) return;
    int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        log::Warn(Str("prefs: checkpoint failed (", sqlite3_errmsg(s.db), ")"));
    // The copy to fall back to when the file is damaged later.
    sqlite::WriteCopy(s.db, s.CopyPath());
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
