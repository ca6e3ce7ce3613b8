/*
 * Checks GameManager in two settings. ManagerInScene puts managers on objects in an empty scene
 * and steps engine frames, because which manager survives and when its tables arrive is settled
 * over frames. The StateTest cases call the fixture's own `gm` directly and step no frames. Table
 * contents come from the fixture, where `texts` replaces a file and `failing` makes one fail,
 * unless a test removes that source.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/ads/ads.h"
#include "platform/core/async_queue.h"
#include "platform/core/trace.h"
#include "platform/loop/internal/engine.h"
#include "platform/scene/world.h"
#include "state_fixture.h"

namespace game::test {
namespace {

using sb::World;

class ManagerInScene : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        sb::Engine::Reset();
        World::NewEmptyScene("TitleScene");
    }
    // Queued work is drained first, while the scene and the fixture still stand, so that none is
    // left over for the next test.
    void TearDown() override {
        sb::AsyncQueue::Drain();
        sb::Engine::Reset();
        StateTest::TearDown();
    }
    static GameManager* AddManager(const char* name) {
        return World::CreateObject(name)->AddComponent<GameManager>();
    }
    static void Frames(int n) {
        // Steps a fixed sixtieth of a second per frame, so results do not depend on how fast the
        // machine runs.
        for (int i = 0; i < n; ++i) sb::Engine::Frame(1.0 / 60);
    }
};

TEST_F(ManagerInScene, FirstManagerLivesOnAndLaterOnesDestroyThemselves) {
    GameManager* first = AddManager("GameManager");
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->gameObject()->scene(), World::PersistentScene());
    Frames(2);
    // Gives the first manager loaded data and a count of 1, so that the checks at the end can tell
    // it kept its state and was not replaced or reset.
    first->SaveDataLoad();
    first->PlusNumBallForInterstitial();

    // The title scene loaded again brings a second manager.
    World::NewEmptyScene("TitleScene");
    // Held weakly because the component destroys itself during the next frame; a raw pointer would
    // dangle. Its object is fetched beforehand, as it cannot be reached through `second`
    // afterwards.
    sb::Weak<GameManager> second = AddManager("GameManager");
    sb::GameObject* secondObject = second->gameObject();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondObject->IsAlive());  // only the component goes
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_NE(first->gameData, nullptr);
    EXPECT_EQ(first->numBall_forAdInterstitial, 1);
    EXPECT_TRUE(first->isBatMasterDataLoaded);
}

TEST_F(ManagerInScene, TwoManagersAtOnceLeaveExactlyOne) {
    AddManager("A");
    AddManager("B");
    Frames(1);
    // Both managers exist before any frame runs. The test leaves open which one stays, and asks
    // only that one does and that Instance finds it.
    EXPECT_EQ(World::FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_NE(GameManager::Instance(), nullptr);
}

TEST_F(ManagerInScene, LookupWithoutManagerLogsAndGivesNothing) {
    // The error count runs on across tests, so only the difference is compared.
    const int errors = sb::log::ErrorCount();
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(sb::log::ErrorCount(), errors + 1);
    EXPECT_EQ(GameManager::TypeName() + "is nothing", "game::GameManageris nothing");
}

TEST_F(ManagerInScene, StartLoadsTheShippedTablesAsynchronously) {
    // Takes away the fixture's text source, so the counts below are those of the real tables.
    GameManager::SetTextSource(nullptr);
    GameManager* gm = AddManager("GameManager");
    Frames(1);  // Start requests the five tables
    // Requests made in a frame are not answered within it, so the flags must still be down here.
    EXPECT_FALSE(gm->IsAllMasterDataLoaded());
    // Waits up to ten more frames and stops once everything is loaded; the ASSERT after it turns a
    // load that never finishes into a failure.
    for (int i = 0; i < 10 && !gm->IsAllMasterDataLoaded(); ++i) Frames(1);
    ASSERT_TRUE(gm->IsAllMasterDataLoaded());
    EXPECT_EQ(gm->BatMasterDatas.size(), 13u);
    EXPECT_EQ(gm->EnemyMasterDatas.size(), 21u);
    EXPECT_GE(gm->SweatMasterDatas.size(), 100u);
    EXPECT_FALSE(gm->MissionMasterDatas.empty());
    EXPECT_FALSE(gm->MissionMasterDatasParallel.empty());
}

TEST_F(ManagerInScene, TablesThatFailKeepTheirFlagDown) {
    // Three tables fail in different ways: one cannot be read, one has a 14th row cut to three
    // fields after 13 good ones, and one holds just two short rows. Each logs one error, hence the
    // +3 below, and the two mission tables still load.
    failing.insert("Csv/enemyMasterData.csv");
    texts["Csv/batMasterData.csv"] = BatTableText() + "\n14,bat,1";
    texts["Csv/sweatMasterData.csv"] = "1,1\n2,2";
    const int errors = sb::log::ErrorCount();
    GameManager* gm = AddManager("GameManager");
    Frames(2);
    EXPECT_FALSE(gm->isBatMasterDataLoaded);
    EXPECT_EQ(gm->BatMasterDatas.size(), 13u);  // the rows before the bad one stay
    EXPECT_FALSE(gm->isEnemyMasterDataLoaded);
    EXPECT_TRUE(gm->EnemyMasterDatas.empty());
    EXPECT_FALSE(gm->isSweatMasterDataLoaded);
    EXPECT_TRUE(gm->isMissionMasterDataLoaded);
    EXPECT_TRUE(gm->isMissionMasterDataParallelLoaded);
    EXPECT_FALSE(gm->IsAllMasterDataLoaded());
    EXPECT_EQ(sb::log::ErrorCount(), errors + 3);
    // Asking again does not reload.
    gm->SetEnemyMasterDatas();
    EXPECT_FALSE(gm->isEnemyMasterDataLoaded);
}

// Spot-checks rows of each table, among them the last. The parallel rows sit where the costs step
// up, for example from {2, 3, 3, 3} in row 2 to {3, 3, 3, 3} in row 3.
TEST_F(StateTest, StaminaCostTables) {
    const auto& normal = gm->GetStageStaminaDatas();
    ASSERT_EQ(normal.size(), 11u);
    EXPECT_EQ(normal[0], (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(normal[5], (std::vector<int>{2, 2, 3, 3}));
    EXPECT_EQ(normal[10], (std::vector<int>{5, 6, 7, 8}));
    const auto& revenge = gm->GetStageStaminaDatasRevenge3();
    ASSERT_EQ(revenge.size(), 3u);
    EXPECT_EQ(revenge[2], (std::vector<int>{3, 4, 5, 5}));
    const auto& parallel = gm->GetStageStaminaDatasParallel();
    ASSERT_EQ(parallel.size(), 10u);
    EXPECT_EQ(parallel[2], (std::vector<int>{2, 3, 3, 3}));
    EXPECT_EQ(parallel[3], (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(parallel[5], (std::vector<int>{3, 3, 3, 4}));
    EXPECT_EQ(parallel[6], (std::vector<int>{3, 3, 4, 4}));
    EXPECT_EQ(parallel[9], (std::vector<int>{4, 4, 4, 4}));
    // Compares addresses: a second call must return the same table, not a fresh copy.
    EXPECT_EQ(&gm->GetStageStaminaDatas(), &normal);
}

// Tests both sides of the limit: 14 pitches are not enough, the 15th makes the ad due, and a reset
// clears it.
TEST_F(StateTest, InterstitialIsDueAtFifteenPitches) {
    for (int i = 0; i < 14; ++i) gm->PlusNumBallForInterstitial();
    EXPECT_FALSE(gm->GetIsShowAdInterstitial());
    gm->PlusNumBallForInterstitial();
    EXPECT_TRUE(gm->GetIsShowAdInterstitial());
    gm->ResetNumBallForInterstitial();
    EXPECT_FALSE(gm->GetIsShowAdInterstitial());
    EXPECT_EQ(gm->PlacementId(), "rewardedVideo");
    EXPECT_EQ(gm->PlacementId_Interstitial(), "video");
}

TEST_F(StateTest, AdvertisingIsInitialisedOnce) {
    // The advertising state is shared by the whole process, so it is cleared here lest an earlier
    // test has already initialised it.
    sb::Ads::Reset();
    gm->AdvertizementInit();
    // Where ads are not supported, the call must leave gameId empty, and there is nothing more to
    // check.
    if (!sb::Ads::IsSupported()) {
        EXPECT_TRUE(gm->gameId.empty());
        return;
    }
    EXPECT_TRUE(sb::Ads::IsInitialized());
    EXPECT_FALSE(gm->gameId.empty());
    EXPECT_EQ(gm->gameId, GameManager::AndroidGameId);
    // A second manager finds advertising already initialised, so it does nothing and its own
    // gameId stays empty.
    GameManager other;
    other.AdvertizementInit();
    EXPECT_TRUE(other.gameId.empty());
    sb::Ads::Reset();
}

TEST_F(StateTest, EverySavedWriteIsTraced) {
    auto path = std::filesystem::temp_directory_path() / "skybat_state_trace.jsonl";
    // Opened before Load and the setters, so that their writes land in the trace.
    ASSERT_TRUE(sb::trace::Open(path.string()));
    Load();
    gm->SetGameDataCoinNum(true, 250);
    gm->SetGameDataNickName("Ace");
    gm->SetPlayingSp(0.5f);
    gm->SetGameDataLastStage(2);
    gm->SetGameDataStageOpen();
    gm->FirstPlay(1);
    // Closed before reading, so that every line has reached the file.
    sb::trace::Close();

    // A key may be written several times; later lines overwrite earlier ones, leaving the final
    // value of each.
    std::map<std::string, nlohmann::json> last;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == "pref") last[j["key"]] = j["value"];
    }
    std::filesystem::remove(path);
    // Brings strings and numbers to one form, so "250" and 250 both compare as 250.
    auto text = [](const nlohmann::json& v) {
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    // Checked before indexing, because operator[] on the map would quietly add a null entry for a
    // missing key.
    ASSERT_TRUE(last.count("coin"));
    EXPECT_EQ(text(last["coin"]), "250");
    EXPECT_EQ(text(last["nickName"]), "Ace");
    EXPECT_EQ(text(last["playingSp"]), "0.5");
    EXPECT_EQ(text(last["lastStage"]), "2");
    // With the last stage set to 2, opening turns only entry 2 from 9 to 0; entry 1 before it
    // stays 9.
    EXPECT_EQ(text(last["stageList"]), "0,9,0,9,9,9,9,9,9,9,9,9");
    EXPECT_EQ(text(last["firstPlay"]), "1");
    // One '0' per row of the mission table, with no commas between them, unlike stageList.
    EXPECT_EQ(text(last["missionList"]), std::string(gm->MissionMasterDatas.size(), '0'));
}

}  // namespace
}  // namespace game::test
