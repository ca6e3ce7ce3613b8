#include <atomic>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "common/loopback_http.h"
#include "home/screens/fixture_run.h"
#include "server/server_fixture.h"

namespace game::test {
namespace {

using nlohmann::json;

constexpr const char* kRanking = "Canvas/MapUi/StageDetail/MissionRevenge/ButtonRanking";
constexpr const char* kPrompt = "UiWindow/WindowRankingSetName/";
// The server answers in real time while frames run as fast as they can: each run ends on its
// last awaited answer, and this is only the bound for a server that never answers.
constexpr int kFrames = 20000;

// A player's program against the ranking server the test script started.
class RankingServerRun : public FixtureRun {
  protected:
    void SetUp() override {
        FixtureRun::SetUp();
        server = ServerInfo::Load();
        ASSERT_FALSE(server.url.empty())
            << "no ranking server: scripts/test.sh starts it (scripts/server.sh start)";
        ASSERT_EQ(Http(server, "GET", "/classes/HighScore1?limit=0&count=1").status, 200)
            << "the ranking server at " << server.url << " does not answer";
        Use(server.url);
    }
    void TearDown() override {
        for (const char* v : {"SKYBAT_CLOUD_URL", "SKYBAT_CLOUD_APP_ID", "SKYBAT_CLOUD_KEY"})
            unsetenv(v);
        FixtureRun::TearDown();
    }
    void Use(const std::string& url) {
        setenv("SKYBAT_CLOUD_URL", url.c_str(), 1);
        setenv("SKYBAT_CLOUD_APP_ID", server.appId.c_str(), 1);
        setenv("SKYBAT_CLOUD_KEY", server.key.c_str(), 1);
    }
    // An installation with the challenge stage open and `score` its best on Heaven.
    void Install(const std::string& name, int score) {
        data = dir / name;
        sb::Prefs::Open(data.string());
        sb::Prefs::SetInt("firstPlay", 1);
        sb::Prefs::SetInt("numShowTutorial", 3);
        sb::Prefs::SetInt("numShowTutorialMap", 2);
        sb::Prefs::SetInt("isReview", 1);
        sb::Prefs::SetString("stageList", "4,4,4,4,4,4,4,4,4,4,1,9");
        sb::Prefs::SetInt("lastStage", 11);
        sb::Prefs::SetString("lastDifficultyList", "1,1,1,1,1,1,1,1,1,1,4");
        sb::Prefs::SetString("highScoreList", "0,0,0," + std::to_string(score));
        sb::Prefs::Close();
    }
    // Plays from the title on the installation's data; the trace lands in `trace`.
    int Run(const std::string& script, int frames,
            std::vector<std::pair<std::int64_t, std::string>> shots = {}) {
        return Play("TitleScene", script, frames, "2026-12-26T09:00:00", "", std::move(shots));
    }
    static std::string After(const std::string& event, int frames, const std::string& verb) {
        return "on " + event + " +" + std::to_string(frames) + " " + verb + "\n";
    }
    // Typing a name into the prompt and pressing Set, once it has opened.
    static std::string TypeAndSet(const std::string& name) {
        const std::string open = "home_window window=WindowRankingSetName action=open";
        return After(open, 40, std::string("click ") + kPrompt + "InputField") +
               After(open, 44, "type " + name) + After(open, 48, "enter") +
               After(open, 56, std::string("click ") + kPrompt + "ButtonSet");
    }
    std::vector<json> Ranking(const std::string& action) const {
        std::vector<json> out;
        for (const json& j : Events("ranking"))
            if (j["action"] == action) out.push_back(j);
        return out;
    }
    static std::vector<std::string> Names(const json& shown) {
        std::vector<std::string> out;
        std::istringstream in(shown["names"].get<std::string>());
        for (std::string n; std::getline(in, n);) out.push_back(n);
        return out;
    }
    int CountAbove(int score) {
        json where = {{"Score", {{"$gt", score}}}};
        char* e = curl_easy_escape(nullptr, where.dump().c_str(), 0);
        HttpAnswer a =
            Http(server, "GET", "/classes/HighScore4?count=1&limit=0&where=" + std::string(e));
        curl_free(e);
        return a.body.value("count", -1);
    }

    ServerInfo server;
};

TEST_F(RankingServerRun, APlayerPostsNamesAndRenamesAndASecondInstallationSeesTheRecord) {
    const int score = 90000000 + static_cast<int>(std::random_device{}() % 9000000);
    Install("first", score);
    const std::string start = "on scene name=MapScene +40 click " + std::string(kRanking) + "\n";
    const std::string shown = "ranking action=shown";
    ASSERT_EQ(Run(start + TypeAndSet("Slugger") +
                      After(shown, 50, "click UiWindow/WindowRanking/ButtonClose") +
                      After(shown, 60, "quit"),
                  kFrames, {{200, "server_ranking.png"}}),
              0);
    ExpectNoErrors();
    auto windows = Ranking("shown");
    ASSERT_EQ(windows.size(), 1u);
    const int above = CountAbove(score);
    EXPECT_EQ(windows[0]["rank"], above + 1);
    EXPECT_EQ(windows[0]["rows"], std::min(20, CountAbove(-1)));
    const auto names = Names(windows[0]);
    EXPECT_NE(std::find(names.begin(), names.end(), "Slugger"), names.end());
    const auto ids = Writes("rankRecordId4");
    ASSERT_EQ(ids.size(), 1u);
    const std::string id = ids[0];
    json rec = Http(server, "GET", "/classes/HighScore4/" + id).body;
    EXPECT_EQ(rec["Score"], score);
    EXPECT_EQ(rec["Name"], "Slugger");
    EXPECT_EQ(Writes("nickName"), std::vector<json>{"Slugger"});
    // The session is kept, never traced.
    for (const json& w : Writes("cloudSession")) EXPECT_EQ(w, "(secret)");
    EXPECT_GT(std::filesystem::file_size(dir / "server_ranking.png"), 1000u);

    // A rename: the update road opens the window, the rename reopens it with the new name.
    ASSERT_EQ(
        Run(start +
                After(shown + " n=1", 50, "click UiWindow/WindowRanking/YourRank/ButtonRename") +
                TypeAndSet("Homer") + After(shown + " n=2", 10, "quit"),
            kFrames),
        0);
    ExpectNoErrors();
    windows = Ranking("shown");
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(Ranking("open").size(), 1u);
    EXPECT_EQ(Writes("nickName"), std::vector<json>{"Homer"});
    EXPECT_TRUE(Writes("rankRecordId4").empty());  // the same record
    rec = Http(server, "GET", "/classes/HighScore4/" + id).body;
    EXPECT_EQ(rec["Name"], "Homer");
    const auto renamed = Names(windows[1]);
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), "Homer"), renamed.end());

    // Another installation, below the first: it sees the first one's record in its list.
    Install("second", 1000);
    ASSERT_EQ(Run(start + TypeAndSet("Rookie") + After(shown, 10, "quit"), kFrames), 0);
    ExpectNoErrors();
    windows = Ranking("shown");
    ASSERT_EQ(windows.size(), 1u);
    const auto seen = Names(windows[0]);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Homer"), seen.end());
    ASSERT_EQ(Writes("rankRecordId4").size(), 1u);
    EXPECT_NE(Writes("rankRecordId4")[0], id);
    EXPECT_EQ(windows[0]["rank"], CountAbove(1000) + 1);
}

// Stands between the game and the server and, like a server that stops, drops the connection
// of the first post without answering; everything before it goes through.
class DyingServer {
  public:
    explicit DyingServer(int port) : upstreamPort_(port) {
        listen_ = test_http::Listen(port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~DyingServer() {
        stop_ = true;
        shutdown(listen_, SHUT_RDWR);
        close(listen_);
        thread_.join();
    }
    int port() const { return port_; }
    int dropped() const { return dropped_; }

  private:
    void Serve() {
        while (!stop_) {
            const int c = accept(listen_, nullptr, nullptr);
            if (c < 0) return;
            for (;;) {
                const std::string req = test_http::ReadMessage(c);
                if (req.empty()) break;
                if (req.rfind("POST /parse/classes/", 0) == 0) {
                    ++dropped_;
                    break;
                }
                const int u = test_http::Connect(upstreamPort_);
                if (u < 0) break;
                test_http::Send(u, req);
                const std::string answer = test_http::ReadMessage(u);
                close(u);
                if (answer.empty()) break;
                test_http::Send(c, answer);
            }
            close(c);
        }
    }

    int listen_ = -1, port_ = 0, upstreamPort_;
    std::atomic<bool> stop_{false};
    std::atomic<int> dropped_{0};
    std::thread thread_;
};

TEST_F(RankingServerRun, AServerThatStopsMidRequestGivesTheErrorWindowAndNothingIsSaved) {
    // http://127.0.0.1:PORT/parse
    const size_t colon = server.url.rfind(':');
    const int port = std::stoi(server.url.substr(colon + 1));
    DyingServer dying(port);
    Use("http://127.0.0.1:" + std::to_string(dying.port()) + "/parse");
    Install("first", 777);
    const std::string start = "on scene name=MapScene +40 click " + std::string(kRanking) + "\n";
    const std::string error = "ranking action=error n=1";
    // After the error window the player is back on the map and may ask again.
    ASSERT_EQ(Run(start + TypeAndSet("Slugger") +
                      After(error, 50, "click UiWindow/WindowError/ButtonOk") +
                      After(error, 120, std::string("click ") + kRanking) +
                      After("ranking action=error n=2", 10, "quit"),
                  kFrames),
              0);
    EXPECT_GE(dying.dropped(), 1);
    // Asked again, as nothing was kept; the second post fails the same way.
    EXPECT_EQ(Ranking("error").size(), 2u);
    EXPECT_TRUE(Ranking("shown").empty());
    EXPECT_EQ(Ranking("open").size(), 2u);
    EXPECT_TRUE(Writes("rankRecordId4").empty());
    EXPECT_TRUE(Writes("nickName").empty());
    int prompts = 0;
    for (const json& j : Events("home_window"))
        prompts += j["window"] == "WindowRankingSetName" && j["action"] == "open";
    EXPECT_EQ(prompts, 2);
}

}  // namespace
}  // namespace game::test
