/*
 * Loads the game's CSV master tables and builds the stamina tables in code. A loader hands its
 * address, flags and parse function to LoadTable, which requests the text once; the answer fills
 * the vector and raises the loaded flag. The getters start the load themselves but do not wait for
 * it, so a caller can still see an empty table, and the HP lookups then give 0. The stamina tables
 * need no request and are complete as soon as their getter returns.
 */
#include <memory>

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/system/random.h"
#include "state/game_manager.h"
#include "state/master_table_parser.h"

namespace game {

namespace {

// A function-local static is built on first use, so the source is ready even for a call made
// during static initialization.
GameManager::TextSource& Source() {
    static GameManager::TextSource source;
    return source;
}

// The one place the loaders get their text from: the asset catalog, by address, answering on
// the main thread at a frame fixed by the request (it logs a failed request itself).
void RequestText(const std::string& address, std::function<void(bool ok, std::string text)> done) {
    // An empty std::function tests false, which is how a null source falls back to the asset
    // files.
    if (Source()) {
        Source()(address, std::move(done));
        return;
    }
    sb::Assets::LoadTextAsync(
        address, [done = std::move(done)](bool ok, const std::string& text) { done(ok, text); });
}

}  // namespace

// Works for requests made afterwards. A table already requested is not asked for again, so the
// source has to be set before the first loader or getter call.
void GameManager::SetTextSource(TextSource source) {
    Source() = std::move(source);
}

// Nothing here lowers the requested flag again, so repeated calls are cheap and a table is asked
// for once per manager. A failed request or parse leaves loaded false.
template <class F>
void GameManager::LoadTable(const char* address, bool& requested, bool& loaded, F parse) {
    if (requested) return;
    requested = true;
    // Reset before the request goes out, because a source may answer within the call; a reset
    // after it would wipe out the success.
    loaded = false;
    std::weak_ptr<void> life = Lifetime();
    std::string where = address;
    RequestText(where, [life, where, &loaded, parse](bool ok, std::string text) {
        // Has to come before any use of loaded or parse: both reach into the manager, which may be
        // gone when the text arrives.
        if (life.expired()) return;
        if (!ok) return;
        std::string error;
        if (!parse(text, error)) {
            sb::log::Error("[GameManager] " + where + ": " + error);
            return;
        }
        loaded = true;
    });
}

void GameManager::LoadMasterData() {
    SetBatMasterDatas();
    SetEnemyMasterDatas();
    SetMissionMasterDatas();
    SetSweatMasterDatas();
    SetMissionMasterDatasParallel();
}

void GameManager::SetBatMasterDatas() {
    LoadTable("Csv/batMasterData.csv", batRequested_, isBatMasterDataLoaded,
              [this](const std::string& text, std::string& error) {
                  BatMasterDatas.clear();
                  return MasterTableParser::ParseBat(text, BatMasterDatas, error);
              });
}

void GameManager::SetEnemyMasterDatas() {
    LoadTable("Csv/enemyMasterData.csv", enemyRequested_, isEnemyMasterDataLoaded,
              [this](const std::string& text, std::string& error) {
                  EnemyMasterDatas.clear();
                  return MasterTableParser::ParseEnemy(text, EnemyMasterDatas, error);
              });
}

void GameManager::SetMissionMasterDatas() {
    LoadTable("Csv/starMasterData.csv", missionRequested_, isMissionMasterDataLoaded,
              [this](const std::string& text, std::string& error) {
                  MissionMasterDatas.clear();
                  return MasterTableParser::ParseMission(text, MissionMasterDatas, error);
              });
}

void GameManager::SetSweatMasterDatas() {
    LoadTable("Csv/sweatMasterData.csv", sweatRequested_, isSweatMasterDataLoaded,
              [this](const std::string& text, std::string& error) {
                  SweatMasterDatas.clear();
                  return MasterTableParser::ParseSweat(text, SweatMasterDatas, error);
              });
}

void GameManager::SetMissionMasterDatasParallel() {
    LoadTable("Csv/starMasterDataParallel.csv", missionParallelRequested_,
              isMissionMasterDataParallelLoaded,
              [this](const std::string& text, std::string& error) {
                  MissionMasterDatasParallel.clear();
                  return MasterTableParser::ParseMission(text, MissionMasterDatasParallel, error);
              });
}

// The reference is to the member itself, so a caller that keeps it sees the rows once they arrive.
// References to single rows do not survive the refill.
const std::vector<BatMasterData>& GameManager::GetBatMasterDatas() {
    SetBatMasterDatas();
    return BatMasterDatas;
}

const std::vector<EnemyMasterData>& GameManager::GetEnemyMasterDatas() {
    SetEnemyMasterDatas();
    return EnemyMasterDatas;
}

const std::vector<MissionMasterData>& GameManager::GetMissionMasterDatas() {
    SetMissionMasterDatas();
    return MissionMasterDatas;
}

const std::vector<MissionMasterData>& GameManager::GetMissionMasterDatasParallel() {
    SetMissionMasterDatasParallel();
    return MissionMasterDatasParallel;
}

const std::vector<SweatMasterData>& GameManager::GetSweatMasterDatas() {
    SetSweatMasterDatas();
    return SweatMasterDatas;
}

// Only reads the flags and starts no load, so LoadMasterData or the getters must have run first.
// One table that fails keeps this false.
bool GameManager::IsAllMasterDataLoaded() const {
    return isBatMasterDataLoaded && isEnemyMasterDataLoaded && isMissionMasterDataLoaded &&
           isSweatMasterDataLoaded && isMissionMasterDataParallelLoaded;
}

int GameManager::GetBatMasterDataHp(int batNum, int batLv) {
    const auto& rows = GetBatMasterDatas();
    // Bat numbers and levels count from 1: bat 3 at level 10 reads rows[2].HP.at(9). Before the
    // table has arrived rows is empty, so the upper bound is 0 and any bat gives 0.
    if (batNum < 1 || batNum > static_cast<int>(rows.size()) || batLv < 1 || batLv > 10) return 0;
    return rows[batNum - 1].HP.at(batLv - 1);
}

int GameManager::GetEnemyMasterDataHp(int stageNum, int difficulty) {
    const auto& rows = GetEnemyMasterDatas();
    if (stageNum < 1 || stageNum > static_cast<int>(rows.size()) || difficulty < 1 ||
        difficulty > 4)
        return 0;
    return rows[stageNum - 1].HP.at(difficulty - 1);
}

void GameManager::SetStageStaminaDatas() {
    // The rows are appended, so without this guard a second call would add the eleven stages
    // again.
    if (!StageStaminaDatas.empty()) return;
    for (int s = 1; s <= 5; ++s) StageStaminaDatas.push_back({1, 1, 2, 3});
    for (int s = 6; s <= 10; ++s) StageStaminaDatas.push_back({2, 2, 3, 3});
    StageStaminaDatas.push_back({5, 6, 7, 8});
}

void GameManager::SetStageStaminaDatasRevenge3() {
    if (!StageStaminaDatasRevenge3.empty()) return;
    StageStaminaDatasRevenge3 = {{2, 3, 3, 4}, {3, 4, 4, 5}, {3, 4, 5, 5}};
}

// Gives ten rows, one per stage, with a column per difficulty: stage 5 at difficulty 4 is row 4,
// column 3, which holds 4.
void GameManager::SetStageStaminaDatasParallel() {
    if (!StageStaminaDatasParallel.empty()) return;
    for (int s = 1; s <= 3; ++s) StageStaminaDatasParallel.push_back({2, 3, 3, 3});
    StageStaminaDatasParallel.push_back({3, 3, 3, 3});
    for (int s = 5; s <= 6; ++s) StageStaminaDatasParallel.push_back({3, 3, 3, 4});
    for (int s = 7; s <= 9; ++s) StageStaminaDatasParallel.push_back({3, 3, 4, 4});
    StageStaminaDatasParallel.push_back({4, 4, 4, 4});
}

const std::vector<std::vector<int>>& GameManager::GetStageStaminaDatas() {
    SetStageStaminaDatas();
    return StageStaminaDatas;
}

const std::vector<std::vector<int>>& GameManager::GetStageStaminaDatasRevenge3() {
    SetStageStaminaDatasRevenge3();
    return StageStaminaDatasRevenge3;
}

const std::vector<std::vector<int>>& GameManager::GetStageStaminaDatasParallel() {
    SetStageStaminaDatasParallel();
    return StageStaminaDatasParallel;
}

int GameManager::RandomBelow(int n) {
    return sb::Random::Range(0, n);
}

}  // namespace game
