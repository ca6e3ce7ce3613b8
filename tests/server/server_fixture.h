/*
 * Gives the server tests a blocking HTTP client and the address and keys it needs.
 * ServerInfo::Load reads those from the env file, Http sends one request with them, and SignUp
 * posts through Http to obtain a session, which later calls pass back to act as that player.
 * ServerTest loads the info and makes one trial read before a test body runs, so tests can use
 * `server` at once.
 */
#pragma once

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace game::test {

// The ranking server the test script started (scripts/server.sh), read from the lines it left
// beside its data: SKYBAT_CLOUD_URL, SKYBAT_CLOUD_APP_ID, SKYBAT_CLOUD_KEY.
struct ServerInfo {
    std::string url, appId, key;

    static ServerInfo Load() {
        const char* dir = std::getenv("SKYBAT_SERVER_DIR");
        // An empty SKYBAT_SERVER_DIR counts as unset; both fall back to the directory compiled in.
        const std::string path =
            std::string(dir && *dir ? dir : SKYBAT_SERVER_DEFAULT_DIR) + "/run/env";
        std::map<std::string, std::string> v;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            // Splits at the first '=', so a value may itself contain one; lines without any are
            // passed over.
            const auto eq = line.find('=');
            if (eq != std::string::npos) v[line.substr(0, eq)] = line.substr(eq + 1);
        }
        // A missing file or key gives empty strings here, not an error, which is why callers check
        // `url` first.
        return {v["SKYBAT_CLOUD_URL"], v["SKYBAT_CLOUD_APP_ID"], v["SKYBAT_CLOUD_KEY"]};
    }
};

// One HTTP exchange, as any program on the network could make it.
struct HttpAnswer {
    long status = 0;
    nlohmann::json body;
    std::string error;
};

// libcurl may deliver one answer in several pieces, so this appends; returning anything but the
// full byte count would abort the transfer.
inline size_t CollectBody(char* p, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(p, size * n);
    return size * n;
}

inline HttpAnswer Http(const ServerInfo& s, const std::string& method, const std::string& path,
                       const std::string& body = "", const std::string& session = "",
                       const std::map<std::string, std::string>& extra = {}) {
    HttpAnswer a;
    CURL* c = curl_easy_init();
    std::string out;
    curl_slist* h = nullptr;
    h = curl_slist_append(h, ("X-Parse-Application-Id: " + s.appId).c_str());
    h = curl_slist_append(h, ("X-Parse-Client-Key: " + s.key).c_str());
    h = curl_slist_append(h, "Content-Type: application/json");
    if (!session.empty()) h = curl_slist_append(h, ("X-Parse-Session-Token: " + session).c_str());
    for (const auto& [k, v] : extra) h = curl_slist_append(h, (k + ": " + v).c_str());
    const std::string url = s.url + path;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, h);
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
    // libcurl does not copy POSTFIELDS, so `body` must outlive curl_easy_perform. The option alone
    // would mean POST; CUSTOMREQUEST keeps PUT or DELETE as the method sent.
    if (method != "GET") curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &out);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 15000L);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) a.error = curl_easy_strerror(rc);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &a.status);
    curl_slist_free_all(h);
    curl_easy_cleanup(c);
    // With exceptions off, an empty or non-JSON answer becomes a discarded value, for which
    // is_object() is false.
    a.body = nlohmann::json::parse(out, nullptr, false);
    return a;
}

// A new anonymous player: its user id and session token.
struct Player {
    std::string id, session;
};

inline std::string RandomHex(int n) {
    static std::mt19937_64 rng{std::random_device{}()};
    std::string s;
    for (int i = 0; i < n; ++i) s += "0123456789abcdef"[rng() % 16];
    return s;
}

inline Player SignUp(const ServerInfo& s) {
    nlohmann::json b = {{"authData", {{"anonymous", {{"id", RandomHex(32)}}}}}};
    HttpAnswer a = Http(s, "POST", "/users", b.dump());
    EXPECT_TRUE(a.status == 200 || a.status == 201) << a.status << " " << a.body.dump();
    // The EXPECT above does not stop the test, so a failed sign-up returns an empty Player and the
    // caller can assert on `session`.
    if (!a.body.is_object() || !a.body.contains("sessionToken")) return {};
    return {a.body["objectId"], a.body["sessionToken"]};
}

// The server must be there: a run that cannot reach it fails, never skips.
class ServerTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps googletest from running the test body.
    void SetUp() override {
        server = ServerInfo::Load();
        ASSERT_FALSE(server.url.empty())
            << "no ranking server: scripts/test.sh starts it (scripts/server.sh start)";
        HttpAnswer a = Http(server, "GET", "/classes/HighScore1?limit=0&count=1");
        ASSERT_EQ(a.status, 200) << "the ranking server at " << server.url
                                 << " does not answer: " << a.error << " " << a.body.dump();
    }
    ServerInfo server;
};

}  // namespace game::test
