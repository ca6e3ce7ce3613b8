/*
 * Keeps one manager alive across scenes and offers shared services: advertisement setup and
 * pacing, analytics events, scene changes, saving and small flags. Awake removes a manager that is
 * not the current instance; Start loads the tables and then sets up advertisements. Events about
 * stages, bats and stars read the game data at the moment of the call, so callers must update it
 * first.
 */
#include "state/game_manager.h"

#include <utility>

#include "platform/ads/ads.h"
#include "platform/analytics/analytics.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "platform/system/system_info.h"
#include "state/custom_debug.h"

namespace game {

namespace {
const std::string& ConfiguredGameId() {
#if defined(__APPLE__)
    return GameManager::IosGameId;
#else
    return GameManager::AndroidGameId;
#endif
}

// Reads a list entry without failing: an index below 0 or past the end gives the fallback, and so
// does an empty list.
template <class L>
int At(const L& list, int i, int fallback = 0) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : fallback;
}
}  // namespace

GameManager::GameManager() : TestMode(SKYBAT_AD_TEST_MODE != 0) {}

// The present value is passed as the default, so the build's choice stands unless the settings
// carry their own. This must run before AdvertizementInit, which hands TestMode to the service.
void GameManager::Configure(const sb::Settings& s) {
    TestMode = s.Bool("TestMode", TestMode);
}

void GameManager::Awake() {
    if (Instance() != this) {
        // A later title scene brings its own manager; the first one keeps the game's state.
        sb::World::Destroy(this);
        return;
    }
    sb::World::DontDestroyOnLoad(gameObject());
}

void GameManager::Start() {
    LoadMasterData();
    AdvertizementInit();
}

void GameManager::OnApplicationPause(bool pause) {
    if (pause) sb::Prefs::Save();
}

void GameManager::OnDestroy() {
    sb::Prefs::Save();
}

void GameManager::AdvertizementInit() {
    // A repeat call does nothing once the service is initialised, and gameId is left as it was
    // where advertisements are not supported.
    if (sb::Ads::IsInitialized() || !sb::Ads::IsSupported()) return;
    gameId = ConfiguredGameId();
    sb::Ads::Initialize(gameId, TestMode);
}

bool GameManager::GetIsShowAdInterstitial() const {
    // With a limit of 5, a count of 4 gives false and 5 gives true; it then stays true until the
    // count is reset.
    return numBall_forAdInterstitial > NUMBALL_INTERSTITIAL - 1;
}

void GameManager::PlusNumBallForInterstitial() {
    ++numBall_forAdInterstitial;
}

void GameManager::ResetNumBallForInterstitial() {
    numBall_forAdInterstitial = 0;
}

namespace {
// Sends nothing without game data. For stage 3 the difficulty comes from entry 2, or is 0 when the
// list is shorter.
void StageEvent(const GameData* d, const char* name) {
    if (!d) return;
    sb::Analytics::CustomEvent(name, {{"stage", d->lastStage},
                                      {"difficulty", At(d->lastDifficultyList, d->lastStage - 1)}});
}
}  // namespace

void GameManager::AnalyticsStageStart() {
    StageEvent(gameData.get(), "Stage_Start");
}
void GameManager::AnalyticsStageWin() {
    StageEvent(gameData.get(), "Stage_Win");
}
void GameManager::AnalyticsStageLose() {
    StageEvent(gameData.get(), "Stage_Lose");
}
void GameManager::AnalyticsStageRidatsu() {
    StageEvent(gameData.get(), "Stage_Ridatsu");
}

void GameManager::AnalyticsBatBuy() {
    if (gameData) sb::Analytics::CustomEvent("Bat_Buy", {{"bat", gameData->lastBat}});
}

// Reports the level held in batList at the time of the call, so a new level has to be stored there
// first to be the one reported.
void GameManager::AnalyticsBatLevelUp() {
    if (!gameData) return;
    sb::Analytics::CustomEvent(
        "Bat_LevelUp",
        {{"bat", gameData->lastBat}, {"batLv", At(gameData->batList, gameData->lastBat - 1)}});
}

void GameManager::AnalyticsBatPowerUp() {
    if (gameData) sb::Analytics::CustomEvent("Bat_PowerUp", {{"bat", gameData->lastBat}});
}

void GameManager::AnalyticsMissionStar() {
    if (gameData) sb::Analytics::CustomEvent("Star", {{"star", gameData->starAllNum}});
}

void GameManager::AnalyticsAdStamina() {
    sb::Analytics::CustomEvent("Ad_Stamina", {{"ad", 1}});
}

void GameManager::LoadSceneGame() {
    sb::World::LoadScene("GameScene");
}

void GameManager::LoadSceneMap() {
    sb::World::LoadScene("MapScene");
}

void GameManager::ReviewPlease() {
    sb::SystemInfo::OpenLink(SKYBAT_STORE_URL);
}

void GameManager::OpenAppUrl() {
    sb::SystemInfo::OpenLink(SKYBAT_STORE_URL);
}

void GameManager::DataSave() {
    sb::Prefs::Save();
}

std::string GameManager::TakeHomeNotice() {
    // A waiting homeNotice goes first and is cleared as it is returned; Prefs is not asked in that
    // call, so its own notice is left for a later one.
    if (!homeNotice.empty()) return std::exchange(homeNotice, "");
    switch (sb::Prefs::TakeNotice()) {
        case sb::Prefs::Notice::kDamaged:
            return "home_shell.save_damaged";
        case sb::Prefs::Notice::kNotKept:
            return "home_shell.save_not_kept";
        case sb::Prefs::Notice::kNoRoom:
            return "home_shell.save_no_room";
        case sb::Prefs::Notice::kNone:
            break;
    }
    return "";
}

// Each flag has a reading and a writing overload; both name the field by member pointer, so
// ReadFlag and WriteFlag serve all six.
int GameManager::FirstPlay() {
    return ReadFlag(&GameManager::firstPlay);
}
void GameManager::FirstPlay(int v) {
    WriteFlag(&GameManager::firstPlay, v);
}
int GameManager::NumShowTutorial() {
    return ReadFlag(&GameManager::numShowTutorial);
}
void GameManager::NumShowTutorial(int v) {
    WriteFlag(&GameManager::numShowTutorial, v);
}
int GameManager::AllClear() {
    return ReadFlag(&GameManager::allClear);
}
void GameManager::AllClear(int v) {
    WriteFlag(&GameManager::allClear, v);
}
int GameManager::NumShowTutorialMap() {
    return ReadFlag(&GameManager::numShowTutorialMap);
}
void GameManager::NumShowTutorialMap(int v) {
    WriteFlag(&GameManager::numShowTutorialMap, v);
}
int GameManager::FirstPlayParallel() {
    return ReadFlag(&GameManager::firstPlayParallel);
}
void GameManager::FirstPlayParallel(int v) {
    WriteFlag(&GameManager::firstPlayParallel, v);
}
int GameManager::NumShowTutorialParallel() {
    return ReadFlag(&GameManager::numShowTutorialParallel);
}
void GameManager::NumShowTutorialParallel(int v) {
    WriteFlag(&GameManager::numShowTutorialParallel, v);
}

}  // namespace game
