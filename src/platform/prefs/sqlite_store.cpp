#include "platform/prefs/sqlite_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"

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

bool IsNoRoom(int rc) {
    rc &= 0xff;
    return rc == SQLITE_FULL || rc == SQLITE_IOERR;
}

namespace {

std::uint32_t Word(const unsigned char* p, bool bigEndian) {
    return bigEndian ? std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                           std::uint32_t{p[2]} << 8 | p[3]
                     : std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                           std::uint32_t{p[1]} << 8 | p[0];
}

void PutBig(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// The log's running checksum, over 8-byte steps.
void LogSum(const unsigned char* p, size_t n, bool bigEndian, std::uint32_t& s0,
            std::uint32_t& s1) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
        s0 += Word(p + i, bigEndian) + s1;
        s1 += Word(p + i + 4, bigEndian) + s0;
    }
}

constexpr std::uint32_t kLogMagic = 0x377f0682;  // the low bit: big-endian checksum words
constexpr size_t kLogHeader = 32, kFrameHeader = 24;

bool ValidPageSize(std::uint32_t n) {
    return n >= 512 && n <= 65536 && (n & (n - 1)) == 0;
}

}  // namespace

bool LogIsDamaged(const std::string& log, int pageSize, std::string& repaired, std::string& why) {
    repaired.clear();
    why.clear();
    if (log.empty()) return false;
    auto* b = reinterpret_cast<const unsigned char*>(log.data());
    const size_t n = log.size();
    // The header as SQLite checks it.
    bool headerOk = n >= kLogHeader && (Word(b, true) & ~1u) == kLogMagic;
    bool big = headerOk && (Word(b, true) & 1u);
    std::uint32_t size = headerOk ? Word(b + 8, true) : 0;
    if (headerOk) {
        std::uint32_t s0 = 0, s1 = 0;
        LogSum(b, 24, big, s0, s1);
        headerOk = ValidPageSize(size) && Word(b + 4, true) == 3007000 &&
                   s0 == Word(b + 24, true) && s1 == Word(b + 28, true);
    }
    if (!headerOk) size = ValidPageSize(static_cast<std::uint32_t>(pageSize)) ? pageSize : 0;
    if (size == 0) {
        why = "the log's header is damaged";
        return n > 0;
    }
    const size_t frame = kFrameHeader + size;
    // The salts of this log's frames: the header's, or the first frame's when it is damaged.
    const unsigned char* salts = headerOk                         ? b + 16
                                 : n >= kLogHeader + kFrameHeader ? b + 40
                                                                  : nullptr;
    auto ours = [&](size_t at) {
        return salts && at + kFrameHeader <= n && std::memcmp(b + at + 8, salts, 8) == 0;
    };
    // Frames SQLite accepts, then the first it refuses.
    std::uint32_t s0 = 0, s1 = 0;
    if (headerOk) {
        s0 = Word(b + 24, true);
        s1 = Word(b + 28, true);
    }
    size_t at = kLogHeader;
    while (headerOk && at + frame <= n && ours(at)) {
        std::uint32_t t0 = s0, t1 = s1;
        LogSum(b + at, 8, big, t0, t1);
        LogSum(b + at + kFrameHeader, size, big, t0, t1);
        if (t0 != Word(b + at + 16, true) || t1 != Word(b + at + 20, true)) break;
        s0 = t0;
        s1 = t1;
        at += frame;
    }
    const size_t rest = n > at ? n - at : 0;
    bool laterFrame = false;
    for (size_t f = at + frame; f + kFrameHeader <= n; f += frame)
        laterFrame = laterFrame || ours(f);
    if (!headerOk) {
        why = "the log's header is damaged";
        if (n <= kLogHeader) return true;
    } else if (rest == 0) {
        return false;
    } else if (rest < frame) {
        // A killed writer leaves a frame's header without its page; a cut leaves any length.
        if (rest == kFrameHeader || !ours(at)) return false;
        why = "the log is cut short";
    } else if (!ours(at)) {
        // Frames of an older log, unless this one goes on after a damaged salt.
        if (!laterFrame) return false;
        why = "a frame of the log is damaged";
    } else {
        // A frame whose page does not match its checksum: damage, unless it is a torn write
        // over older frames.
        bool overOld = at + frame + kFrameHeader <= n && !laterFrame;
        if (overOld) return false;
        why = "a frame of the log is damaged";
    }
    // The repair: every frame of this log up to its last commit, checksummed again.
    size_t end = kLogHeader;
    for (size_t f = kLogHeader; f + frame <= n; f += frame)
        if (ours(f) && Word(b + f + 4, true) != 0) end = f + frame;
    repaired.assign(log, 0, std::min(n, kLogHeader));
    repaired.resize(kLogHeader);
    auto* r = reinterpret_cast<unsigned char*>(repaired.data());
    PutBig(r, kLogMagic);
    PutBig(r + 4, 3007000);
    PutBig(r + 8, size);
    if (salts) std::memcpy(r + 16, salts, 8);
    std::uint32_t c0 = 0, c1 = 0;
    LogSum(r, 24, false, c0, c1);
    PutBig(r + 24, c0);
    PutBig(r + 28, c1);
    unsigned char salt[8];
    std::memcpy(salt, r + 16, 8);
    for (size_t f = kLogHeader; f < end; f += frame) {
        std::string fr = log.substr(f, frame);
        auto* q = reinterpret_cast<unsigned char*>(fr.data());
        std::memcpy(q + 8, salt, 8);
        LogSum(q, 8, false, c0, c1);
        LogSum(q + kFrameHeader, size, false, c0, c1);
        PutBig(q + 16, c0);
        PutBig(q + 20, c1);
        repaired += fr;
    }
    return true;
}

namespace {

SetupResult Fail(sqlite3* db, int rc) {
    return {false, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// WAL with synchronous=NORMAL: a commit is in the log before the call returns, so a killed
// process keeps it; only a power cut may take back the last commits.
SetupResult Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, 1000);
    // One program owns the file: holding the lock for good spares every transaction its
    // lock and shared-memory system calls. Set before the first read, so the log's index
    // stays in memory: a full disk cannot refuse its shared-memory file.
    if (!Exec(db, "PRAGMA locking_mode=EXCLUSIVE")) return Fail(db, sqlite3_errcode(db));
    // Checked before anything is written, so a damaged file is kept aside as it was found; the
    // full check, as a key damaged only in its index would read as absent.
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    std::string check = rc == SQLITE_ROW ? ColumnText(s, 0) : "";
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) return Fail(db, rc);
    if (check != "ok") return {false, SQLITE_CORRUPT, "integrity check: " + check};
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
    // The syncs come with checkpoints: a few on the way (about every 128 KiB of log), the
    // rest when the game saves on pause.
    if (!Exec(db, "PRAGMA wal_autocheckpoint=128")) return Fail(db, sqlite3_errcode(db));
    // And the log file shrinks back after a checkpoint rather than keeping its largest size.
    if (!Exec(db, "PRAGMA journal_size_limit=262144")) return Fail(db, sqlite3_errcode(db));

    return {};
}

SetupResult TryOpen(const std::string& path, const Setup& setup, sqlite3*& out) {
    out = nullptr;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    // A file or folder without write permission opens read-only: every write would fail. Told
    // before the first read, which would make the log's shared-memory index beside the file.
    SetupResult r = rc != SQLITE_OK ? Fail(db, rc)
                    : sqlite3_db_readonly(db, "main") == 1
                        ? SetupResult{false, SQLITE_READONLY, "the file cannot be written"}
                        : Configure(db);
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

sqlite3* OpenUri(const std::string& uri) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Exclusive locking keeps the log's index in memory: the log is read without the shared
    // memory file that a read-only folder cannot hold (nor should be given).
    // A schema that does not parse (a cut or damaged file) still gives its tables' pages.
    if (rc == SQLITE_OK && Exec(db, "PRAGMA locking_mode=EXCLUSIVE") &&
        Exec(db, "PRAGMA writable_schema=ON") && Exec(db, "SELECT count(*) FROM sqlite_schema"))
        return db;
    sqlite3_close_v2(db);
    return nullptr;
}

// What an unwritable file still holds, its log included, read without writing anything next to
// it.
sqlite3* OpenReadOnly(const std::string& path) {
    // A read-only file takes no write lock, which exclusive locking asks for: read it without
    // locks (nobody can write there either).
    if (sqlite3_vfs_find("unix-none"))
        if (sqlite3* db = OpenUri(FileUri(path, "mode=ro&vfs=unix-none"))) return db;
    if (sqlite3* db = OpenUri(FileUri(path, "mode=ro"))) return db;
    // Some systems refuse even that: read a copy of the file and its log from the temporary folder.
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec) / ("skybat-ro-" + std::to_string(::getpid()) + "-" +
                                                  fs::path(path).filename().string());
    sqlite3* db = nullptr;
    if (!ec && fs::copy_file(path, tmp, fs::copy_options::overwrite_existing, ec)) {
        if (fs::exists(path + "-wal", ec))
            fs::copy_file(path + "-wal", tmp.string() + "-wal",
                          fs::copy_options::overwrite_existing, ec);
        sqlite3* copy = nullptr;
        if (sqlite3_open_v2(tmp.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            Exec(copy, "PRAGMA locking_mode=EXCLUSIVE") &&
            Exec(copy, "SELECT count(*) FROM sqlite_schema")) {
            db = OpenMemoryCopy(copy, [](sqlite3*) { return SetupResult{}; });
        }
        sqlite3_close_v2(copy);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(tmp.string() + suffix, ec);
    }
    if (db) return db;
    // Last: the main file alone, without the log's latest commits.
    if ((db = OpenUri(FileUri(path, "immutable=1"))))
        log::Warn(
            Str("sqlite: read ", path, " without its log; the latest changes may be missing"));
    return db;
}

// Rows a damaged file can still give, table by table, in rowid order. A bad page ends a scan
// only for its own rows: the scan resumes at the next rowid that can be read.
struct Salvage {
    struct Table {
        std::string name;
        std::vector<std::string> columns;
        std::vector<std::vector<sqlite3_value*>> rows;
    };
    std::vector<Table> tables;
    size_t count = 0;
    Salvage() = default;
    Salvage(const Salvage&) = delete;
    Salvage& operator=(const Salvage&) = delete;
    ~Salvage() {
        for (auto& t : tables)
            for (auto& r : t.rows)
                for (auto* v : r) sqlite3_value_free(v);
    }
};

std::string Quoted(const std::string& name) {
    std::string q = "\"";
    for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

void ReadTable(sqlite3* db, Salvage::Table& t) {
    sqlite3_stmt* st = nullptr;
    std::string sql =
        "SELECT rowid, * FROM " + Quoted(t.name) + " WHERE rowid >= ?1 ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return;
    }
    // Steps from `from`; returns the result of the first step, keeps reading rows after it.
    auto scanFrom = [&](sqlite3_int64 from, sqlite3_int64& last, bool keep) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, from);
        int rc = sqlite3_step(st);
        int first = rc;
        if (t.columns.empty())
            for (int i = 1; i < sqlite3_column_count(st); ++i)
                t.columns.push_back(sqlite3_column_name(st, i));
        while (keep && rc == SQLITE_ROW) {
            last = sqlite3_column_int64(st, 0);
            std::vector<sqlite3_value*> row;
            for (int i = 1; i < sqlite3_column_count(st); ++i)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(st, i)));
            t.rows.push_back(std::move(row));
            rc = sqlite3_step(st);
        }
        return keep ? rc : first;
    };
    sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();
    sqlite3_int64 from = last;
    for (int rounds = 0; rounds < 1000; ++rounds) {
        int rc = scanFrom(from, last, true);
        if (rc == SQLITE_DONE || last == std::numeric_limits<sqlite3_int64>::max()) break;
        // Probe ever further past the bad spot, then back to the first rowid that reads.
        sqlite3_int64 bad = last == std::numeric_limits<sqlite3_int64>::min() ? 0 : last + 1;
        sqlite3_int64 good = 0, unused = 0;
        bool found = false;
        for (int k = 0; k < 48 && !found; ++k) {
            sqlite3_int64 probe = bad + (sqlite3_int64{1} << k);
            int r = scanFrom(probe, unused, false);
            if (r == SQLITE_ROW) {
                good = probe;
                found = true;
            } else if (r == SQLITE_DONE) {
                break;
            } else {
                bad = probe;
            }
        }
        if (!found) break;
        while (good - bad > 1) {
            sqlite3_int64 mid = bad + (good - bad) / 2;
            (scanFrom(mid, unused, false) == SQLITE_ROW ? good : bad) = mid;
        }
        from = good;
    }
    sqlite3_finalize(st);
}

void ReadSalvage(const std::string& path, Salvage& out) {
    sqlite3* db = OpenReadOnly(path);
    if (!db) return;
    sqlite3_stmt* st = nullptr;
    std::vector<std::string> names;
    if (sqlite3_prepare_v2(db,
                           "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                           "LIKE 'sqlite_%'",
                           -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) names.push_back(ColumnText(st, 0));
    sqlite3_finalize(st);
    for (const auto& n : names) {
        out.tables.push_back({n, {}, {}});
        ReadTable(db, out.tables.back());
    }
    sqlite3_close_v2(db);
}

// Puts the salvaged rows into the new store's tables of the same shape; returns how many went in.
size_t WriteSalvage(sqlite3* db, const Salvage& s) {
    size_t n = 0;
    Exec(db, "BEGIN");
    for (const auto& t : s.tables) {
        if (t.rows.empty()) continue;
        // By name: a store of an older shape lacks the columns added since.
        std::string sql = "INSERT OR IGNORE INTO " + Quoted(t.name) + " (";
        for (size_t i = 0; i < t.columns.size(); ++i) sql += (i ? "," : "") + Quoted(t.columns[i]);
        sql += ") VALUES (";
        for (size_t i = 0; i < t.rows[0].size(); ++i) sql += i ? ",?" : "?";
        sqlite3_stmt* st = nullptr;
        // A table the new store does not have, or of another shape, is left behind.
        if (sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &st, nullptr) == SQLITE_OK) {
            for (const auto& r : t.rows) {
                for (size_t i = 0; i < r.size(); ++i)
                    sqlite3_bind_value(st, static_cast<int>(i + 1), r[i]);
                if (sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db) > 0) ++n;
                sqlite3_reset(st);
            }
        }
        sqlite3_finalize(st);
    }
    if (!Exec(db, "COMMIT")) {
        Exec(db, "ROLLBACK");
        return 0;
    }
    return n;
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

namespace {

// A FIFO, device or folder under the store's name would hang or fail every open: such a name
// is never read.
bool NotAFile(const std::string& path, std::string& which) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat st {};
        if (::lstat((path + suffix).c_str(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode) && ::stat((path + suffix).c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode)) {
            which = path + suffix;
            return true;
        }
    }
    return false;
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.close();
    return !f.fail();
}

// The page size a database's header gives (0 when it has none).
int HeaderPageSize(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    unsigned char h[18] = {};
    if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return 0;
    int n = h[16] << 8 | h[17];
    return n == 1 ? 65536 : n;
}

// A damaged log is repaired into a copy of the store in the temporary folder, read from there.
struct RepairedCopy {
    fs::path dir;
    std::string path;
    ~RepairedCopy() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    bool Make(const std::string& from, const std::string& log) {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) return false;
        for (int i = 0; i < 100 && dir.empty(); ++i) {
            fs::path d =
                base / ("skybat-repair-" + std::to_string(::getpid()) + "-" + std::to_string(i));
            if (fs::create_directory(d, ec)) dir = d;
        }
        if (dir.empty()) return false;
        path = (dir / fs::path(from).filename()).string();
        return fs::copy_file(from, path, ec) && WriteWhole(path + "-wal", log);
    }
};

}  // namespace

bool WriteCopy(sqlite3* db, const std::string& to) {
    std::string tmp = to + ".new";
    std::error_code ec;
    fs::remove(tmp, ec);
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        BindText(st, 1, tmp);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    if (ok) {
        int fd = ::open(tmp.c_str(), O_RDWR);
        ok = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
    }
    if (ok) {
        fs::rename(tmp, to, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

sqlite3* OpenCopy(const std::string& path) {
    std::string which;
    std::error_code ec;
    if (!fs::exists(path, ec) || NotAFile(path, which)) return nullptr;
    return OpenReadOnly(path);
}

sqlite3* OpenStore(const std::string& path, const char* service, const Setup& setup,
                   bool& inMemory) {
    OpenReport report;
    sqlite3* db = OpenStore(path, service, setup, report);
    inMemory = report.inMemory;
    return db;
}

sqlite3* OpenStore(const std::string& path, const char* service, const Setup& setup,
                   OpenReport& report) {
    const bool quiet = report.quiet;
    report = {};
    std::error_code ec;
    fs::path dir = fs::path(path).parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);

    std::string which;
    if (NotAFile(path, which)) {
        log::Error(Str(service, ": ", which,
                       " is not a regular file; running in memory, changes will not be kept"));
        report.inMemory = true;
        report.notAFile = true;
        return OpenMemoryCopy(nullptr, setup);
    }

    // A damaged log would lose its later commits without a word: read them from a repaired
    // copy, and start a new store with them.
    std::string log, repaired, logWhy;
    bool logDamaged = fs::is_regular_file(path, ec) && paths::ReadFile(path + "-wal", log) &&
                      LogIsDamaged(log, HeaderPageSize(path), repaired, logWhy);

    sqlite3* db = nullptr;
    SetupResult r =
        logDamaged ? SetupResult{false, SQLITE_CORRUPT, logWhy} : TryOpen(path, setup, db);
    if (db) return db;

    if (IsDamage(r.rc) && fs::is_regular_file(path, ec)) {
        Salvage rows;
        RepairedCopy copy;
        ReadSalvage(logDamaged && copy.Make(path, repaired) ? copy.path : path, rows);
        std::string aside = MoveAside(path);
        if (!aside.empty()) {
            std::string why = r.message;
            r = TryOpen(path, setup, db);
            size_t kept = db ? WriteSalvage(db, rows) : 0;
            log::Error(Str(service, ": ", path, " is damaged (", why, "); moved it to ", aside,
                           " and started a new one with the ", kept, " rows it could still read"));
            report.damaged = true;
            if (db) return db;
        }
    }

    report.noRoom = IsNoRoom(r.rc);
    sqlite3* old = IsDamage(r.rc) ? nullptr : OpenReadOnly(path);
    if (report.noRoom) {
        if (!quiet)
            log::Error(Str(service, ": cannot write ", path, " (", r.message,
                           "); holding the changes until the disk has room"));
    } else {
        log::Error(Str(service, ": cannot use ", path, " (", r.message, "); running in memory, ",
                       old ? "starting from what the file holds; " : "",
                       "changes will not be kept"));
    }
    db = OpenMemoryCopy(old, setup);
    if (old) sqlite3_close_v2(old);
    report.inMemory = true;
    return db;
}

}  // namespace sb::sqlite
