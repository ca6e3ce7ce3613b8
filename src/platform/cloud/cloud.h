#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace sb {

// One record of the cloud object store: a class name, an object id (empty until the store
// created it) and named fields holding whole numbers or texts.
class CloudObject {
  public:
    using Value = std::variant<std::int64_t, std::string>;

    CloudObject() = default;
    explicit CloudObject(std::string className, std::string objectId = "")
        : class_(std::move(className)), id_(std::move(objectId)) {}

    const std::string& ClassName() const { return class_; }
    const std::string& ObjectId() const { return id_; }
    void SetObjectId(std::string id) { id_ = std::move(id); }

    void SetInt(const std::string& field, std::int64_t v) { fields_[field] = v; }
    void SetText(const std::string& field, std::string v) { fields_[field] = std::move(v); }
    bool Has(const std::string& field) const { return fields_.count(field) != 0; }
    // A field that is absent or of the other type reads as the default.
    std::int64_t GetInt(const std::string& field, std::int64_t def = 0) const;
    std::string GetText(const std::string& field, const std::string& def = "") const;
    const std::map<std::string, Value>& Fields() const { return fields_; }

  private:
    std::string class_, id_;
    std::map<std::string, Value> fields_;
};

// How an operation ended: an empty error is success.
struct CloudStatus {
    std::string error;
    bool ok() const { return error.empty(); }
};

// A Parse-compatible server: its address ("http://127.0.0.1:56337/parse"), application id
// and client key. The master key never belongs here.
struct CloudServer {
    std::string url, appId, clientKey;
    int connectTimeoutMs = 3000;
    int requestTimeoutMs = 10000;
};

// The kinds of request, for forcing failures one kind at a time.
enum class CloudOp { Fetch, Save, Count, Find };

// The cloud object store. Every operation is asynchronous and completes exactly once, on the main
// thread, at a frame fixed by the request (request frame + latency); requests are carried out
// in the order they were made. The default backend is local: "<data>/cloud.sqlite3".
class Cloud {
  public:
    static constexpr int kDefaultLatencyFrames = 6;

    // On a damaged file: moved aside and started anew; on an unusable folder: in memory, said once.
    static bool Open(const std::string& dataDir);
    static void OpenInMemory();  // tests
    // From now on the store is the server's (an empty url: the local store again). The
    // preference store must be open: it keeps the installation's session.
    static void UseServer(const CloudServer& server);
    static bool UsesServer();
    // Waits for the requests in flight, then closes the store (and leaves the server).
    static void Close();

    // Fetch by id: the object with its fields, or the error "not found".
    static void Fetch(const std::string& className, const std::string& objectId,
                      std::function<void(const CloudStatus&, const CloudObject&)> done);
    // Creates the object when it has no id (the answer carries the new id), updates it otherwise
    // (an update of an id the store does not hold is an error). Fields not set keep their values.
    static void Save(const CloudObject& object,
                     std::function<void(const CloudStatus&, const CloudObject& saved)> done);
    // Objects of the class whose whole-number field is greater than `greaterThan`.
    static void Count(const std::string& className, const std::string& field,
                      std::int64_t greaterThan,
                      std::function<void(const CloudStatus&, int count)> done);
    // At most `limit` objects of the class, the greatest whole-number `field` first; ties in the
    // order the objects were created; objects without the field last.
    static void Find(const std::string& className, const std::string& orderDescField, int limit,
                     std::function<void(const CloudStatus&, const std::vector<CloudObject>&)> done);

    // Stores the object under the id it carries, at once, creating it when the store lacks it:
    // the records an administrator keeps (the version record), for tests and tools. False when
    // it has no class or id, or the store fails, and always on a server, where only its
    // administrator writes such records.
    static bool Put(const CloudObject& object);

    static void SetLatencyFrames(int frames);
    // Every request fails with "offline" while set (tests, the no-network road).
    static void SetOffline(bool offline);
    // Requests of one kind fail with "offline" while set (tests: one query failing, not the other).
    static void SetFailing(CloudOp op, bool failing);
    // Object ids are random and unguessable; a seeded run (headless, tests) draws them from the
    // seed instead, so its trace repeats.
    static void SeedIds(std::uint64_t seed);
    static void UnseedIds();
};

}  // namespace sb
