#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/prefs/prefs.h"
#include "platform/render/text_table.h"
#include "platform/system/clock.h"
#include "platform/system/system_info.h"
#include "state/game_manager.h"
#include "state/save_codec.h"

namespace game {

namespace {

using sb::Prefs;

const std::vector<int> kStarDigitsNormal = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2};
const std::vector<int> kStarDigitsRevenge = {2, 2, 2};
const std::vector<int> kStarDigitsParallel = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
constexpr int kDifficulties = 4;
constexpr int kBats = 13;
constexpr int kMaxLevel = 100;

int Saturate(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

void Malformed(const std::string& key, const std::string& what) {
    sb::log::Warn("[GameManager] saved \"" + key + "\" " + what);
}

// One saved value outside what it can mean, and what it reads as instead.
template <class T>
T Repaired(const std::string& key, T value, T repair) {
    Malformed(key, "is out of range; it reads as " + std::to_string(repair));
    sb::trace::Emit("repair", {{"key", key}, {"value", value}, {"repair", repair}});
    return repair;
}

// A whole number within [lo, hi]; one outside becomes the nearest end (or `def` for flags).
int ReadClamped(const std::string& key, int def, int lo, int hi) {
    int v = Prefs::GetInt(key, def);
    return v < lo ? Repaired(key, v, lo) : v > hi ? Repaired(key, v, hi) : v;
}

int ReadSavedFlag(const std::string& key, int def) {
    int v = Prefs::GetInt(key, def);
    return v == 0 || v == 1 ? v : Repaired(key, v, def);
}

int ReadCount(const std::string& key, int def) {
    return ReadClamped(key, def, 0, INT_MAX);
}

std::vector<int> ReadList(const std::string& key, const std::string& def) {
    bool bad = false;
    auto list =
        SaveCodec::ParseIntList(Prefs::GetString(key, def), SaveCodec::ParseIntList(def, {}), &bad);
    if (bad) Malformed(key, "has an entry that is not a number; it takes its default");
    return list;
}

// Pads a fixed-length list with the default's entries; longer lists stay as they are.
std::vector<int> ReadFixedList(const std::string& key, const std::string& def) {
    auto list = ReadList(key, def);
    auto fallback = SaveCodec::ParseIntList(def, {});
    if (list.size() < fallback.size()) {
        Malformed(key, "is short; completed with defaults");
        list.insert(list.end(), fallback.begin() + list.size(), fallback.end());
    }
    return list;
}

// Entries outside [lo, hi] become `def`.
void KeepInRange(std::vector<int>& list, int lo, int hi, int def, const std::string& key) {
    for (int& v : list)
        if (v < lo || v > hi) {
            Malformed(key, "has an entry out of range");
            v = def;
        }
}

// Stage states: 9 locked, 0 open, 1 to 4 cleared; anything else is locked, but the first stage
// of a map is always playable.
void KeepStageStates(std::vector<int>& list, const std::string& key, bool firstOpen = true) {
    for (size_t i = 0; i < list.size(); ++i) {
        int& v = list[i];
        if (v == 9 || (v >= 0 && v <= 4)) continue;
        Malformed(key, "has a stage state out of range");
        v = i == 0 && firstOpen ? 0 : 9;
    }
}

// Bat levels: 0 not owned, 1 to 10; the first bat is owned from the start.
void KeepBatLevels(std::vector<int>& list) {
    for (int& v : list)
        if (v > 10) {
            Malformed("batList", "has a level above 10");
            v = 10;
        }
    KeepInRange(list, 0, 10, 0, "batList");
    if (!list.empty() && list[0] < 1) {
        Malformed("batList", "has the first bat not owned");
        list[0] = 1;
    }
}

int ReadInRange(const std::string& key, int def, int lo, int hi) {
    int v = Prefs::GetInt(key, def);
    return v < lo || v > hi ? Repaired(key, v, def) : v;
}

int ReadNonNegative(const std::string& key, int def) {
    int v = Prefs::GetInt(key, def);
    if (v < 0) {
        v = Repaired(key, v, 0);
        Prefs::SetInt(key, 0);
    }
    return v;
}

std::string NowText() {
    return sb::Clock::FormatIso(sb::Clock::Now());
}

// A claim date that does not parse would count as today on every later day, so that the claim
// never came again: it reads as long past, and is saved so.
std::string ReadClaimDate(const std::string& key) {
    if (!Prefs::HasKey(key)) return NowText();
    std::string text = Prefs::GetString(key, "");
    double t = 0;
    if (sb::Clock::ParseIso(text, t)) return text;
    const std::string past = sb::Clock::FormatIso(0);
    Malformed(key, "date \"" + text + "\" does not parse; it counts as long past");
    Prefs::SetString(key, past);
    return past;
}

std::string ReadDate(const std::string& key) {
    if (!Prefs::HasKey(key)) return NowText();
    std::string text = Prefs::GetString(key, "");
    double t = 0;
    if (!sb::Clock::ParseIso(text, t)) {
        Malformed(key, "date \"" + text + "\" does not parse; it counts as now");
        return NowText();
    }
    return text;
}

StarTree ReadStars(const std::string& key, const std::vector<int>& digits, int& ones) {
    ones = 0;
    if (!Prefs::HasKey(key)) return SaveCodec::EmptyStarTree(kDifficulties, digits);
    bool bad = false;
    auto tree =
        SaveCodec::ParseStarTree(Prefs::GetString(key, ""), kDifficulties, digits, ones, &bad);
    if (bad) Malformed(key, "is short or has a non-digit; missing stars read as 0");
    for (auto& stage : tree)
        for (auto& difficulty : stage)
            for (int& star : difficulty)
                if (star != 0 && star != 1) {
                    Malformed(key, "has a star that is neither 0 nor 1; it reads as 0");
                    star = 0;
                }
    return tree;
}

std::vector<int> ReadMissions(const std::string& key, int rows) {
    std::string text = Prefs::GetString(key, "");
    std::string completed;
    bool bad = false;
    auto list = SaveCodec::ParseDigits(text, rows, completed, &bad);
    if (static_cast<int>(text.size()) < rows) Prefs::SetString(key, completed);
    if (bad) Malformed(key, "has a non-digit; that mission reads as locked");
    KeepInRange(list, 0, 2, 0, key);  // 0 locked, 1 reward available, 2 taken
    return list;
}

std::vector<int> ReadHighScores(const std::string& key) {
    auto list = ReadList(key, "0,0,0,0");
    list.resize(4, 0);
    for (int& v : list) v = std::min(v, GameManager::kCapped);
    KeepInRange(list, 0, GameManager::kCapped, 0, key);
    return list;
}

// Bats 11 and 12 have both power-ups from the start; bat 13's first follows bat 6's.
void CompleteEvolution(std::vector<int>& list, const std::string& key) {
    KeepInRange(list, 0, 2, 0, key);  // 0 locked, 1 available, 2 done
    if (list.size() < 10) list.resize(10, 0);
    if (list.size() >= kBats) return;
    while (list.size() < 12) list.push_back(1);
    list.push_back(list[5] > 0 ? 1 : 0);
}

void CompleteStageList(std::vector<int>& list) {
    if (list.size() == 11) {
        list.push_back(9);
    } else if (list.size() >= 13) {
        list.resize(11);
        list.push_back(9);
    } else if (list.size() < 11) {
        Malformed("stageList", "is short; later stages are completed as locked");
        const size_t stored = list.size();
        const bool lastCleared = stored > 0 && list[stored - 1] >= 1 && list[stored - 1] <= 4;
        list.resize(12, 9);
        if (stored == 0) list[0] = 0;
        if (lastCleared) list[stored] = 0;
        if (lastCleared && stored == 10) list[11] = 0;
    } else {
        return;
    }
    Prefs::SetString("stageList", SaveCodec::JoinIntList(list));
}

}  // namespace

int GameManager::ReadSavedInt(const char* key, int def, int lo, int hi, int repair) {
    int v = Prefs::GetInt(key, def);
    return v < lo || v > hi ? Repaired<int>(key, v, repair) : v;
}

int GameManager::SavedLanguage() {
    const int device = sb::SystemInfo::LanguageNumber(sb::SystemInfo::Language());
    const int saved = Prefs::GetInt("language", device);
    return saved < 0 || saved > 4 ? device : saved;
}

void GameManager::UseSavedLanguageUntilLoaded() {
    if (GameManager* gm = Instance(); !gm || !gm->gameData) sb::SetLanguage(SavedLanguage());
}

void GameManager::SaveDataLoad() {
    if (!isMissionMasterDataLoaded || !isMissionMasterDataParallelLoaded)
        sb::log::Warn("[GameManager] saved state loaded before the mission tables");
    gameData = std::make_unique<GameData>();
    GameData& d = *gameData;

    d.coin = ReadNonNegative("coin", 0);
    d.stamina = ReadNonNegative("stamina", 10);
    d.staminaMax = ReadClamped("staminaMax", 10, 1, kCapped);

    d.stageList = ReadList("stageList", "0,9,9,9,9,9,9,9,9,9,9,9");
    KeepStageStates(d.stageList, "stageList");
    CompleteStageList(d.stageList);

    d.stageRevenge3List = ReadFixedList("stageRevenge3List", "9,9,9");
    KeepStageStates(d.stageRevenge3List, "stageRevenge3List", false);
    SetGameDataStageRevenge3Open();
    d.isRevenge3 = ReadSavedFlag("isRevenge3", 0);

    d.batList = ReadList("batList", "1,0,0,0,0,0,0,0,0,0");
    KeepBatLevels(d.batList);
    if (d.batList.size() < kBats) d.batList.resize(kBats, 0);
    for (int i : {10, 11})
        if (d.batList[i] == 0) d.batList[i] = 1;

    d.batEvolutionList = ReadList("batEvolutionList", "0,0,0,0,0,0,0,0,0,0");
    CompleteEvolution(d.batEvolutionList, "batEvolutionList");

    int ones = 0;
    d.starList = ReadStars("starList", kStarDigitsNormal, ones);
    d.starAllNum = ones;
    d.starRevenge3List = ReadStars("starRevenge3List", kStarDigitsRevenge, ones);
    d.starAllNum += ones;

    d.missionList = ReadMissions("missionList", static_cast<int>(MissionMasterDatas.size()));
    d.highScoreList = ReadHighScores("highScoreList");

    d.lastStage = ReadInRange("lastStage", 1, 1, 12);  // 12: the gate to the parallel world
    d.lastStageRevenge3 = ReadInRange("lastStageRevenge3", 1, 1, 3);
    d.lastDifficultyList = ReadFixedList("lastDifficultyList", "1,1,1,1,1,1,1,1,1,1,1");
    KeepInRange(d.lastDifficultyList, 1, 4, 1, "lastDifficultyList");
    d.lastDifficultyRevenge3List = ReadFixedList("lastDifficultyRevenge3List", "1,1,1");
    KeepInRange(d.lastDifficultyRevenge3List, 1, 4, 1, "lastDifficultyRevenge3List");
    d.lastPos = ReadInRange("lastPos", 0, 0, 1);
    d.lastBat = ReadInRange("lastBat", 1, 1, kBats);
    // The home shows one minutes digit: a countdown beyond the period cannot be shown.
    d.staminaRestTime = ReadInRange("staminaRestTime", StaminaRecoveryTime, 0, StaminaRecoveryTime);
    d.lastTime = ReadDate("lastTime");
    d.bgm = ReadSavedFlag("bgm", 1);
    d.se = ReadSavedFlag("se", 1);

    const int systemLanguage = sb::SystemInfo::LanguageNumber(sb::SystemInfo::Language());
    d.language = ReadInRange("language", systemLanguage, 0, 4);
    // Keyed labels and plain text images speak the record's language from now on.
    sb::SetLanguage(d.language);

    d.lastPlayMode = 0;

    d.playingBallCount = ReadCount("playingBallCount", 0);
    d.playingJudgeList = SaveCodec::SplitTexts(Prefs::GetString("playingJudgeList", "p,s"), ',');
    d.playingComboNum = ReadCount("playingComboNum", 0);
    d.playingMaxCombo = ReadCount("playingMaxCombo", 0);
    d.playingEnemyHp = ReadCount("playingEnemyHp", 0);
    d.playingSp = Prefs::GetFloat("playingSp", 0);
    if (!std::isfinite(d.playingSp) || d.playingSp < 0)
        d.playingSp = Repaired("playingSp", d.playingSp, 0.0f);
    d.playingIsBatSelect = ReadSavedFlag("playingIsBatSelect", 0);
    d.playingNormalBatHp = ReadCount("playingNormalBatHp", 0);
    d.playingNormalAfterMissionStarList = ReadList("playingNormalAfterMissionStarList", "0,1,0,0");
    KeepInRange(d.playingNormalAfterMissionStarList, 0, 1, 0, "playingNormalAfterMissionStarList");
    d.playingChallengeBatHpList = ReadList("playingChallengeBatHpList", "0,0,0,0,0,0,0,0,0,0");
    d.playingChallengeStageNum = ReadCount("playingChallengeStageNum", 0);
    d.playingChallengeIsContinue = ReadSavedFlag("playingChallengeIsContinue", 0);
    d.playingChallengeAllDamageNum = ReadCount("playingChallengeAllDamageNum", 0);
    d.playingChallengeAfterMissionStarList =
        ReadList("playingChallengeAfterMissionStarList", "0,0");
    KeepInRange(d.playingChallengeAfterMissionStarList, 0, 1, 0,
                "playingChallengeAfterMissionStarList");
    d.playingChallengeAllBatDamageNum = ReadCount("playingChallengeAllBatDamageNum", 0);

    d.isReview = ReadSavedFlag("isReview", 0);
    d.rankRecordId1 = Prefs::GetString("rankRecordId1", "");
    d.rankRecordId2 = Prefs::GetString("rankRecordId2", "");
    d.rankRecordId3 = Prefs::GetString("rankRecordId3", "");
    d.rankRecordId4 = Prefs::GetString("rankRecordId4", "");
    d.nickName = Prefs::GetString("nickName", "");
    d.isGymNew = ReadSavedFlag("isGymNew", 0);

    d.sweat = ReadNonNegative("sweat", 10);
    d.gymLvHp = ReadClamped("gymLvHp", 0, 0, kMaxLevel);
    d.gymLvAtk = ReadClamped("gymLvAtk", 0, 0, kMaxLevel);
    d.gymLvTime = ReadClamped("gymLvTime", 0, 0, kMaxLevel);
    d.gymLvGym = ReadClamped("gymLvGym", 1, 0, kMaxLevel);
    d.sweatRestTime = ReadClamped("sweatRestTime", SweatGetTime, 0, SweatGetTime);
    d.sweatBonusRestTime = ReadClamped("sweatBonusRestTime", SweatBonusTime, 0, SweatBonusTime);
    d.lastTimeSweatGet = ReadDate("lastTimeSweatGet");
    d.lastTimeSweatBonus = ReadDate("lastTimeSweatBonus");

    d.isParallel = ReadSavedFlag("isParallel", 0);
    d.parallelStageList = ReadFixedList("parallelStageList", "0,9,9,9,9,9,9,9,9,9");
    KeepStageStates(d.parallelStageList, "parallelStageList");
    d.parallelStarList = ReadStars("parallelStarList", kStarDigitsParallel, ones);
    d.parallelStarAllNum = ones;
    d.parallelMissionList =
        ReadMissions("parallelMissionList", static_cast<int>(MissionMasterDatasParallel.size()));
    d.parallelHighScoreList = ReadHighScores("parallelHighScoreList");
    d.parallelLastStage = ReadInRange("parallelLastStage", 1, 0, 10);
    d.parallelLastDifficultyList =
        ReadFixedList("parallelLastDifficultyList", "1,1,1,1,1,1,1,1,1,1,1");
    KeepInRange(d.parallelLastDifficultyList, 1, 4, 1, "parallelLastDifficultyList");
    d.parallelLastBatR = ReadInRange("parallelLastBatR", 1, 1, kBats);
    d.parallelLastBatL = ReadInRange("parallelLastBatL", 1, 1, kBats);

    d.batEvolutionList2 = ReadList("batEvolutionList2", "0,0,0,0,0,0,0,0,0,0");
    CompleteEvolution(d.batEvolutionList2, "batEvolutionList2");

    numBall_forAdInterstitial = 0;

    d.dayGotDailyReward = ReadCount("dayGotDailyReward", 0);
    d.dateGotDailyReward = ReadClaimDate("dateGotDailyReward");
    d.dateNextDailyReward = ReadDate("dateNextDailyReward");
}

// ----- simple setters: the field and its key change together

#define SB_SET_INT(field, value)                \
    do {                                        \
        gameData->field = (value);              \
        Prefs::SetInt(#field, gameData->field); \
    } while (0)
#define SB_SET_TEXT(field, value)                  \
    do {                                           \
        gameData->field = (value);                 \
        Prefs::SetString(#field, gameData->field); \
    } while (0)

void GameManager::SetGameDataLastBat(int batNum) {
    SB_SET_INT(lastBat, batNum);
}
void GameManager::SetGameDataLastPos(int posNum) {
    SB_SET_INT(lastPos, posNum);
}

void GameManager::SetGameDataCoinNum(bool isGet, int cNum) {
    const std::int64_t c = gameData->coin;
    SB_SET_INT(coin, isGet ? Saturate(c + cNum) : std::max(Saturate(c - cNum), 0));
}

void GameManager::SetGameDataStamina(int value, bool isGet) {
    const std::int64_t s = gameData->stamina;
    SB_SET_INT(stamina, std::max(Saturate(isGet ? s + value : s - value), 0));
}

void GameManager::SetGameDataStaminaDirect(int value) {
    SB_SET_INT(stamina, std::max(value, 0));
}

void GameManager::SetGameDataStaminaMax(int value) {
    SB_SET_INT(staminaMax, Saturate(std::int64_t{gameData->staminaMax} + value));
    SB_SET_INT(stamina, Saturate(std::int64_t{gameData->stamina} + value));
}

void GameManager::SetGameDataStaminaRestTime(int value) {
    SB_SET_INT(staminaRestTime, value);
}
void GameManager::SetGameDataLastTime(const std::string& value) {
    SB_SET_TEXT(lastTime, value);
}
void GameManager::SetLastPlayMode(int playMode) {
    SB_SET_INT(lastPlayMode, playMode);
}
void GameManager::SetPlayingBallCount(int ballCount) {
    SB_SET_INT(playingBallCount, ballCount);
}

void GameManager::SetPlayingJudgeList(const std::vector<std::string>& timinglist) {
    gameData->playingJudgeList = timinglist;
    Prefs::SetString("playingJudgeList", SaveCodec::JoinTexts(timinglist));
}

void GameManager::SetPlayingComboNum(int comboNum) {
    SB_SET_INT(playingComboNum, comboNum);
}
void GameManager::SetPlayingMaxCombo(int comboNum) {
    SB_SET_INT(playingMaxCombo, comboNum);
}
void GameManager::SetPlayingEnemyHp(int enemyHp) {
    SB_SET_INT(playingEnemyHp, enemyHp);
}

void GameManager::SetPlayingSp(float sp) {
    gameData->playingSp = sp;
    Prefs::SetFloat("playingSp", sp);
}

void GameManager::SetPlayingIsBatSelect(int isBatSelect) {
    SB_SET_INT(playingIsBatSelect, isBatSelect);
}
void GameManager::SetPlayingNormalBatHp(int batHp) {
    SB_SET_INT(playingNormalBatHp, batHp);
}
void GameManager::SetGameDataBgm(bool isMute) {
    SB_SET_INT(bgm, isMute ? 0 : 1);
}
void GameManager::SetGameDataSe(bool isMute) {
    SB_SET_INT(se, isMute ? 0 : 1);
}
void GameManager::SetGameDataLanguage(int languageNum) {
    SB_SET_INT(language, languageNum);
    sb::SetLanguage(languageNum);
}
void GameManager::SetGameDataIsReview() {
    SB_SET_INT(isReview, 1);
}
void GameManager::SetGameDataRankRecordId1(const std::string& id) {
    SB_SET_TEXT(rankRecordId1, id);
}
void GameManager::SetGameDataRankRecordId2(const std::string& id) {
    SB_SET_TEXT(rankRecordId2, id);
}
void GameManager::SetGameDataRankRecordId3(const std::string& id) {
    SB_SET_TEXT(rankRecordId3, id);
}
void GameManager::SetGameDataRankRecordId4(const std::string& id) {
    SB_SET_TEXT(rankRecordId4, id);
}
void GameManager::SetGameDataNickName(const std::string& nName) {
    SB_SET_TEXT(nickName, nName);
}
void GameManager::SetGameDataIsGymNew() {
    SB_SET_INT(isGymNew, 1);
}

void GameManager::SetGameDataSweatNum(int value, bool isGet) {
    const std::int64_t s = gameData->sweat;
    SB_SET_INT(sweat, isGet ? static_cast<int>(std::min<std::int64_t>(s + value, kCapped))
                            : std::max(Saturate(s - value), 0));
}

void GameManager::SetGameDataSweatDirect(int value) {
    SB_SET_INT(sweat, value);
}
void GameManager::SetGameDataGymLvHp(int lv) {
    SB_SET_INT(gymLvHp, lv);
}
void GameManager::SetGameDataGymLvAtk(int lv) {
    SB_SET_INT(gymLvAtk, lv);
}
void GameManager::SetGameDataGymLvTime(int lv) {
    SB_SET_INT(gymLvTime, lv);
}
void GameManager::SetGameDataGymLvGym(int lv) {
    SB_SET_INT(gymLvGym, lv);
}
void GameManager::SetGameDataSweatRestTime(int value) {
    SB_SET_INT(sweatRestTime, value);
}
void GameManager::SetGameDataSweatBonusRestTime(int value) {
    SB_SET_INT(sweatBonusRestTime, value);
}
void GameManager::SetGameDataLastTimeSweatGet(const std::string& value) {
    SB_SET_TEXT(lastTimeSweatGet, value);
}
void GameManager::SetGameDataLastTimeSweatBonus(const std::string& value) {
    SB_SET_TEXT(lastTimeSweatBonus, value);
}
void GameManager::SetGameDataIsParallel(int isParallel) {
    SB_SET_INT(isParallel, isParallel);
}
void GameManager::SetGameDataParallelLastBatR(int batId) {
    SB_SET_INT(parallelLastBatR, batId);
}
void GameManager::SetGameDataParallelLastBatL(int batId) {
    SB_SET_INT(parallelLastBatL, batId);
}

void GameManager::SetGameDataDayGotDailyReward() {
    const double now = sb::Clock::Now();
    SB_SET_INT(dayGotDailyReward, Saturate(std::int64_t{gameData->dayGotDailyReward} + 1));
    SB_SET_TEXT(dateGotDailyReward, sb::Clock::FormatIso(now));
    SB_SET_TEXT(dateNextDailyReward, sb::Clock::FormatIso(sb::Clock::NextLocalMidnight(now)));
}

#undef SB_SET_INT
#undef SB_SET_TEXT

int GameManager::GetSweatBonus() const {
    return gameData->gymLvGym * SweatBonusTime / 10;
}

bool GameManager::GetIsOpenGym() const {
    return gameData->stageList.size() > 3 && gameData->stageList[3] != 9;
}

}  // namespace game
