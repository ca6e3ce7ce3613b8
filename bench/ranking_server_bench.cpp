// The ranking board on the real server, through its REST API as the game calls it. Not run by
// the tests; by hand, against a server of its own:
//   export SKYBAT_SERVER_DIR=build/server-bench SKYBAT_SERVER_PORT=56347
//   SKYBAT_SERVER_PG_PORT=55442 scripts/server.sh start && scripts/server.sh fill HighScore1
//   1000000 build/release/bench_ranking_server
// Count and top-20 on a board of a million records (median and 99th percentile, ms), then 64
// players posting and querying at once for 30 s, every write checked afterwards.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Server {
    std::string url, appId, key;
};

// Reads NAME=value lines. The split is at the first '=', so a value may itself contain one. A
// missing file or name leaves that field empty rather than failing here.
Server Load() {
    const char* dir = std::getenv("SKYBAT_SERVER_DIR");
    std::ifstream in(std::string(dir ? dir : "build/server-bench") + "/run/env");
    std::map<std::string, std::string> v;
    for (std::string line; std::getline(in, line);)
        if (auto eq = line.find('='); eq != std::string::npos)
            v[line.substr(0, eq)] = line.substr(eq + 1);
    return {v["SKYBAT_CLOUD_URL"], v["SKYBAT_CLOUD_APP_ID"], v["SKYBAT_CLOUD_KEY"]};
}

// curl may hand over one answer in several pieces, so each is appended. Returning any count other
// than s * n would make curl abort the transfer.
size_t Collect(char* p, size_t s, size_t n, void* out) {
    static_cast<std::string*>(out)->append(p, s * n);
    return s * n;
}

// One client: its own connection (kept alive) and session.
class Client {
  public:
    explicit Client(const Server& s) : s_(s), c_(curl_easy_init()) {}
    ~Client() { curl_easy_cleanup(c_); }
    // A copy would hold the same curl handle, and both destructors would free it.
    Client(const Client&) = delete;

    // The answer's body, its status in `status`; the time taken in `ms`.
    json Call(const std::string& method, const std::string& path, const std::string& body,
              long& status, double& ms) {
        // curl keeps pointers to the header list, the body and this buffer instead of copying
        // them, so all three must live until the transfer has ended.
        std::string out;
        curl_slist* h = nullptr;
        h = curl_slist_append(h, ("X-Parse-Application-Id: " + s_.appId).c_str());
        h = curl_slist_append(h, ("X-Parse-Client-Key: " + s_.key).c_str());
        h = curl_slist_append(h, "Content-Type: application/json");
        // Before SignUp there is no session, and the request goes out without the header.
        if (!session.empty())
            h = curl_slist_append(h, ("X-Parse-Session-Token: " + session).c_str());
        const std::string url = s_.url + path;
        curl_easy_setopt(c_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c_, CURLOPT_HTTPHEADER, h);
        curl_easy_setopt(c_, CURLOPT_CUSTOMREQUEST, method.c_str());
        curl_easy_setopt(c_, CURLOPT_POSTFIELDS, method == "GET" ? nullptr : body.c_str());
        // Setting POSTFIELDS turns the handle into a POST even when the pointer is null, so this
        // must come after it to make a GET a GET again. The handle is reused and its options
        // persist, which is why every call sets them all.
        curl_easy_setopt(c_, CURLOPT_HTTPGET, method == "GET" ? 1L : 0L);
        if (method != "GET") curl_easy_setopt(c_, CURLOPT_CUSTOMREQUEST, method.c_str());
        curl_easy_setopt(c_, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(c_, CURLOPT_WRITEDATA, &out);
        curl_easy_setopt(c_, CURLOPT_TIMEOUT_MS, 30000L);
        const auto t0 = Clock::now();
        const CURLcode rc = curl_easy_perform(c_);
        // Covers the whole transfer, with the connection set-up on a client's first call, but not
        // the parsing of the answer.
        ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // Stays 0 when no response arrived, so a caller's test for 200 or 201 also catches a dead
        // connection.
        status = 0;
        curl_easy_getinfo(c_, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(h);
        // A failed transfer gives a null value and unparsable text a discarded one, without an
        // exception. Neither is an object, so is_object() is the test to make before reading
        // fields.
        if (rc != CURLE_OK) return json();
        return json::parse(out, nullptr, false);
    }
    json Call(const std::string& method, const std::string& path, const std::string& body = "") {
        long status;
        double ms;
        return Call(method, path, body, status, ms);
    }
    // Registers a new anonymous user under a random id made of two 64-bit numbers, and keeps its
    // session so that later calls on this client act as that user. On false the client stays
    // without a session.
    bool SignUp(int salt) {
        std::mt19937_64 r(std::random_device{}() ^ static_cast<unsigned>(salt));
        json b = {
            {"authData", {{"anonymous", {{"id", std::to_string(r()) + std::to_string(r())}}}}}};
        json a = Call("POST", "/users", b.dump());
        if (!a.is_object() || !a.contains("sessionToken")) return false;
        session = a["sessionToken"];
        userId = a["objectId"];
        return true;
    }
    std::string session, userId;

  private:
    Server s_;
    CURL* c_;
};

// Asks for the number of records with a score strictly greater than `above`, and with limit=0 for
// none of the records themselves. A player's rank is that count plus one; with -1 every score from
// 0 up is counted. The condition is JSON, so it has to be escaped to fit in a URL.
std::string CountPath(const std::string& cls, int above) {
    json where = {{"Score", {{"$gt", above}}}};
    char* e = curl_easy_escape(nullptr, where.dump().c_str(), 0);
    std::string p = "/classes/" + cls + "?count=1&limit=0&where=" + e;
    // The escaped text is curl's allocation and must be released by curl.
    curl_free(e);
    return p;
}
const std::string kTop20 = "/classes/HighScore1?order=-Score,createdAt&limit=20";

// Takes the nearest sample, without interpolating. With 300 samples the median is index 0.5 * 299
// + 0.5 = 150, and the 99th percentile is 0.99 * 299 + 0.5 = 296.51, cut to 296. The vector is
// passed by value because it gets sorted.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

void Report(benchmark::State& state, const std::vector<double>& ms) {
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
}

// The board must hold the million records the fill made.
bool BoardReady(benchmark::State& state, Client& c) {
    json a = c.Call("GET", CountPath("HighScore1", -1));
    // An answer that is not an object counts as an empty board, so an unreachable server ends in
    // the same skip.
    const long n = a.is_object() ? a.value("count", 0L) : 0;
    state.counters["records"] = static_cast<double>(n);
    if (n < 1000000) {
        state.SkipWithError("fill the board first: scripts/server.sh fill HighScore1 1000000");
        return false;
    }
    return true;
}

// The rank of a player anywhere on the board (its score drawn uniformly), or near its top.
void BM_CountQuery(benchmark::State& state) {
    Client c(Load());
    if (!BoardReady(state, c)) return;
    // The fixed seed gives every run the same sequence of scores.
    std::mt19937 r(1);
    // Arg 0 draws from 0 to 99999999, arg 1 from the top hundredth of that range, where few
    // records lie above the score and the count is small.
    const int low = state.range(0) == 0 ? 0 : 99000000;
    std::uniform_int_distribution<int> score(low, 99999999);
    std::vector<double> ms;
    for (auto _ : state) {
        long status;
        double t;
        json a = c.Call("GET", CountPath("HighScore1", score(r)), "", status, t);
        if (status != 200) state.SkipWithError("count failed");
        ms.push_back(t);
    }
    Report(state, ms);
}
// Real time, because the thread mostly waits for the server and its CPU time would hide that.
BENCHMARK(BM_CountQuery)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_Top20Query(benchmark::State& state) {
    Client c(Load());
    if (!BoardReady(state, c)) return;
    std::vector<double> ms;
    for (auto _ : state) {
        long status;
        double t;
        json a = c.Call("GET", kTop20, "", status, t);
        // The status is tested first, so the results are looked up only in an answer the server
        // called good.
        if (status != 200 || a["results"].size() != 20u) state.SkipWithError("top 20 failed");
        ms.push_back(t);
    }
    Report(state, ms);
}
BENCHMARK(BM_Top20Query)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

// 64 players at once: each creates its record, then for 30 s raises its score about once a
// second (under the server's write limit) and asks for its rank and the top 20 in between.
// Afterwards every record must hold its own player's last score and name, writable by it alone.
void BM_SixtyFourPlayers(benchmark::State& state) {
    const Server s = Load();
    constexpr int kPlayers = 64;
    const auto seconds = std::chrono::seconds(30);
    for (auto _ : state) {
        // Guards ms and writeMs only. ids, owners and last need no lock: each thread writes just
        // its own element, and they are read after the join.
        std::mutex mu;
        std::vector<double> ms, writeMs;
        std::atomic<int> failed{0}, writes{0};
        std::vector<std::string> ids(kPlayers), owners(kPlayers);
        // -1 means no record was created; 0 is the score a new record starts with.
        std::vector<int> last(kPlayers, -1);
        // Keeps the names of this run apart from those that earlier runs left on the board.
        const std::string tag = std::to_string(std::random_device{}() % 100000);
        auto player = [&](int i) {
            // A curl handle must not be used by two threads at once, so each player has its own.
            Client c(s);
            if (!c.SignUp(i)) {
                ++failed;
                return;
            }
            owners[i] = c.userId;
            const std::string name = "P" + tag + "_" + std::to_string(i);
            long st;
            double t;
            json a = c.Call("POST", "/classes/HighScore2",
                            json({{"Score", 0}, {"Name", name}}).dump(), st, t);
            if (st != 201) {
                ++failed;
                return;
            }
            ids[i] = a["objectId"];
            last[i] = 0;
            const auto end = Clock::now() + seconds;
            // Spreads the first writes over about a second: player 0 is due after 1000 ms, player
            // 63 after 1945 ms. Without this all 64 would write in the same instant every second.
            auto nextWrite = Clock::now() + std::chrono::milliseconds(1000 + 15 * i);
            int score = 0;
            std::vector<double> mine, mineWrites;
            while (Clock::now() < end) {
                if (Clock::now() >= nextWrite) {
                    // The step differs by player, so a score written to the wrong record shows up:
                    // after five writes player 3 has 20 and player 4 has 25. A refused write still
                    // raises the score, and the next one carries the total.
                    score += 1 + i;
                    c.Call("PUT", "/classes/HighScore2/" + ids[i],
                           json({{"Score", score}, {"Name", name}}).dump(), st, t);
                    if (st == 200) {
                        // Only an accepted write moves the expected score.
                        last[i] = score;
                        ++writes;
                    } else {
                        ++failed;
                    }
                    mineWrites.push_back(t);
                    // Counted from the planned time and not from now, so slow queries in between
                    // do not lower the write rate.
                    nextWrite += std::chrono::milliseconds(1000);
                }
                c.Call("GET", CountPath("HighScore2", score), "", st, t);
                mine.push_back(t);
                if (st != 200) ++failed;
                c.Call("GET", "/classes/HighScore2?order=-Score,createdAt&limit=20", "", st, t);
                mine.push_back(t);
                if (st != 200) ++failed;
            }
            // Samples are gathered per thread and merged once at the end, so players never wait
            // for this lock while being timed.
            std::lock_guard lock(mu);
            ms.insert(ms.end(), mine.begin(), mine.end());
            writeMs.insert(writeMs.end(), mineWrites.begin(), mineWrites.end());
        };
        std::vector<std::thread> threads;
        for (int i = 0; i < kPlayers; ++i) threads.emplace_back(player, i);
        for (auto& t : threads) t.join();
        // Every write landed on its own player's record, and only there.
        Client check(s);
        int lost = 0, misattributed = 0;
        for (int i = 0; i < kPlayers; ++i) {
            // The player failed to sign up or to create its record, which counts as lost.
            if (ids[i].empty()) {
                ++lost;
                continue;
            }
            json r = check.Call("GET", "/classes/HighScore2/" + ids[i]);
            if (!r.is_object() || r.value("Score", -1) != last[i]) ++lost;
            // The access list must name the owner and hold exactly one entry besides. An answer
            // that is not an object counts both as lost and as misattributed.
            if (!r.is_object() || r.value("Name", "") != "P" + tag + "_" + std::to_string(i) ||
                !r["ACL"].contains(owners[i]) || r["ACL"].size() != 2u)
                ++misattributed;
        }
        state.counters["queries"] = static_cast<double>(ms.size());
        state.counters["writes"] = writes.load();
        // Refused requests are only reported; the benchmark itself fails on lost or misattributed
        // records.
        state.counters["failed"] = failed.load();
        state.counters["lost"] = lost;
        state.counters["misattributed"] = misattributed;
        state.counters["query_median_ms"] = Percentile(ms, 0.5);
        state.counters["query_p99_ms"] = Percentile(ms, 0.99);
        state.counters["write_median_ms"] = Percentile(writeMs, 0.5);
        state.counters["write_p99_ms"] = Percentile(writeMs, 0.99);
        if (lost || misattributed) state.SkipWithError("a write was lost or misattributed");
    }
}
// One iteration is already the whole 30-second run, so the library must not choose a count itself.
BENCHMARK(BM_SixtyFourPlayers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
