/*
 * Loads the player's saved record from Prefs into GameData and writes single fields back, both
 * driven by a table of SavedKey entries that give a field its key, stored form, default and
 * repair. SaveDataLoad builds a fresh record and hands the entries for GameData fields to Load,
 * which picks a reader by stored form and repairs what does not fit. In the other direction
 * WriteSaved turns one field into its stored form, and the setters pass their new values to
 * SetSaved. Flags held by GameManager itself go through ReadFlag and WriteFlag and work before a
 * record is loaded; the other fields need one.
 */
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
#include "state/saved_key.h"

namespace game {

namespace {

using sb::Prefs;

constexpr int kDifficulties = 4;
// Bat lists count from 0, so bat n is entry n - 1: bats 11 and 12 are entries 10 and 11.
constexpr int kBats = 13;

// Callers form the sum in 64 bits and narrow it here, because overflow in int would be undefined
// behaviour before a clamp could catch it. INT_MAX plus 1 comes back as INT_MAX.
int Saturate(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

void Malformed(const std::string& key, const std::string& what) {
    sb::log::Warn("[GameManager] saved \"" + key + "\" " + what);
}

// One saved value outside what it can mean, and what it reads as instead.
template <class T>
T Repaired(const std::string& key, T value, T repair) {
    // Reports the repair but does not touch Prefs, so the same bad value is reported again at the
    // next read unless the caller saves the repair.
    Malformed(key, "is out of range; it reads as " + std::to_string(repair));
    sb::trace::Emit("repair", {{"key", key}, {"value", value}, {"repair", repair}});
    return repair;
}

// The repair kind decides what a value outside [lo, hi] becomes. With lo 1, hi 10 and default 5, a
// saved 14 reads as 10 under kNearest and as 5 under kDefault. kZeroSaved looks only for negative
// values, and kinds without a case here let the value through unchecked.
int ReadNumber(const SavedKey& k) {
    const int def = k.Default();
    // Returns before Prefs is asked, so a value stored under this key has no effect.
    if (k.repair == Repair::kNotRead) return def;
    int v = Prefs::GetInt(k.key, def);
    switch (k.repair) {
        case Repair::kNearest:
            return v < k.lo ? Repaired(k.key, v, k.lo) : v > k.hi ? Repaired(k.key, v, k.hi) : v;
        case Repair::kDefault:
            return v < k.lo || v > k.hi ? Repaired(k.key, v, def) : v;
        case Repair::kZeroSaved:
            if (v < 0) {
                v = Repaired(k.key, v, 0);
                // Unlike the two kinds above, this repair is saved at once, so the negative value
                // does not come back at the next load.
                Prefs::SetInt(k.key, 0);
            }
            return v;
        default:
            return v;
    }
}

float ReadGauge(const SavedKey& k) {
    const float def = static_cast<float>(k.def);
    float v = Prefs::GetFloat(k.key, def);
    // NaN compares false with everything, so the lower limit alone would let it through; isfinite
    // also stops the infinities. No upper limit is applied.
    if (!std::isfinite(v) || v < static_cast<float>(k.lo)) v = Repaired(k.key, v, def);
    return v;
}

// An entry that is not a number takes the default's entry at the same position, or 0 past the end
// of the default. An empty saved string gives an empty list and is not reported.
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
        // Only the missing tail comes from the default: a saved "5,6" with default "1,2,3,4" reads
        // as 5,6,3,4.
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
        // With firstOpen, the entries 7,3,12 become 0,3,9; without it they become 9,3,9.
        v = i == 0 && firstOpen ? 0 : 9;
    }
}

// Bat levels: 0 not owned, 1 to the top level; the first bat is owned from the start, and
// bats 11 and 12 are always owned.
void KeepBatLevels(std::vector<int>& list, const SavedKey& k) {
    // Levels that are too high are lowered before KeepInRange runs, because that would replace
    // them with k.def rather than the top level. With a top level of 10, a saved 12 reads as 10.
    for (int& v : list)
        if (v > k.hi) {
            Malformed(k.key, "has a level above " + std::to_string(k.hi));
            v = k.hi;
        }
    KeepInRange(list, k.lo, k.hi, k.def, k.key);
    if (!list.empty() && list[0] < 1) {
        Malformed(k.key, "has the first bat not owned");
        list[0] = 1;
    }
    // The list must reach its full length before entries 10 and 11 are touched below. Added bats
    // start as not owned.
    if (list.size() < kBats) list.resize(kBats, 0);
    for (int i : {10, 11})
        if (list[i] == 0) list[i] = 1;
}

std::string NowText() {
    return sb::Clock::FormatIso(sb::Clock::Now());
}

// A claim date that does not parse would count as today on every later day, so that the claim
// never came again: it reads as long past, and is saved so.
std::string ReadClaimDate(const std::string& key) {
    // A key that was never saved reads as the present time, and nothing is written for it.
    if (!Prefs::HasKey(key)) return NowText();
    std::string text = Prefs::GetString(key, "");
    double t = 0;
    if (sb::Clock::ParseIso(text, t)) return text;
    const std::string past = sb::Clock::FormatIso(0);
    Malformed(key, "date \"" + text + "\" does not parse; it counts as long past");
    Prefs::SetString(key, past);
    return past;
}

// A date that does not parse reads as now and, unlike in ReadClaimDate, is not saved. Each later
// load therefore yields a newer time until something writes the key.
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

std::string ReadText(const SavedKey& k) {
    switch (k.repair) {
        case Repair::kDateNow:
            return ReadDate(k.key);
        case Repair::kDatePast:
            return ReadClaimDate(k.key);
        default:
            return Prefs::GetString(k.key, k.text);
    }
}

// The shape of the tree comes from `digits` and kDifficulties, not from the saved text, so a short
// or damaged text still gives a tree that can be indexed in full.
StarTree ReadStars(const std::string& key, const std::vector<int>& digits) {
    if (!Prefs::HasKey(key)) return SaveCodec::EmptyStarTree(kDifficulties, digits);
    bool bad = false;
    // ParseStarTree demands a place for its count, but the count is dropped here; SaveDataLoad
    // takes the totals after the lists are loaded.
    int ones = 0;
    auto tree =
        SaveCodec::ParseStarTree(Prefs::GetString(key, ""), kDifficulties, digits, ones, &bad);
    if (bad) Malformed(key, "is short or has a non-digit; missing stars read as 0");
    // The parser accepts every digit, so 2 to 9 arrive here as numbers and are cleared to 0.
    for (auto& stage : tree)
        for (auto& difficulty : stage)
            for (int& star : difficulty)
                if (star != 0 && star != 1) {
                    Malformed(key, "has a star that is neither 0 nor 1; it reads as 0");
                    star = 0;
                }
    return tree;
}

// A short list is completed with 0 and saved so.
std::vector<int> ReadDigits(const SavedKey& k, int rows) {
    std::string text = Prefs::GetString(k.key, "");
    std::string completed;
    bool bad = false;
    auto list = SaveCodec::ParseDigits(text, rows, completed, &bad);
    // With 5 rows, a saved "110" is stored again as "11000", and a key that was never saved is
    // stored as five zeros. A text that is long enough is not rewritten, and its characters past
    // `rows` are ignored.
    if (static_cast<int>(text.size()) < rows) Prefs::SetString(k.key, completed);
    if (bad) Malformed(k.key, "has a non-digit; that mission reads as locked");
    KeepInRange(list, k.lo, k.hi, k.def, k.key);
    return list;
}

// Bats 11 and 12 have both power-ups from the start; bat 13's first follows bat 6's.
void CompleteEvolution(std::vector<int>& list, const SavedKey& k) {
    KeepInRange(list, k.lo, k.hi, k.def, k.key);
    // Ten entries are needed before the steps below, so that entry 5 exists and the 1s land on
    // entries 10 and 11. Ten saved entries with entry 5 at 1 grow to thirteen, ending in 1,1,1;
    // with entry 5 at 0 they end in 1,1,0.
    if (list.size() < 10) list.resize(10, 0);
    if (list.size() >= kBats) return;
    while (list.size() < 12) list.push_back(1);
    list.push_back(list[5] > 0 ? 1 : 0);
}

// The map has eleven stages and the gate to the parallel world.
void CompleteStageList(std::vector<int>& list, const std::string& key) {
    if (list.size() == 11) {
        list.push_back(9);
    } else if (list.size() >= 13) {
        // Everything from entry 11 on is dropped, and the gate starts out locked.
        list.resize(11);
        list.push_back(9);
    } else if (list.size() < 11) {
        Malformed(key, "is short; later stages are completed as locked");
        const size_t stored = list.size();
        // Read before the resize, after which the last stored stage could no longer be told from
        // the padding. A stored "3,2" ends in a cleared stage, so the next one opens: 3,2,0
        // followed by nine 9s.
        const bool lastCleared = stored > 0 && list[stored - 1] >= 1 && list[stored - 1] <= 4;
        list.resize(12, 9);
        if (stored == 0) list[0] = 0;
        if (lastCleared) list[stored] = 0;
        if (lastCleared && stored == 10) list[11] = 0;
    } else {
        // Twelve entries are already the complete form, so nothing is written.
        return;
    }
    Prefs::SetString(key, SaveCodec::JoinIntList(list));
}

// Applies the repair that suits the meaning of the list. Repair kinds without a case leave the
// list as it was read.
void RepairList(std::vector<int>& list, const SavedKey& k) {
    switch (k.repair) {
        case Repair::kEntries:
            KeepInRange(list, k.lo, k.hi, k.def, k.key);
            break;
        case Repair::kScores:
            list.resize(4, k.def);
            // Scores above the limit are lowered to it without a warning. KeepInRange then meets
            // only those below k.lo, which become k.def.
            for (int& v : list) v = std::min(v, k.hi);
            KeepInRange(list, k.lo, k.hi, k.def, k.key);
            break;
        case Repair::kStageStates:
            KeepStageStates(list, k.key);
            break;
        case Repair::kStageMap:
            // The states are repaired first because CompleteStageList may save the list, and would
            // otherwise write the bad states back.
            KeepStageStates(list, k.key);
            CompleteStageList(list, k.key);
            break;
        case Repair::kRevengeStages:
            KeepStageStates(list, k.key, false);
            break;
        case Repair::kBatLevels:
            KeepBatLevels(list, k);
            break;
        case Repair::kPowerUps:
            CompleteEvolution(list, k);
            break;
        default:
            break;
    }
}

// Reads one key into its field, repaired.
void Load(const SavedKey& k, GameData& d, GameManager& gm) {
    // The stored form must agree with the member type held in k.field: std::get throws
    // std::bad_variant_access on a mismatch. A new table entry has to set both together.
    switch (k.stored) {
        case Stored::kInt:
            d.*std::get<int GameData::*>(k.field) = ReadNumber(k);
            break;
        case Stored::kFloat:
            d.*std::get<float GameData::*>(k.field) = ReadGauge(k);
            break;
        case Stored::kText:
            d.*std::get<std::string GameData::*>(k.field) = ReadText(k);
            break;
        case Stored::kTexts:
            d.*std::get<std::vector<std::string> GameData::*>(k.field) =
                SaveCodec::SplitTexts(Prefs::GetString(k.key, k.text), ',');
            break;
        case Stored::kList:
        case Stored::kFixedList: {
            auto& list = d.*std::get<std::vector<int> GameData::*>(k.field);
            list = k.stored == Stored::kFixedList ? ReadFixedList(k.key, k.text)
                                                  : ReadList(k.key, k.text);
            RepairList(list, k);
            // A gate opens once its stage is cleared, also for a record saved before it was.
            if (k.repair == Repair::kRevengeStages) gm.SetGameDataStageRevenge3Open();
            break;
        }
        case Stored::kDigits:
            // The number of rows is asked from the manager at this moment, so whatever it depends
            // on must be in place before loading.
            d.*std::get<std::vector<int> GameData::*>(k.field) = ReadDigits(k, k.length(gm));
            break;
        case Stored::kStars:
            d.*std::get<StarTree GameData::*>(k.field) = ReadStars(k.key, *k.digits);
            break;
    }
}

}  // namespace

int GameManager::ReadFlag(int GameManager::*field) {
    // The field must have an entry in the table, because the pointer is dereferenced without a
    // test.
    const SavedKey& k = *SavedKeyOf(field);
    // The gate flag is itself read through ReadFlag, which also refreshes the gate's own field.
    const bool seen = k.repair == Repair::kStepsSeen && ReadFlag(k.gate) == 1;
    const int v = Prefs::GetInt(k.key, k.def);
    // A step count out of range reads as k.hi, all steps seen, if its gate flag is 1, and as the
    // default otherwise. With a range of 0 to 3 and the gate at 1, a saved 9 becomes 3. The repair
    // stays in memory.
    this->*field = v < k.lo || v > k.hi ? Repaired(k.key, v, seen ? k.hi : k.def) : v;
    return this->*field;
}

// The field is set first because WriteSaved takes the value from the field.
void GameManager::WriteFlag(int GameManager::*field, int v) {
    this->*field = v;
    WriteSaved(field);
}

// Needs no loaded record, as it looks only at the key table and Prefs. A saved number outside the
// range gives way to the device's language without a warning.
int GameManager::SavedLanguage() {
    const SavedKey& k = *SavedKeyOf(&GameData::language);
    const int device = k.Default();
    const int saved = Prefs::GetInt(k.key, device);
    return saved < k.lo || saved > k.hi ? device : saved;
}

void GameManager::UseSavedLanguageUntilLoaded() {
    // Once a record is loaded its own language holds, so this does nothing then. A manager that
    // does not exist yet counts as not loaded.
    if (GameManager* gm = Instance(); !gm || !gm->gameData) sb::SetLanguage(SavedLanguage());
}

void GameManager::SaveDataLoad() {
    // Only warns; loading goes on with whatever the tables hold.
    if (!isMissionMasterDataLoaded || !isMissionMasterDataParallelLoaded)
        sb::log::Warn("[GameManager] saved state loaded before the mission tables");
    // The previous record is destroyed here, so references or pointers into it must not be kept
    // across a load. The new one is in place before the loop because Load also calls back into
    // this manager.
    gameData = std::make_unique<GameData>();
    GameData& d = *gameData;
    // Entries for GameManager's own fields are passed over: Load handles only GameData members,
    // and ReadFlag reads the others.
    for (const SavedKey& k : SavedKeys())
        if (!std::holds_alternative<int GameManager::*>(k.field)) Load(k, d, *this);

    MathStarAllNum();
    // Counted from the star list, so it has to follow the loop that loads and repairs that list.
    d.parallelStarAllNum = SaveCodec::CountOnes(d.parallelStarList);
    // Keyed labels and plain text images speak the record's language from now on.
    sb::SetLanguage(d.language);
    numBall_forAdInterstitial = 0;
}

// Writes the current value of one field under its key. A field without a table entry is logged and
// not saved.
void GameManager::WriteSaved(SavedField field) {
    const SavedKey* k = SavedKeyOf(field);
    if (!k) {
        sb::log::Error("[GameManager] a field without a saved key was to be saved");
        return;
    }
    // The flags kept here are written before the record is loaded, too.
    if (auto* own = std::get_if<int GameManager::*>(&field)) {
        Prefs::SetInt(k->key, this->**own);
        return;
    }
    // From here on a record must be loaded, because gameData is dereferenced without a test.
    const GameData& d = *gameData;
    switch (k->stored) {
        case Stored::kInt:
            Prefs::SetInt(k->key, d.*std::get<int GameData::*>(field));
            break;
        case Stored::kFloat:
            Prefs::SetFloat(k->key, d.*std::get<float GameData::*>(field));
            break;
        case Stored::kText:
            Prefs::SetString(k->key, d.*std::get<std::string GameData::*>(field));
            break;
        case Stored::kTexts:
            Prefs::SetString(k->key, SaveCodec::JoinTexts(
                                         d.*std::get<std::vector<std::string> GameData::*>(field)));
            break;
        case Stored::kList:
        case Stored::kFixedList:
            Prefs::SetString(
                k->key, SaveCodec::JoinIntList(d.*std::get<std::vector<int> GameData::*>(field)));
            break;
        case Stored::kDigits:
            Prefs::SetString(
                k->key, SaveCodec::FormatDigits(d.*std::get<std::vector<int> GameData::*>(field)));
            break;
        case Stored::kStars:
            Prefs::SetString(k->key,
                             SaveCodec::FormatStarTree(d.*std::get<StarTree GameData::*>(field)));
            break;
    }
}

// ----- simple setters

void GameManager::SetGameDataLastBat(int batNum) {
    SetSaved(&GameData::lastBat, batNum);
}
void GameManager::SetGameDataLastPos(int posNum) {
    SetSaved(&GameData::lastPos, posNum);
}

// Spending stops at 0: with 50 coins, a cost of 80 leaves 0, not -30. Callers that must refuse
// such a purchase have to check the balance first.
void GameManager::SetGameDataCoinNum(bool isGet, int cNum) {
    const std::int64_t c = gameData->coin;
    SetSaved(&GameData::coin, isGet ? Saturate(c + cNum) : std::max(Saturate(c - cNum), 0));
}

// The parameters come in the opposite order to SetGameDataCoinNum. As int and bool convert into
// each other, swapped arguments would still compile. Stamina may go above staminaMax here.
void GameManager::SetGameDataStamina(int value, bool isGet) {
    const std::int64_t s = gameData->stamina;
    SetSaved(&GameData::stamina, std::max(Saturate(isGet ? s + value : s - value), 0));
}

void GameManager::SetGameDataStaminaDirect(int value) {
    SetSaved(&GameData::stamina, std::max(value, 0));
}

// `value` is an increase, not the new maximum, and current stamina rises by the same amount: 5 of
// 20 with a value of 10 becomes 15 of 30.
void GameManager::SetGameDataStaminaMax(int value) {
    SetSaved(&GameData::staminaMax, Saturate(std::int64_t{gameData->staminaMax} + value));
    SetSaved(&GameData::stamina, Saturate(std::int64_t{gameData->stamina} + value));
}

void GameManager::SetGameDataStaminaRestTime(int value) {
    SetSaved(&GameData::staminaRestTime, value);
}
void GameManager::SetGameDataLastTime(const std::string& value) {
    SetSaved(&GameData::lastTime, value);
}
void GameManager::SetLastPlayMode(int playMode) {
    SetSaved(&GameData::lastPlayMode, playMode);
}
void GameManager::SetPlayingBallCount(int ballCount) {
    SetSaved(&GameData::playingBallCount, ballCount);
}

void GameManager::SetPlayingJudgeList(const std::vector<std::string>& timinglist) {
    SetSaved(&GameData::playingJudgeList, timinglist);
}

void GameManager::SetPlayingComboNum(int comboNum) {
    SetSaved(&GameData::playingComboNum, comboNum);
}
void GameManager::SetPlayingMaxCombo(int comboNum) {
    SetSaved(&GameData::playingMaxCombo, comboNum);
}
void GameManager::SetPlayingEnemyHp(int enemyHp) {
    SetSaved(&GameData::playingEnemyHp, enemyHp);
}

void GameManager::SetPlayingSp(float sp) {
    SetSaved(&GameData::playingSp, sp);
}

void GameManager::SetPlayingIsBatSelect(int isBatSelect) {
    SetSaved(&GameData::playingIsBatSelect, isBatSelect);
}
void GameManager::SetPlayingNormalBatHp(int batHp) {
    SetSaved(&GameData::playingNormalBatHp, batHp);
}
// The parameter says muted but the saved number says audible, so true is stored as 0.
void GameManager::SetGameDataBgm(bool isMute) {
    SetSaved(&GameData::bgm, isMute ? 0 : 1);
}
void GameManager::SetGameDataSe(bool isMute) {
    SetSaved(&GameData::se, isMute ? 0 : 1);
}
void GameManager::SetGameDataLanguage(int languageNum) {
    SetSaved(&GameData::language, languageNum);
    // Switches the displayed language at once; saving alone would show only after the next load.
    sb::SetLanguage(languageNum);
}
void GameManager::SetGameDataIsReview() {
    SetSaved(&GameData::isReview, 1);
}
void GameManager::SetGameDataRankRecordId1(const std::string& id) {
    SetSaved(&GameData::rankRecordId1, id);
}
void GameManager::SetGameDataRankRecordId2(const std::string& id) {
    SetSaved(&GameData::rankRecordId2, id);
}
void GameManager::SetGameDataRankRecordId3(const std::string& id) {
    SetSaved(&GameData::rankRecordId3, id);
}
void GameManager::SetGameDataRankRecordId4(const std::string& id) {
    SetSaved(&GameData::rankRecordId4, id);
}
void GameManager::SetGameDataNickName(const std::string& nName) {
    SetSaved(&GameData::nickName, nName);
}
void GameManager::SetGameDataIsGymNew() {
    SetSaved(&GameData::isGymNew, 1);
}

// A gain stops at kCapped and a loss stops at 0. The sum is capped while still in 64 bits, before
// it is narrowed to int.
void GameManager::SetGameDataSweatNum(int value, bool isGet) {
    const std::int64_t s = gameData->sweat;
    SetSaved(&GameData::sweat, isGet ? static_cast<int>(std::min<std::int64_t>(s + value, kCapped))
                                     : std::max(Saturate(s - value), 0));
}

void GameManager::SetGameDataSweatDirect(int value) {
    SetSaved(&GameData::sweat, value);
}
void GameManager::SetGameDataGymLvHp(int lv) {
    SetSaved(&GameData::gymLvHp, lv);
}
void GameManager::SetGameDataGymLvAtk(int lv) {
    SetSaved(&GameData::gymLvAtk, lv);
}
void GameManager::SetGameDataGymLvTime(int lv) {
    SetSaved(&GameData::gymLvTime, lv);
}
void GameManager::SetGameDataGymLvGym(int lv) {
    SetSaved(&GameData::gymLvGym, lv);
}
void GameManager::SetGameDataSweatRestTime(int value) {
    SetSaved(&GameData::sweatRestTime, value);
}
void GameManager::SetGameDataSweatBonusRestTime(int value) {
    SetSaved(&GameData::sweatBonusRestTime, value);
}
void GameManager::SetGameDataLastTimeSweatGet(const std::string& value) {
    SetSaved(&GameData::lastTimeSweatGet, value);
}
void GameManager::SetGameDataLastTimeSweatBonus(const std::string& value) {
    SetSaved(&GameData::lastTimeSweatBonus, value);
}
void GameManager::SetGameDataIsParallel(int isParallel) {
    SetSaved(&GameData::isParallel, isParallel);
}
void GameManager::SetGameDataParallelLastBatR(int batId) {
    SetSaved(&GameData::parallelLastBatR, batId);
}
void GameManager::SetGameDataParallelLastBatL(int batId) {
    SetSaved(&GameData::parallelLastBatL, batId);
}

void GameManager::SetGameDataDayGotDailyReward() {
    // The clock is read once for both dates. With two readings around midnight, the claim could be
    // dated one day and the next reward fall a whole day too late.
    const double now = sb::Clock::Now();
    SetSaved(&GameData::dayGotDailyReward, Saturate(std::int64_t{gameData->dayGotDailyReward} + 1));
    SetSaved(&GameData::dateGotDailyReward, sb::Clock::FormatIso(now));
    SetSaved(&GameData::dateNextDailyReward,
             sb::Clock::FormatIso(sb::Clock::NextLocalMidnight(now)));
}

int GameManager::GetSweatBonus() const {
    // Multiplies before dividing: a level below 10 divided by 10 first would already be 0 in whole
    // numbers.
    return gameData->gymLvGym * SweatBonusTime / 10;
}

bool GameManager::GetIsOpenGym() const {
    // The gym opens as soon as the fourth stage is no longer locked, even if it is not cleared
    // yet. A list too short to hold that stage counts as locked.
    return gameData->stageList.size() > 3 && gameData->stageList[3] != 9;
}

}  // namespace game
