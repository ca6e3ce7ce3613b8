/*
 * Runs the cloud client against a small HTTP server on loopback, so that good answers and broken
 * ones can both be scripted. Each test points Cloud at an address with Use, starts calls whose
 * callbacks write to local variables, then runs engine frames through Until while the answers
 * arrive on the main thread. The server answers on a thread of its own, so whatever a reply
 * function shares with the test needs a lock. The session is kept in Prefs, which is why the
 * fixture opens an in-memory store and closes it after Cloud.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "common/loopback_http.h"
#include "platform/cloud/cloud.h"
#include "platform/prefs/prefs.h"
#include "services_fixture.h"

using namespace sb;

namespace {

// A loopback HTTP server whose every answer comes from `reply` (the raw request in, the raw
// answer out; empty: hang up without answering, "hang": keep the connection and say nothing).
class FakeServer {
  public:
    explicit FakeServer(std::function<std::string(const std::string&)> reply)
        : reply_(std::move(reply)) {
        fd_ = test_http::Listen(port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeServer() {
        // stop_ is set first so that a connection held by "hang" is let go within about 10 ms;
        // shutting the socket down then makes a waiting accept fail, which ends Serve. Without
        // these steps join could wait for ever.
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/parse"; }
    int requests() const { return requests_; }

  private:
    void Serve() {
        while (!stop_) {
            // One connection at a time, one request on each. While "hang" holds a connection,
            // later ones wait unaccepted and get no answer either.
            const int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            const std::string req = test_http::ReadMessage(c);
            ++requests_;
            const std::string answer = reply_(req);
            if (answer == "hang") {
                while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            } else if (!answer.empty()) {
                test_http::Send(c, answer);
            }
            close(c);
        }
    }

    std::function<std::string(const std::string&)> reply_;
    int fd_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// Content-Length is taken from the body, so the client knows where the answer ends: "[1,2,3]"
// gives 7. The close header matches Serve, which closes the socket after each answer.
std::string Answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The sign-in always goes through; what follows answers with `rest`.
std::function<std::string(const std::string&)> SignedIn(std::string rest) {
    return [rest](const std::string& req) {
        // rfind with position 0 tests the start of the request only. The space after the path
        // keeps longer paths, such as /parse/users/u1, from matching.
        if (req.rfind("POST /parse/users ", 0) == 0)
            return Answer(201, R"({"objectId":"u1","sessionToken":"r:secret-token"})");
        return rest;
    };
}

class RestCloudTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Prefs::OpenInMemory();
        Prefs::DeleteAll();
    }
    void TearDown() override {
        Cloud::Close();
        Prefs::Close();
        ServicesTest::TearDown();
    }
    static void Use(const std::string& url, int timeoutMs = 1500) {
        CloudServer s;
        s.url = url;
        s.appId = "skybat";
        s.clientKey = "client";
        s.connectTimeoutMs = timeoutMs;
        s.requestTimeoutMs = timeoutMs;
        Cloud::UseServer(s);
    }
    // Frames until `done` (each answer must come, and come once), at most ~10 s of them.
    static void Until(const std::function<bool()>& done) {
        // Running out of time is no failure here: the loop just ends, so callers must check
        // afterwards that their answers came.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(RestCloudTest, EveryFailureOfTheServerEndsInOneErrorAnswer) {
    struct Case {
        const char* name;
        std::string answer;
        bool fetchOk = false;  // an object of any fields is a record
        bool gone = false;     // only this answer lets the game forget a saved record
    };
    // The wrong-type case is the one Fetch accepts, as any JSON object will do for a record. Count
    // still fails on "many", Find on results that are no list, and Save on a body without an
    // objectId.
    const Case cases[] = {
        {"an error status", Answer(500, R"({"code":1,"error":"internal"})")},
        {"not found", Answer(404, R"({"code":101,"error":"Object not found."})"), false, true},
        {"a body that is no JSON", Answer(200, "<html>hello</html>")},
        {"JSON of the wrong shape", Answer(200, R"([1,2,3])")},
        {"a count or a list of the wrong type", Answer(200, R"({"results":{},"count":"many"})"),
         true},
        {"a hang-up without an answer", ""},
        {"no answer at all (timeout)", "hang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer fake(SignedIn(c.answer));
        // A short timeout keeps the "hang" case quick: even if the four calls timed out one after
        // another, 4 x 800 ms = 3.2 s stays within the 10 s of Until.
        Use(fake.url(), 800);
        int fetched = 0, saved = 0, counted = 0, found = 0;
        std::string fetchError, saveError, countError, findError;
        Cloud::Fetch("HighScore1", "abc", [&](const CloudStatus& s, const CloudObject&) {
            ++fetched;
            fetchError = s.error;
        });
        CloudObject o("HighScore1");
        o.SetInt("Score", 5);
        Cloud::Save(o, [&](const CloudStatus& s, const CloudObject&) {
            ++saved;
            saveError = s.error;
        });
        Cloud::Count("HighScore1", "Score", 3, [&](const CloudStatus& s, int) {
            ++counted;
            countError = s.error;
        });
        Cloud::Find("HighScore1", "Score", 20, [&](const CloudStatus& s, const auto&) {
            ++found;
            findError = s.error;
        });
        Until([&] { return fetched && saved && counted && found; });
        // Frames past the first answers give a second callback the chance to arrive, which the
        // counts of exactly 1 would then show.
        Frames(3);
        EXPECT_EQ(fetched, 1);
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(counted, 1);
        EXPECT_EQ(found, 1);
        EXPECT_EQ(fetchError.empty(), c.fetchOk);
        // Compares two truth values: the text must be "not found" for the 404 and something else
        // for the other cases, so that a failing server is not taken for a deleted record.
        EXPECT_EQ(fetchError == "not found", c.gone) << fetchError;
        for (const std::string* e : {&saveError, &countError, &findError}) EXPECT_FALSE(e->empty());
        // Closed inside the loop, before fake and the locals captured by reference go out of
        // scope.
        Cloud::Close();
    }
}

TEST_F(RestCloudTest, NoServerListeningIsAnErrorToo) {
    Use("http://127.0.0.1:1/parse");  // nothing listens on port 1
    std::string error;
    Cloud::Count("HighScore1", "Score", 0, [&](const CloudStatus& s, int) { error = s.error; });
    Until([&] { return !error.empty(); });
    EXPECT_FALSE(error.empty());
}

TEST_F(RestCloudTest, AnswersComeOnTheMainThreadWithTheRecordsAndTheSessionStaysUntraced) {
    // Declared before board so that they outlive it: until its destructor has joined the thread,
    // that thread may still lock mu and append to seen.
    std::mutex mu;
    std::vector<std::string> seen;
    FakeServer board([&](const std::string& req) {
        {
            std::lock_guard lock(mu);
            seen.push_back(req);
        }
        if (req.rfind("POST /parse/users ", 0) == 0)
            return Answer(201, R"({"objectId":"u1","sessionToken":"r:secret-token"})");
        if (req.rfind("POST /parse/classes/HighScore2 ", 0) == 0)
            return Answer(201, R"({"objectId":"new1","createdAt":"2026-01-01T00:00:00.000Z"})");
        // Count and Find read the same class path and are told apart by their first query
        // parameter: where= gets a bare total, order= gets rows.
        if (req.rfind("GET /parse/classes/HighScore2?where=", 0) == 0)
            return Answer(200, R"({"results":[],"count":7})");
        if (req.rfind("GET /parse/classes/HighScore2?order=", 0) == 0)
            return Answer(200, R"({"results":[{"objectId":"a","Score":9,"Name":"A"},)"
                               R"({"objectId":"b","Score":1.5,"Name":7},{"objectId":"c"}]})");
        return Answer(404, R"({"code":101,"error":"Object not found."})");
    });
    Use(board.url());
    const std::thread::id main = std::this_thread::get_id();
    std::string id;
    int count = -1;
    std::vector<CloudObject> rows;
    bool onMain = true;
    CloudObject o("HighScore2");
    o.SetInt("Score", 42);
    o.SetText("Name", "Me");
    Cloud::Save(o, [&](const CloudStatus& s, const CloudObject& saved) {
        onMain = onMain && std::this_thread::get_id() == main;
        EXPECT_TRUE(s.ok()) << s.error;
        id = saved.ObjectId();
    });
    Cloud::Count("HighScore2", "Score", 42, [&](const CloudStatus& s, int c) {
        onMain = onMain && std::this_thread::get_id() == main;
        EXPECT_TRUE(s.ok()) << s.error;
        count = c;
    });
    bool listed = false;
    Cloud::Find("HighScore2", "Score", 20, [&](const CloudStatus& s, const auto& f) {
        onMain = onMain && std::this_thread::get_id() == main;
        EXPECT_TRUE(s.ok()) << s.error;
        rows = f;
        listed = true;
    });
    // Names that would change what the request says never leave the program.
    std::string refused;
    Cloud::Fetch("HighScore2/../users", "x",
                 [&](const CloudStatus& s, const CloudObject&) { refused = s.error; });
    Until([&] { return !id.empty() && count >= 0 && listed && !refused.empty(); });
    EXPECT_TRUE(onMain);
    EXPECT_EQ(id, "new1");
    EXPECT_EQ(count, 7);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].GetInt("Score"), 9);
    EXPECT_EQ(rows[0].GetText("Name"), "A");
    // A score that is no whole number, a name that is no text: left out, read as the defaults.
    EXPECT_FALSE(rows[1].Has("Score"));
    EXPECT_EQ(rows[1].GetText("Name"), "");
    EXPECT_EQ(rows[2].GetInt("Score"), 0);
    EXPECT_FALSE(refused.empty());
    std::unique_lock lock(mu);
    ASSERT_GE(seen.size(), 4u);
    // Signed in first; the record is public to read and its owner's to write.
    EXPECT_EQ(seen[0].rfind("POST /parse/users ", 0), 0u);
    EXPECT_NE(seen[1].find("X-Parse-Session-Token: r:secret-token"), std::string::npos);
    // Matched as raw text, so key order and spacing count. u1 is the objectId from the sign-up
    // answer, which shows that the owner is taken from there.
    EXPECT_NE(seen[1].find(R"("ACL":{"*":{"read":true},"u1":{"read":true,"write":true}})"),
              std::string::npos);
    EXPECT_NE(seen[1].find("X-Parse-Client-Key: client"), std::string::npos);
    EXPECT_EQ(seen[1].find("Master"), std::string::npos);
    for (const std::string& r : seen) EXPECT_EQ(r.find("users/../"), std::string::npos);
    // The server's thread takes mu for each request; if it stayed locked, the next Save would
    // never be answered.
    lock.unlock();
    // Text that is not UTF-8 still makes a request and an answer.
    CloudObject broken("HighScore2");
    broken.SetText("Name", "\xff\xfe");
    std::string brokenId;
    Cloud::Save(broken, [&](const CloudStatus&, const CloudObject& s) { brokenId = s.ObjectId(); });
    Until([&] { return !brokenId.empty(); });
    EXPECT_EQ(brokenId, "new1");
    Frames(2);
    // The trace must mask the value while the store keeps the real token, or the session could not
    // be used again.
    for (const auto& j : Trace("pref")) EXPECT_EQ(j["value"], "(secret)");
    EXPECT_NE(Prefs::GetString("cloudSession").find("secret-token"), std::string::npos);
}

}  // namespace
