#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/bat_master_data.h"
#include "state/enemy_master_data.h"
#include "state/game_data.h"
#include "state/mission_master_data.h"
#include "state/saved_key.h"
#include "state/singleton_component.h"
#include "state/sweat_master_data.h"

namespace game {

// The game-wide manager: saved state, master tables, progression rules, advertising,
// analytics and scene services. The first one lives for the whole run.
class GameManager : public SingletonComponent<GameManager> {
  public:
    GameManager();

    // ----- shell
    bool TestMode;
    static inline const std::string IosGameId = SKYBAT_AD_GAME_ID_IOS;
    static inline const std::string AndroidGameId = SKYBAT_AD_GAME_ID_ANDROID;
    static inline const std::string placementId = "rewardedVideo";
    static inline const std::string placementIdInterstitial = "video";
    std::string gameId;

    // ----- master tables
    std::vector<BatMasterData> BatMasterDatas;
    std::vector<EnemyMasterData> EnemyMasterDatas;
    std::vector<MissionMasterData> MissionMasterDatas;
    std::vector<MissionMasterData> MissionMasterDatasParallel;
    std::vector<std::vector<int>> StageStaminaDatas;
    std::vector<std::vector<int>> StageStaminaDatasParallel;
    std::vector<std::vector<int>> StageStaminaDatasRevenge3;
    std::vector<SweatMasterData> SweatMasterDatas;

    // Absent until SaveDataLoad.
    std::unique_ptr<GameData> gameData;

    static constexpr int StaminaRecoveryTime = 599;
    static constexpr int SweatGetTime = 5;
    static constexpr int SweatBonusTime = 1800;

    bool isBatMasterDataLoaded = false;
    bool isEnemyMasterDataLoaded = false;
    bool isMissionMasterDataLoaded = false;
    bool isSweatMasterDataLoaded = false;
    bool isMissionMasterDataParallelLoaded = false;

    int firstPlay = 0;
    int numShowTutorial = 0;
    int allClear = 0;
    int numShowTutorialMap = 0;
    int firstPlayParallel = 0;
    int numShowTutorialParallel = 0;

    int numBackHomeMode = 0;  // 0 map, 1 bat screen, 3 gym
    std::string homeNotice;   // a text key the next home tells in its error window
    int numBall_forAdInterstitial = 0;
    static constexpr int NUMBALL_INTERSTITIAL = 15;

    int NumBackHomeMode() const { return numBackHomeMode; }
    void NumBackHomeMode(int v) { numBackHomeMode = v; }

    // ----- life cycle
    void Configure(const sb::Settings& s) override;
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

    // ----- advertising
    void AdvertizementInit();
    const std::string& PlacementId() const { return placementId; }
    const std::string& PlacementId_Interstitial() const { return placementIdInterstitial; }
    bool GetIsShowAdInterstitial() const;
    void PlusNumBallForInterstitial();
    void ResetNumBallForInterstitial();

    // ----- analytics
    void AnalyticsStageStart();
    void AnalyticsStageWin();
    void AnalyticsStageLose();
    void AnalyticsStageRidatsu();
    void AnalyticsBatBuy();
    void AnalyticsBatLevelUp();
    void AnalyticsBatPowerUp();
    void AnalyticsMissionStar();
    void AnalyticsAdStamina();

    // ----- scenes and links
    void LoadSceneGame();
    void LoadSceneMap();
    void ReviewPlease();
    void OpenAppUrl();
    void DataSave();
    // What the home should tell the player (a text key), once: `homeNotice`, else the saved
    // state's trouble; "" when nothing.
    std::string TakeHomeNotice();

    // ----- master tables
    void LoadMasterData();
    void SetBatMasterDatas();
    void SetEnemyMasterDatas();
    void SetMissionMasterDatas();
    void SetSweatMasterDatas();
    void SetMissionMasterDatasParallel();
    const std::vector<BatMasterData>& GetBatMasterDatas();
    const std::vector<EnemyMasterData>& GetEnemyMasterDatas();
    const std::vector<MissionMasterData>& GetMissionMasterDatas();
    const std::vector<MissionMasterData>& GetMissionMasterDatasParallel();
    const std::vector<SweatMasterData>& GetSweatMasterDatas();
    // 0 when the cell is outside the table.
    int GetBatMasterDataHp(int batNum, int batLv);
    int GetEnemyMasterDataHp(int stageNum, int difficulty);
    // [stage - 1][difficulty - 1]
    const std::vector<std::vector<int>>& GetStageStaminaDatas();
    const std::vector<std::vector<int>>& GetStageStaminaDatasRevenge3();
    const std::vector<std::vector<int>>& GetStageStaminaDatasParallel();
    void SetStageStaminaDatas();
    void SetStageStaminaDatasRevenge3();
    void SetStageStaminaDatasParallel();
    bool IsAllMasterDataLoaded() const;

    // Where the loaders get a table's text: calls `done(ok, text)` on the main thread.
    using TextSource = std::function<void(const std::string& address,
                                          std::function<void(bool ok, std::string text)> done)>;
    static void SetTextSource(TextSource source);  // null: the asset files
    // Uniform whole number in [0, n) from the game's random source.
    static int RandomBelow(int n);

    // ----- saved state
    void SaveDataLoad();
    // A scene opened before the saved record is loaded (the title, or a scene started
    // directly) speaks the saved language, or the device's when none was chosen.
    static void UseSavedLanguageUntilLoaded();
    // The saved language (0 to 4) read straight from the store; the device's when none is
    // saved or the saved one is out of range.
    static int SavedLanguage();

    // A saved field and its key change together, stored as the table of saved keys says.
    template <class T, class V>
    void SetSaved(T GameData::*field, V&& value) {
        (*gameData).*field = std::forward<V>(value);
        WriteSaved(field);
    }
    // Saves a field as it stands (a list changed in place).
    void WriteSaved(SavedField field);

    void SetGameDataLastBat(int batNum);
    void SetGameDataLastPos(int posNum);
    void SetGameDataCoinNum(bool isGet, int cNum);
    void SetGameDataStamina(int value, bool isGet);
    void SetGameDataStaminaDirect(int value);
    void SetGameDataStaminaMax(int value);
    void SetGameDataStaminaRestTime(int value);
    void SetGameDataLastTime(const std::string& value);
    void SetLastPlayMode(int playMode);
    void SetPlayingBallCount(int ballCount);
    void SetPlayingJudgeList(const std::vector<std::string>& timinglist);
    void SetPlayingComboNum(int comboNum);
    void SetPlayingMaxCombo(int comboNum);
    void SetPlayingEnemyHp(int enemyHp);
    void SetPlayingSp(float sp);
    void SetPlayingIsBatSelect(int isBatSelect);
    void SetPlayingNormalBatHp(int batHp);
    void SetGameDataBgm(bool isMute);
    void SetGameDataSe(bool isMute);
    void SetGameDataLanguage(int languageNum);
    void SetGameDataIsReview();
    void SetGameDataRankRecordId1(const std::string& id);
    void SetGameDataRankRecordId2(const std::string& id);
    void SetGameDataRankRecordId3(const std::string& id);
    void SetGameDataRankRecordId4(const std::string& id);
    void SetGameDataNickName(const std::string& nName);
    void SetGameDataIsGymNew();
    void SetGameDataSweatNum(int value, bool isGet);
    void SetGameDataSweatDirect(int value);
    void SetGameDataGymLvHp(int lv);
    void SetGameDataGymLvAtk(int lv);
    void SetGameDataGymLvTime(int lv);
    void SetGameDataGymLvGym(int lv);
    void SetGameDataSweatRestTime(int value);
    void SetGameDataSweatBonusRestTime(int value);
    void SetGameDataLastTimeSweatGet(const std::string& value);
    void SetGameDataLastTimeSweatBonus(const std::string& value);
    void SetGameDataIsParallel(int isParallel);
    void SetGameDataParallelLastBatR(int batId);
    void SetGameDataParallelLastBatL(int batId);
    void SetGameDataDayGotDailyReward();

    int GetSweatBonus() const;
    bool GetIsOpenGym() const;

    // Flags kept outside GameData: reading reads the store, writing writes it.
    int FirstPlay();
    void FirstPlay(int v);
    int NumShowTutorial();
    void NumShowTutorial(int v);
    int AllClear();
    void AllClear(int v);
    int NumShowTutorialMap();
    void NumShowTutorialMap(int v);
    int FirstPlayParallel();
    void FirstPlayParallel(int v);
    int NumShowTutorialParallel();
    void NumShowTutorialParallel(int v);

    static constexpr int kCapped = 99999999;  // sweat and high scores stop here

    // ----- progression
    void SetGameDataLastStage(int lastStageNum);
    void SetGameDataLastDifficulty(int difficultyNum);
    void SetGameDataLastStageRevenge3(int lastStageRevenge3Num);
    void SetGameDataLastDifficultyRevenge3(int difficultyRevenge3Num);
    void SetGameDataIsRevenge3(int isRevenge3);
    void SetGameDataLastStageParallel(int lastStageNum);
    void SetGameDataLastDifficultyParallel(int difficultyNum);

    void SetGameDataStageClear();
    // The clear of a stage other than the selected one (the first match plays stage 1).
    void SetGameDataStageClear(int stageNum);
    void SetGameDataStageOpen();
    void SetGameDataStageRevenge3Open();
    void SetGameDataStageRevenge3Clear();
    void SetGameDataStageOpenParallel();
    void SetGameDataStageClearParallel();

    void SetGameDataMissionStar(int stageNum, int difficulty, int missionNum);
    void SetGameDataMissionStarRevenge3(int stageRevenge3Num, int difficulty, int missionNum);
    void SetGameDataMissionStarParallel(int stageNum, int difficulty, int missionNum);
    void MathStarAllNum();
    void SetGameDataMissionIncentiveForStar();
    void SetGameDataMissionIncentiveForStarParallel();
    void SetGameDataMissionIncentiveGetDone(int missionNum);
    void SetGameDataMissionIncentiveGetDoneParallel(int missionNum);

    void SetGameDataBatList(int batNum, int batLv);
    void SetGameDataBatEvolutionEnable(int value);
    void SetGameDataBatEvolutionEnable2(int value);
    void SetGameDataBatEvolutionList(int batNum);
    void SetGameDataBatEvolutionList2(int batNum);

    void SetPlayingChallengeBatHpListDefault(bool isPlusHp);
    std::vector<int> SetPlayingChallengeBatHpListPlusHpOnTheWay();
    void SetPlayingChallengeBatHpList(int batNum, int batHp);
    void SetPlayingChallengeBatHpListDirect(const std::vector<int>& batHpList);
    void SetPlayingChallengeStageNum(int stageNum);
    void SetPlayingChallengeIsContinue(int continueNum);
    void SetPlayingChallengeAllDamageNum(int damage);
    void SetPlayingChallengeAllDamageNumReset();
    void SetPlayingChallengeAllBatDamageNum(int damage);
    void SetPlayingNormalAfterMissionStarList(const std::vector<int>& afterMissionStarList);
    void SetPlayingChallengeAfterMissionStarList(const std::vector<int>& afterMissionStarList);

    void SetGameDataHighScore(int value);

  private:
    // A bat's hit points at its saved level and power-ups, with the gym bonus.
    int RunBatHp(int batIndex, int* ownHp);
    // One of the flags kept here, read from the store and repaired, or written there.
    int ReadFlag(int GameManager::*field);
    void WriteFlag(int GameManager::*field, int v);
    template <class F>
    void LoadTable(const char* address, bool& requested, bool& loaded, F parse);

    bool batRequested_ = false, enemyRequested_ = false, missionRequested_ = false,
         sweatRequested_ = false, missionParallelRequested_ = false;
};

}  // namespace game
