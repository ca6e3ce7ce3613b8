/*
 * Carries out object-store requests as HTTP calls on a single worker thread and hands the answers
 * back to the main thread. Fetch, Save, Count and Find check their names and pass Send a worker
 * part, which makes the call and fills a shared result, and a main-thread part, which gives that
 * result to the caller. Backend queues the worker parts, holds the anonymous session and runs
 * finished parts from PollInput. Start must come before requests, since without a backend they
 * fail with "no server"; Stop joins the worker.
 */
#include "platform/cloud/rest_cloud.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/cloud/cloud_results.h"
#include "platform/core/log.h"
#include "platform/core/system.h"
#include "platform/prefs/prefs.h"

namespace sb::rest_cloud {

namespace {

using nlohmann::json;

// The status stays 0 when no HTTP answer arrived, so callers test `error` first and only then the
// status class.
struct Http {
    long status = 0;
    std::string body, error;  // error: the transport's, empty when an answer came
};

// What a request's worker step leaves for the main thread.
using Completion = std::function<void()>;

// Names that go into a path or a query: nothing a server would read as syntax.
bool SafeName(const std::string& s) {
    // Lengths 1 to 128 pass: "Score_1" is accepted, while "a/b", "a?b" and the empty string are
    // refused.
    if (s.empty() || s.size() > 128) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Builds 32 random hex digits, the id under which the server knows this installation's anonymous
// user.
std::string NewInstallationId() {
    std::random_device rd;
    static const char hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    return id;
}

// Owns the worker, its queues and the session. The main thread calls Request and PollInput; Call,
// EnsureSession and UserId belong to steps running on the worker, which may touch the session
// strings without a lock because no other thread uses them once it runs.
class Backend : public FrameSystem {
  public:
    explicit Backend(const CloudServer& s) : server_(s) {
        // The session is the installation's, for this server only.
        const std::string saved = Prefs::GetString(kSessionKey);
        // With exceptions turned off, missing or broken text parses to a discarded value, which is
        // not an object, so the installation simply starts without a session.
        json j = json::parse(saved, nullptr, false);
        if (j.is_object() && j.value("url", "") == s.url) {
            installationId_ = j.value("id", "");
            token_ = j.value("token", "");
            userId_ = j.value("user", "");
        }
        // A new id reaches the preferences only through a successful SignIn; until then each start
        // that finds no saved id draws another.
        if (installationId_.empty()) installationId_ = NewInstallationId();
        systems::Add(this);
        // The thread starts last, because Work uses the session fields set above without locking.
        worker_ = std::thread([this] { Work(); });
    }
    ~Backend() override {
        {
            // The flag changes under the mutex so that the worker cannot check it, miss the change
            // and then sleep through the notification.
            std::lock_guard lock(mu_);
            stop_ = true;
        }
        wake_.notify_all();
        // The join waits for the step in progress, at longest until its timeouts end it; steps
        // still queued are dropped, because Work tests stop_ before taking another. It must finish
        // before the members the worker uses are destroyed.
        worker_.join();
        systems::Remove(this);
    }

    // Main thread: `step` runs on the worker and returns what the main thread does next.
    void Request(std::function<Completion(Backend&)> step) {
        // An engine reset drops the frame's systems; the answers still need their frame.
        const auto& all = systems::All();
        if (std::find(all.begin(), all.end(), this) == all.end()) systems::Add(this);
        {
            std::lock_guard lock(mu_);
            queue_.push_back(std::move(step));
        }
        wake_.notify_all();
    }

    // Main thread, once a frame: delivers the answers that came.
    void PollInput() override {
        std::vector<Completion> ready;
        {
            // Only the swap happens under the lock. Completions run after it is released, since a
            // callback may make a new request and Request locks the same mutex.
            std::lock_guard lock(mu_);
            ready.swap(done_);
        }
        for (auto& c : ready) c();
    }

    // Worker: one call with the installation's session, signing in first when there is none
    // and once more when the server forgot it.
    Http Call(const std::string& method, const std::string& path, const std::string& body) {
        // Two attempts suffice: if the first answer is code 209, the token is cleared and the
        // second pass signs in anew. A second 209 ends the loop with "cannot sign in" instead of
        // repeating for ever. Other answers, failures included, return at once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (token_.empty()) {
                Http in = EnsureSession();
                if (!in.error.empty() || in.status / 100 != 2) return in;
            }
            Http r = Raw(method, path, body, true);
            if (r.error.empty() && ErrorCode(r) == 209) {  // invalid session token
                token_.clear();
                continue;
            }
            return r;
        }
        return {0, "", "cannot sign in"};
    }

    const std::string& UserId() const { return userId_; }
    // Worker: signs in unless a session is held; a 200 answer when one is.
    Http EnsureSession() {
        // Both parts are needed: the token authorises calls, and the user id goes into the access
        // list of new records. A saved session lacking either one is replaced by a fresh sign-in.
        if (!token_.empty() && !userId_.empty()) return {200, "{}", ""};
        token_.clear();
        return SignIn();
    }

    // Reads the numeric "code" from an error body, so {"code":209} gives 209; a body that is not
    // JSON, or has no whole-number code, gives 0.
    static int ErrorCode(const Http& r) {
        json j = json::parse(r.body, nullptr, false);
        return j.is_object() && j.contains("code") && j["code"].is_number_integer()
                   ? j["code"].get<int>()
                   : 0;
    }

  private:
    void Work() {
        // The handle is created, used and cleaned up on this thread alone. If creation fails the
        // loop still runs, and Raw answers each call with an error, so callers still get a reply.
        curl_ = curl_easy_init();
        for (;;) {
            std::function<Completion(Backend&)> step;
            {
                std::unique_lock lock(mu_);
                wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (stop_) break;
                step = std::move(queue_.front());
                queue_.pop_front();
            }
            // The step runs without the lock, so the main thread can queue requests and collect
            // answers while a slow call is under way.
            Completion c = step(*this);
            std::lock_guard lock(mu_);
            if (c) done_.push_back(std::move(c));
        }
        if (curl_) curl_easy_cleanup(curl_);
    }

    Http SignIn() {
        // Sends {"authData":{"anonymous":{"id":...}}}. The same installation id leads back to the
        // same user, so a lost token does not cost the installation its records.
        json body = {{"authData", {{"anonymous", {{"id", installationId_}}}}}};
        Http r = Raw("POST", "/users", body.dump(), false);
        if (!r.error.empty() || r.status / 100 != 2) return r;
        json j = json::parse(r.body, nullptr, false);
        if (!j.is_object() || !j.contains("sessionToken") || !j["sessionToken"].is_string() ||
            !j.contains("objectId") || !j["objectId"].is_string())
            return {r.status, r.body, "malformed sign-in answer"};
        token_ = j["sessionToken"].get<std::string>();
        userId_ = j["objectId"].get<std::string>();
        json saved = {
            {"url", server_.url}, {"id", installationId_}, {"user", userId_}, {"token", token_}};
        // The preference write is handed to the main thread rather than done here. It is queued
        // ahead of the completion of the request that caused the sign-in, which Work adds only
        // after its step returns.
        std::lock_guard lock(mu_);
        done_.push_back([text = saved.dump()] { Prefs::SetSecretString(kSessionKey, text); });
        return r;
    }

    // libcurl may call this several times for one body, so the pieces are appended. Returning any
    // count other than the size received would make it abort the transfer.
    static size_t Collect(char* p, size_t size, size_t n, void* out) {
        static_cast<std::string*>(out)->append(p, size * n);
        return size * n;
    }

    Http Raw(const std::string& method, const std::string& path, const std::string& body,
             bool withSession) {
        Http r;
        if (!curl_) return {0, "", "no HTTP client"};
        // Clears the options of the previous call, such as a POST body, while keeping open
        // connections for reuse.
        curl_easy_reset(curl_);
        const std::string url = server_.url + path;
        curl_slist* headers = nullptr;
        auto header = [&](const std::string& h) {
            headers = curl_slist_append(headers, h.c_str());
        };
        header("X-Parse-Application-Id: " + server_.appId);
        if (!server_.clientKey.empty()) header("X-Parse-Client-Key: " + server_.clientKey);
        if (withSession && !token_.empty()) header("X-Parse-Session-Token: " + token_);
        header("Content-Type: application/json");
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method != "GET") {
            // libcurl keeps only the pointer to the body, which must therefore live until the
            // transfer ends; the caller's string does. The explicit size spares it from measuring
            // the text.
            curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.c_str());
            curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        }
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Backend::Collect);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &r.body);
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(server_.connectTimeoutMs));
        curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, static_cast<long>(server_.requestTimeoutMs));
        // Keeps libcurl from using signals for its timeouts, which would be unsound off the main
        // thread.
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are not followed, so the session headers go only to the configured address; a
        // 302 comes back as the answer and Check reports "HTTP 302".
        curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 0L);
        const CURLcode rc = curl_easy_perform(curl_);
        // The header list must outlive the transfer, as libcurl does not copy it, and is freed
        // here on success and failure alike.
        curl_slist_free_all(headers);
        if (rc != CURLE_OK) {
            r.error = curl_easy_strerror(rc);
            return r;
        }
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &r.status);
        return r;
    }

    CloudServer server_;
    std::string installationId_, token_, userId_;  // worker's after start
    CURL* curl_ = nullptr;
    std::thread worker_;
    // Guards queue_, done_ and stop_, the only members both threads use while the worker runs.
    std::mutex mu_;
    std::condition_variable wake_;
    std::deque<std::function<Completion(Backend&)>> queue_;
    std::vector<Completion> done_;
    bool stop_ = false;
};

std::unique_ptr<Backend> g_backend;
bool g_offline = false;
// Indexed by the value of CloudOp, so the order is Fetch, Save, Count, Find.
bool g_failing[4] = {false, false, false, false};

// The error of an answer, empty when it is a success with a JSON object body in `out`.
std::string Check(const Http& r, json& out) {
    // The order matters: a transport error has no usable body, and a missing object must read "not
    // found" before the general status test. A 400 with {"error":"bad"} becomes "HTTP 400: bad".
    if (!r.error.empty()) return r.error;
    out = json::parse(r.body, nullptr, false);
    if (r.status == 404 || Backend::ErrorCode(r) == 101) return "not found";
    if (r.status / 100 != 2) {
        std::string msg = out.is_object() && out.contains("error") && out["error"].is_string()
                              ? out["error"].get<std::string>()
                              : "";
        return "HTTP " + std::to_string(r.status) + (msg.empty() ? "" : ": " + msg);
    }
    if (!out.is_object()) return "malformed answer";
    return "";
}

// A record's own fields: whole numbers and texts; anything else is left out, so it reads as
// the default.
CloudObject FromJson(const std::string& cls, const json& j) {
    CloudObject o(cls, j.contains("objectId") && j["objectId"].is_string()
                           ? j["objectId"].get<std::string>()
                           : "");
    for (const auto& [k, v] : j.items()) {
        // The id is already in the object, and the other three are the server's own bookkeeping,
        // not fields of the record.
        if (k == "objectId" || k == "createdAt" || k == "updatedAt" || k == "ACL") continue;
        if (v.is_number_integer())
            o.SetInt(k, v.get<std::int64_t>());
        else if (v.is_string())
            o.SetText(k, v.get<std::string>());
    }
    return o;
}

// Writes only the fields that were set, so an update leaves the server's other fields as they are.
json Fields(const CloudObject& o) {
    json j = json::object();
    for (const auto& [k, v] : o.Fields()) {
        if (auto* i = std::get_if<std::int64_t>(&v))
            j[k] = *i;
        else
            j[k] = std::get<std::string>(v);
    }
    return j;
}

// Percent-encodes text for a query, so {"a":5} becomes %7B%22a%22%3A5%7D. The buffer is libcurl's
// and must be released with curl_free.
std::string Escape(const std::string& s) {
    char* e = curl_easy_escape(nullptr, s.c_str(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// Hands the request to the worker, or fails it at once (next frame) when it cannot be sent.
template <class Result>
void Send(CloudOp op, bool namesOk, std::function<void(Backend&, Result&)> work,
          std::function<void(const Result&)> deliver) {
    // Shared by the worker part, which fills it, and the completion, which reads it. The two never
    // overlap: the completion enters done_ only after the work has returned.
    auto result = std::make_shared<Result>();
    std::string refusal = !g_backend                                     ? "no server"
                          : g_offline || g_failing[static_cast<int>(op)] ? "offline"
                          : !namesOk ? "bad class, field or object id"
                                     : "";
    auto complete = [result, deliver = std::move(deliver)] {
        if (!result->status.ok()) log::Warn("cloud: request failed: " + result->status.error);
        if (deliver) deliver(*result);
    };
    if (!refusal.empty() || !g_backend) {
        result->status.error = refusal;
        if (g_backend) {
            // A refused request still passes through the queue, so its answer keeps its place
            // behind earlier requests. Without a backend there is no queue, and the callback runs
            // before Send returns.
            g_backend->Request([complete](Backend&) -> Completion { return complete; });
        } else {
            complete();
        }
        return;
    }
    g_backend->Request([result, work = std::move(work), complete](Backend& b) -> Completion {
        work(b, *result);
        return complete;
    });
}

using FetchResult = cloud_results::Object;
using CountResult = cloud_results::Count;
using FindResult = cloud_results::Objects;

}  // namespace

void Start(const CloudServer& server) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The old backend is stopped first; otherwise the new one would be built, and its worker
    // started, while the old still ran.
    Stop();
    g_backend = std::make_unique<Backend>(server);
}

void Stop() {
    g_backend.reset();
}

bool Running() {
    return g_backend != nullptr;
}

// Send reads these switches when a request is made, so requests already queued are not affected.
void SetFailing(bool offline, const bool failing[4]) {
    g_offline = offline;
    for (int i = 0; i < 4; ++i) g_failing[i] = failing[i];
}

void Fetch(const std::string& className, const std::string& objectId,
           std::function<void(const CloudStatus&, const CloudObject&)> done) {
    Send<FetchResult>(
        CloudOp::Fetch, SafeName(className) && SafeName(objectId),
        [className, objectId](Backend& b, FetchResult& r) {
            json j;
            r.status.error = Check(b.Call("GET", "/classes/" + className + "/" + objectId, ""), j);
            if (r.status.ok()) r.object = FromJson(className, j);
        },
        [done = std::move(done)](const FetchResult& r) {
            if (done) done(r.status, r.object);
        });
}

void Save(const CloudObject& object,
          std::function<void(const CloudStatus&, const CloudObject&)> done) {
    const bool create = object.ObjectId().empty();
    bool names = SafeName(object.ClassName()) && (create || SafeName(object.ObjectId()));
    for (const auto& [k, v] : object.Fields()) names = names && SafeName(k);
    Send<FetchResult>(
        CloudOp::Save, names,
        [object, create](Backend& b, FetchResult& r) {
            // The caller gets back the fields it sent, on failure too; from the server's answer
            // only a new id is added.
            r.object = object;
            json body = Fields(object);
            if (create) {
                // Anyone reads the record; only its owner changes it.
                json acl = {{"*", {{"read", true}}}};
                // Signing in comes before the body is built, because the access list names the
                // user id, which is unknown until a session exists.
                Http in = b.EnsureSession();
                if (!in.error.empty() || in.status / 100 != 2) {
                    json ignored;
                    r.status.error = Check(in, ignored);
                    if (r.status.ok()) r.status.error = "cannot sign in";
                    return;
                }
                acl[b.UserId()] = {{"read", true}, {"write", true}};
                body["ACL"] = acl;
            }
            json j;
            const std::string path =
                "/classes/" + object.ClassName() + (create ? "" : "/" + object.ObjectId());
            // Text that is not UTF-8 goes as replacement characters, never as a throw on the
            // worker.
            const std::string text = body.dump(-1, ' ', false, json::error_handler_t::replace);
            r.status.error = Check(b.Call(create ? "POST" : "PUT", path, text), j);
            if (!r.status.ok()) return;
            if (create) {
                if (!j.contains("objectId") || !j["objectId"].is_string()) {
                    r.status.error = "malformed answer";
                    return;
                }
                r.object.SetObjectId(j["objectId"].get<std::string>());
            }
        },
        [done = std::move(done)](const FetchResult& r) {
            if (done) done(r.status, r.object);
        });
}

void Count(const std::string& className, const std::string& field, std::int64_t greaterThan,
           std::function<void(const CloudStatus&, int)> done) {
    Send<CountResult>(
        CloudOp::Count, SafeName(className) && SafeName(field),
        [className, field, greaterThan](Backend& b, CountResult& r) {
            // For field "points" and 10 the filter is {"points":{"$gt":10}}. With limit=0 the
            // server sends the number without the records.
            json where = {{field, {{"$gt", greaterThan}}}};
            json j;
            r.status.error = Check(b.Call("GET",
                                          "/classes/" + className +
                                              "?where=" + Escape(where.dump()) + "&count=1&limit=0",
                                          ""),
                                   j);
            if (!r.status.ok()) return;
            if (!j.contains("count") || !j["count"].is_number_integer() || j["count"] < 0)
                r.status.error = "malformed answer";
            else
                r.count = j["count"].get<int>();
        },
        [done = std::move(done)](const CountResult& r) {
            if (done) done(r.status, r.count);
        });
}

void Find(const std::string& className, const std::string& orderDescField, int limit,
          std::function<void(const CloudStatus&, const std::vector<CloudObject>&)> done) {
    // Keeps the limit within 0 to 1000: -3 becomes 0 and 5000 becomes 1000.
    limit = std::clamp(limit, 0, 1000);
    Send<FindResult>(
        CloudOp::Find, SafeName(className) && SafeName(orderDescField),
        [className, orderDescField, limit](Backend& b, FindResult& r) {
            json j;
            // The minus sorts the field from greatest to least, and createdAt then puts ties in
            // order of creation.
            r.status.error = Check(b.Call("GET",
                                          "/classes/" + className + "?order=-" + orderDescField +
                                              ",createdAt&limit=" + std::to_string(limit),
                                          ""),
                                   j);
            if (!r.status.ok()) return;
            if (!j.contains("results") || !j["results"].is_array()) {
                r.status.error = "malformed answer";
                return;
            }
            for (const json& o : j["results"])
                if (o.is_object()) r.objects.push_back(FromJson(className, o));
        },
        [done = std::move(done)](const FindResult& r) {
            if (done) done(r.status, r.objects);
        });
}

}  // namespace sb::rest_cloud
