/*
 * Stores and queries cloud objects, on a REST server while rest_cloud is running and otherwise in
 * a local SQLite database owned by one Backend. Fetch, Save, Count and Find hand their work to
 * Backend::Request, which runs it on a worker in ticket order under the mutex and delivers the
 * result to the callback on the main thread. Open, OpenInMemory, Close and Put touch the database
 * directly, so they first wait for the queue to drain. An object is one row in `objects` plus one
 * row per field in `fields`.
 */
#include "platform/cloud/cloud.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "platform/cloud/cloud_results.h"
#include "platform/cloud/rest_cloud.h"
#include "platform/core/async_queue.h"
#include "platform/core/log.h"
#include "platform/prefs/sqlite_store.h"
#include "platform/system/clock.h"

namespace sb {

// `def` also comes back when the field holds text; nothing is converted.
std::int64_t CloudObject::GetInt(const std::string& field, std::int64_t def) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) return def;
    auto* v = std::get_if<std::int64_t>(&it->second);
    return v ? *v : def;
}

// `def` also comes back when the field holds an integer.
std::string CloudObject::GetText(const std::string& field, const std::string& def) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) return def;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

namespace {

// Find applies this cap before it chooses between server and local database.
constexpr int kMaxLimit = 1000;

// `mu` guards the counters, the connection, its statements and the switches. A request's operation
// runs with it held throughout, so the operation uses the statements without locking and must not
// call anything that locks `mu` again.
struct Backend {
    std::mutex mu;
    std::condition_variable turn;
    // A request takes `issued` as its ticket and runs once `served` equals it. With 5 issued and 3
    // served, ticket 3 is next and ticket 4 waits; equal counters mean nothing is queued or
    // running.
    std::uint64_t issued = 0, served = 0;  // requests run strictly in the order they were made

    sqlite3* db = nullptr;
    bool inMemory = false;
    std::string path;
    // These belong to the current connection and must be finalized before it is closed or
    // replaced.
    sqlite::Stmt exists, insertObject, touchObject, upsertField, readFields, count, find;

    int latency = Cloud::kDefaultLatencyFrames;
    bool offline = false;
    // Indexed by the integer value of a CloudOp.
    bool failing[4] = {false, false, false, false};
    std::optional<std::uint64_t> idSeed;
    std::random_device entropy;

    // Works on `d` rather than `db`, because the open call that runs this has not returned the
    // connection yet. The tables must exist before the statements that name them can be prepared.
    sqlite::SetupResult Setup(sqlite3* d) {
        if (!sqlite::Exec(
                d,
                "CREATE TABLE IF NOT EXISTS objects (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
                "class TEXT NOT NULL, id TEXT NOT NULL, created TEXT, updated TEXT, "
                "UNIQUE (class, id));"
                "CREATE TABLE IF NOT EXISTS fields (class TEXT NOT NULL, id TEXT NOT NULL, "
                "name TEXT NOT NULL, ival INTEGER, tval TEXT, PRIMARY KEY (class, id, name));"
                "CREATE INDEX IF NOT EXISTS fields_by_value ON fields (class, name, ival);"))
            return {false, sqlite3_errcode(d), sqlite3_errmsg(d)};
        // The chain stops at the first failure, so the message read below belongs to it. In
        // `find`, the left join keeps objects without an integer in the ordering field and sorts
        // them last, while ties go by creation order. Objects made in turn with 50, 90, no value
        // and 90 come back as second, fourth, first, third.
        bool ok =
            exists.Prepare(d, "SELECT 1 FROM objects WHERE class = ?1 AND id = ?2") &&
            insertObject.Prepare(
                d, "INSERT INTO objects (class, id, created, updated) VALUES (?1, ?2, ?3, ?3)") &&
            touchObject.Prepare(d,
                                "UPDATE objects SET updated = ?3 WHERE class = ?1 AND id = ?2") &&
            upsertField.Prepare(
                d,
                "INSERT INTO fields (class, id, name, ival, tval) VALUES (?1, ?2, ?3, ?4, ?5) "
                "ON CONFLICT (class, id, name) DO UPDATE SET ival = excluded.ival, "
                "tval = excluded.tval") &&
            readFields.Prepare(
                d, "SELECT name, ival, tval FROM fields WHERE class = ?1 AND id = ?2") &&
            count.Prepare(
                d, "SELECT count(*) FROM fields WHERE class = ?1 AND name = ?2 AND ival > ?3") &&
            find.Prepare(d,
                         "SELECT o.id FROM objects o LEFT JOIN fields f ON f.class = o.class AND "
                         "f.id = o.id AND f.name = ?2 AND f.ival IS NOT NULL WHERE o.class = ?1 "
                         "ORDER BY f.ival IS NULL, f.ival DESC, o.seq LIMIT ?3");
        // IF NOT EXISTS accepts an existing table with other columns, so such a mismatch can first
        // show up while preparing.
        if (!ok) return {false, SQLITE_SCHEMA, sqlite3_errmsg(d)};
        return {};
    }
    sqlite::Setup SetupFn() {
        return [this](sqlite3* d) { return Setup(d); };
    }

    void CloseDb() {
        // Statements go first, since sqlite3_close_v2 keeps a connection alive while any of its
        // statements remain.
        for (auto* s :
             {&exists, &insertObject, &touchObject, &upsertField, &readFields, &count, &find})
            s->Finalize();
        if (db) sqlite3_close_v2(db);
        // A null `db` is what EnsureOpen tests for.
        db = nullptr;
    }

    // Main thread, with no request in flight.
    void WaitIdle(std::unique_lock<std::mutex>& lock) {
        // Waiting releases the mutex so that workers can finish. It is held again on return, which
        // lets the caller swap the connection.
        turn.wait(lock, [&] { return served == issued; });
    }

    // Needs `mu` held. It also covers use after Close, which leaves `db` null.
    void EnsureOpen() {
        if (db) return;
        log::Warn("cloud: used before Open; keeping objects in memory");
        db = sqlite::OpenMemoryCopy(nullptr, SetupFn());
        inMemory = true;
    }

    // Builds 16 characters out of an alphabet of 62. Uniqueness is not checked here; SaveTx draws
    // again while the id is taken.
    std::string NewId() {
        static const char alphabet[] =
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        std::string id;
        for (int i = 0; i < 16; ++i) {
            std::uint64_t r;
            if (idSeed) {
                // Every character advances the stored seed, so one seed gives the same sequence of
                // ids over successive calls.
                std::uint64_t z = (*idSeed += 0x9e3779b97f4a7c15ULL);
                z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
                z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
                r = z ^ (z >> 31);
            } else {
                // One draw is an unsigned int, so two are combined to fill the 64 bits.
                r = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
            }
            // For example, 75 leaves remainder 13, which picks D.
            id += alphabet[r % 62];
        }
        return id;
    }

    bool Exists(const std::string& cls, const std::string& id) {
        auto u = exists.use();
        sqlite::BindText(*u, 1, cls);
        sqlite::BindText(*u, 2, id);
        return sqlite3_step(*u) == SQLITE_ROW;
    }

    // An unknown id gives an object without fields rather than an error, so Fetch checks Exists
    // first and Find passes ids it has just read.
    CloudObject Load(const std::string& cls, const std::string& id) {
        CloudObject o(cls, id);
        auto u = readFields.use();
        sqlite::BindText(*u, 1, cls);
        sqlite::BindText(*u, 2, id);
        while (sqlite3_step(*u) == SQLITE_ROW) {
            std::string name = sqlite::ColumnText(*u, 0);
            // SaveTx fills one of the two value columns and nulls the other, so the type of `ival`
            // tells which kind the field is.
            if (sqlite3_column_type(*u, 1) == SQLITE_INTEGER)
                o.SetInt(name, sqlite3_column_int64(*u, 1));
            else
                o.SetText(name, sqlite::ColumnText(*u, 2));
        }
        return o;
    }

    // One write transaction; false with `err` set when any step fails (nothing is kept then).
    bool SaveTx(CloudObject& o, const std::string& now, std::string& err) {
        // IMMEDIATE takes the write lock at once, so a database that cannot be locked for writing
        // fails before anything has changed.
        if (!sqlite::Exec(db, "BEGIN IMMEDIATE", &err)) return false;
        auto fail = [&] {
            // Read before the rollback, which would replace the connection's last error.
            err = sqlite3_errmsg(db);
            sqlite::Exec(db, "ROLLBACK");
            return false;
        };
        // An empty id means a new object. The drawn id is stored in `o`, because the field rows
        // below are keyed by it.
        if (o.ObjectId().empty()) {
            std::string id;
            do id = NewId();
            while (Exists(o.ClassName(), id));
            auto u = insertObject.use();
            sqlite::BindText(*u, 1, o.ClassName());
            sqlite::BindText(*u, 2, id);
            sqlite::BindText(*u, 3, now);
            if (sqlite3_step(*u) != SQLITE_DONE) return fail();
            o.SetObjectId(id);
        } else {
            // An object that brings its own id must exist already. Save and Request compare
            // against this exact "not found" text, so it has to stay the same in all three places.
            if (!Exists(o.ClassName(), o.ObjectId())) {
                sqlite::Exec(db, "ROLLBACK");
                err = "not found";
                return false;
            }
            auto u = touchObject.use();
            sqlite::BindText(*u, 1, o.ClassName());
            sqlite::BindText(*u, 2, o.ObjectId());
            sqlite::BindText(*u, 3, now);
            if (sqlite3_step(*u) != SQLITE_DONE) return fail();
        }
        // Only the fields present in `o` are written; other stored fields of the object keep their
        // values.
        for (const auto& [name, value] : o.Fields()) {
            auto u = upsertField.use();
            sqlite::BindText(*u, 1, o.ClassName());
            sqlite::BindText(*u, 2, o.ObjectId());
            sqlite::BindText(*u, 3, name);
            // The unused column is set to null, so a field that changes from 5 to text loses its
            // old integer and drops out of Count and of Find's ordering.
            if (auto* i = std::get_if<std::int64_t>(&value)) {
                sqlite3_bind_int64(*u, 4, *i);
                sqlite3_bind_null(*u, 5);
            } else {
                sqlite3_bind_null(*u, 4);
                sqlite::BindText(*u, 5, std::get<std::string>(value));
            }
            if (sqlite3_step(*u) != SQLITE_DONE) return fail();
        }
        if (!sqlite::Exec(db, "COMMIT", &err)) return fail();
        return true;
    }

    // Main thread: runs `op` on a worker in request order; `done` follows on the main thread at
    // the frame fixed now.
    template <class Result>
    void Request(CloudOp kind, std::function<void(Result&)> op, std::function<void(Result&)> done) {
        // Shared by the worker and the callback, so it lives until both are finished with it.
        auto result = std::make_shared<Result>();
        std::uint64_t ticket;
        bool off;
        {
            // The ticket and the offline state are fixed together at the call, so a later
            // SetOffline or SetFailing does not change a request already made.
            std::lock_guard lock(mu);
            EnsureOpen();
            ticket = issued++;
            off = offline || failing[static_cast<int>(kind)];
        }
        AsyncQueue::Run(
            [this, ticket, off, result, op = std::move(op)] {
                std::unique_lock lock(mu);
                // Workers may start in any order; each sleeps until its own ticket comes up.
                turn.wait(lock, [&] { return served == ticket; });
                // A request made offline still waits its turn, so errors keep their place among
                // the other requests.
                if (off)
                    result->status.error = "offline";
                else
                    op(*result);
                // Every ticket must get here, or later requests and WaitIdle would block for good.
                // All waiters are woken because each waits for a different number.
                ++served;
                turn.notify_all();
            },
            [result, done = std::move(done)] {
                // An absent object is an answer the caller handles, not a failure.
                if (!result->status.ok() && result->status.error != "not found")
                    log::Warn(Str("cloud: request failed: ", result->status.error));
                if (done) done(*result);
            },
            latency);
    }

    // The file stopped taking writes: carry on in memory with what it held.
    void FallBackToMemory() {
        // Logged first, while `db` is still the connection that holds the error.
        log::Error(Str("cloud: cannot write ", path, " (", sqlite3_errmsg(db),
                       "); running in memory from now on, changes will not be kept"));
        // The old connection stays open as the source of the copy. Its statements are finalized
        // beforehand because SetupFn prepares the same members again on the new connection.
        sqlite3* old = db;
        for (auto* s :
             {&exists, &insertObject, &touchObject, &upsertField, &readFields, &count, &find})
            s->Finalize();
        db = sqlite::OpenMemoryCopy(old, SetupFn());
        sqlite3_close_v2(old);
        inMemory = true;
    }
};

// Created on first use and never destroyed, so a worker still running at exit does not meet a
// destroyed mutex.
Backend& B() {
    static Backend* b = new Backend;
    return *b;
}

using FetchResult = cloud_results::Object;
using SaveResult = cloud_results::Object;
using CountResult = cloud_results::Count;
using FindResult = cloud_results::Objects;

}  // namespace

bool Cloud::Open(const std::string& dataDir) {
    auto& b = B();
    std::unique_lock lock(b.mu);
    // The old connection must be idle and closed before opening, since the setup refills the same
    // statement members.
    b.WaitIdle(lock);
    b.CloseDb();
    b.path = (std::filesystem::path(dataDir) / "cloud.sqlite3").string();
    b.db = sqlite::OpenStore(b.path, "cloud", b.SetupFn(), b.inMemory);
    return !b.inMemory;
}

void Cloud::OpenInMemory() {
    auto& b = B();
    std::unique_lock lock(b.mu);
    b.WaitIdle(lock);
    b.CloseDb();
    b.path = ":memory:";
    // There is no source to copy, so the store starts without objects.
    b.db = sqlite::OpenMemoryCopy(nullptr, b.SetupFn());
    b.inMemory = true;
}

// An empty address goes back to the local database.
void Cloud::UseServer(const CloudServer& server) {
    if (server.url.empty()) {
        rest_cloud::Stop();
        return;
    }
    log::Info("cloud: the ranking board is the server at " + server.url);
    rest_cloud::Start(server);
    // Passes on switches that were set before the server was chosen.
    std::lock_guard lock(B().mu);
    rest_cloud::SetFailing(B().offline, B().failing);
}

bool Cloud::UsesServer() {
    return rest_cloud::Running();
}

// The server is stopped first, then local requests already made are allowed to finish. A later
// local call starts over in memory through EnsureOpen.
void Cloud::Close() {
    rest_cloud::Stop();
    auto& b = B();
    std::unique_lock lock(b.mu);
    b.WaitIdle(lock);
    b.CloseDb();
}

void Cloud::Fetch(const std::string& className, const std::string& objectId,
                  std::function<void(const CloudStatus&, const CloudObject&)> done) {
    if (rest_cloud::Running()) return rest_cloud::Fetch(className, objectId, std::move(done));
    B().Request<FetchResult>(
        CloudOp::Fetch,
        [className, objectId](FetchResult& r) {
            auto& b = B();
            // Both failures leave `r.object` as constructed. Request does not log "not found", but
            // the callback still receives it.
            if (className.empty() || objectId.empty()) {
                r.status.error = "no class name or object id";
            } else if (!b.Exists(className, objectId)) {
                r.status.error = "not found";
            } else {
                r.object = b.Load(className, objectId);
            }
        },
        [done = std::move(done)](FetchResult& r) {
            if (done) done(r.status, r.object);
        });
}

void Cloud::Save(const CloudObject& object,
                 std::function<void(const CloudStatus&, const CloudObject& saved)> done) {
    if (rest_cloud::Running()) return rest_cloud::Save(object, std::move(done));
    // The stored time is that of the call, not of the moment a worker gets to it.
    std::string now = Clock::FormatIso(Clock::Now());
    B().Request<SaveResult>(
        CloudOp::Save,
        [object, now](SaveResult& r) {
            auto& b = B();
            r.object = object;
            if (object.ClassName().empty()) {
                r.status.error = "no class name";
                return;
            }
            std::string err;
            if (b.SaveTx(r.object, now, err)) return;
            // Any other failure of a file store moves everything to memory and tries once more.
            // "not found" would fail there too, and a store already in memory has nothing to fall
            // back to.
            if (err != "not found" && !b.inMemory) {
                b.FallBackToMemory();
                // The failed attempt may have put a new id into `r.object`. Its row was rolled
                // back, so a retry with that id would end in "not found".
                r.object = object;
                if (b.SaveTx(r.object, now, err)) return;
            }
            // The caller gets its own object back, without an id that was never stored.
            r.object = object;
            r.status.error = err;
        },
        [done = std::move(done)](SaveResult& r) {
            if (done) done(r.status, r.object);
        });
}

// The comparison is strict: with values 10, 20 and 30, a bound of 20 counts 1. Text fields have a
// null `ival` and do not count.
void Cloud::Count(const std::string& className, const std::string& field, std::int64_t greaterThan,
                  std::function<void(const CloudStatus&, int count)> done) {
    if (rest_cloud::Running())
        return rest_cloud::Count(className, field, greaterThan, std::move(done));
    B().Request<CountResult>(
        CloudOp::Count,
        [className, field, greaterThan](CountResult& r) {
            auto u = B().count.use();
            sqlite::BindText(*u, 1, className);
            sqlite::BindText(*u, 2, field);
            sqlite3_bind_int64(*u, 3, greaterThan);
            if (sqlite3_step(*u) == SQLITE_ROW)
                r.count = sqlite3_column_int(*u, 0);
            else
                r.status.error = sqlite3_errmsg(B().db);
        },
        [done = std::move(done)](CountResult& r) {
            if (done) done(r.status, r.count);
        });
}

void Cloud::Find(const std::string& className, const std::string& orderDescField, int limit,
                 std::function<void(const CloudStatus&, const std::vector<CloudObject>&)> done) {
    // A negative LIMIT means no limit to SQLite, so -1 becomes 0; 5000 becomes 1000.
    limit = std::clamp(limit, 0, kMaxLimit);
    if (rest_cloud::Running())
        return rest_cloud::Find(className, orderDescField, limit, std::move(done));
    B().Request<FindResult>(
        CloudOp::Find,
        [className, orderDescField, limit](FindResult& r) {
            auto& b = B();
            std::vector<std::string> ids;
            {
                auto u = b.find.use();
                sqlite::BindText(*u, 1, className);
                sqlite::BindText(*u, 2, orderDescField);
                sqlite3_bind_int(*u, 3, limit);
                int rc;
                while ((rc = sqlite3_step(*u)) == SQLITE_ROW)
                    ids.push_back(sqlite::ColumnText(*u, 0));
                // The loop ends on errors as well as at the last row. An error drops the ids
                // gathered so far, and no objects are returned.
                if (rc != SQLITE_DONE) {
                    r.status.error = sqlite3_errmsg(b.db);
                    return;
                }
            }
            // Loading in id order keeps the ranking of the query.
            for (const auto& id : ids) r.objects.push_back(b.Load(className, id));
        },
        [done = std::move(done)](FindResult& r) {
            if (done) done(r.status, r.objects);
        });
}

// Writes at once on the calling thread, under an id the caller chooses; Save would refuse an
// unknown one.
bool Cloud::Put(const CloudObject& object) {
    if (rest_cloud::Running()) {
        log::Warn("cloud: records of the server are written by its administrator");
        return false;
    }
    auto& b = B();
    std::unique_lock lock(b.mu);
    b.WaitIdle(lock);
    b.EnsureOpen();
    if (object.ClassName().empty() || object.ObjectId().empty()) return false;
    const std::string now = Clock::FormatIso(Clock::Now());
    // SaveTx rejects ids without a row, so a new object gets its row first.
    if (!b.Exists(object.ClassName(), object.ObjectId())) {
        auto u = b.insertObject.use();
        sqlite::BindText(*u, 1, object.ClassName());
        sqlite::BindText(*u, 2, object.ObjectId());
        sqlite::BindText(*u, 3, now);
        if (sqlite3_step(*u) != SQLITE_DONE) return false;
    }
    CloudObject o = object;
    std::string err;
    return b.SaveTx(o, now, err);
}

void Cloud::SetLatencyFrames(int frames) {
    std::lock_guard lock(B().mu);
    // At least one frame, so 0 and negative values become 1.
    B().latency = frames < 1 ? 1 : frames;
}

// Applies to requests made from now on, in the local queue and on the server path alike.
void Cloud::SetOffline(bool offline) {
    std::lock_guard lock(B().mu);
    B().offline = offline;
    rest_cloud::SetFailing(B().offline, B().failing);
}

void Cloud::SetFailing(CloudOp op, bool failing) {
    std::lock_guard lock(B().mu);
    B().failing[static_cast<int>(op)] = failing;
    rest_cloud::SetFailing(B().offline, B().failing);
}

// Setting the same seed again restarts the same sequence of ids.
void Cloud::SeedIds(std::uint64_t seed) {
    std::lock_guard lock(B().mu);
    B().idSeed = seed;
}

// Later ids come from the random device again.
void Cloud::UnseedIds() {
    std::lock_guard lock(B().mu);
    B().idSeed.reset();
}

}  // namespace sb
