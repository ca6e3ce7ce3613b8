/*
 * Builds the table that ties the name of a saved value to the field that mirrors it, with its
 * storage form, default, allowed range and repair. Small builder functions fill in the parts that
 * entries of one kind share, and the table is built from them once, before main runs. No value is
 * read or written here: the entries only describe how that is to be done. Other code walks the
 * whole table through SavedKeys() or looks up one entry by its member pointer through
 * SavedKeyOf().
 */
#include "state/saved_key.h"

#include "platform/system/system_info.h"
#include "state/game_manager.h"

namespace game {

namespace {

using D = GameData;
using R = Repair;
using S = Stored;
using GM = GameManager;

// One number a stage: how many star digits it keeps in a difficulty group. The length of the list
// also sets how many stages are read, so this one gives eleven stages, ten of 4 digits and a last
// one of 2.
const std::vector<int> kStarDigitsNormal = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2};
const std::vector<int> kStarDigitsRevenge = {2, 2, 2};
const std::vector<int> kStarDigitsParallel = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// Top of the gym levels. At level 100 the stamina period is 599 - 3 * 100 = 299 s, so a level
// within the range keeps it well above zero.
constexpr int kMaxLevel = 100;
// Bats are numbered from 1, so this is both their count and the highest number a "last bat" key
// may hold.
constexpr int kBats = 13;

// Both ends of [lo, hi] are allowed values. The member pointer's class picks the variant
// alternative, which is how an entry tells a GameData number from a GameManager one.
SavedKey Number(const char* key, int D::*field, int def, int lo, int hi, Repair repair) {
    return {.key = key,
            .field = field,
            .stored = S::kInt,
            .repair = repair,
            .def = def,
            .lo = lo,
            .hi = hi};
}
// A stored 2 is not pulled to the nearest end, 1, but reads as `def`.
SavedKey Flag(const char* key, int D::*field, int def) {
    return Number(key, field, def, 0, 1, R::kDefault);
}
// A count of something: never below 0.
SavedKey Count(const char* key, int D::*field) {
    // With INT_MAX as the upper end only negative numbers are repaired: -3 reads as 0.
    return Number(key, field, 0, 0, INT_MAX, R::kNearest);
}
// A text has no range to check; the date keys are the ones that pass a repair.
SavedKey Text(const char* key, std::string D::*field, Repair repair = R::kNone) {
    return {.key = key, .field = field, .stored = S::kText, .repair = repair};
}
// Two defaults meet here: `text` is the default of the whole list, `entry` what a single entry out
// of range reads as. With lo 1, hi 4 and entry 1, a stored "2,7,3" has its 7 read as 1. The
// initializers must keep the order of SavedKey's members, or this does not compile.
SavedKey List(const char* key, std::vector<int> D::*field, const char* text,
              Stored stored = S::kList, Repair repair = R::kNone, int lo = INT_MIN,
              int hi = INT_MAX, int entry = 0) {
    return {.key = key,
            .field = field,
            .stored = stored,
            .repair = repair,
            .def = entry,
            .text = text,
            .lo = lo,
            .hi = hi};
}
// The entry keeps the address of `digits`, not a copy, so pass a list that lives as long as the
// table, never a temporary.
SavedKey Stars(const char* key, StarTree D::*field, const std::vector<int>& digits) {
    return {.key = key, .field = field, .stored = S::kStars, .digits = &digits};
}
// Missions: 0 locked, 1 reward available, 2 taken; one a row of the table.
SavedKey Missions(const char* key, std::vector<int> D::*field, int (*rows)(const GM&)) {
    // The length is a function because the mission tables belong to GameManager and their row
    // count is asked for only when the key is used. `def` stays 0, so a digit above 2 reads as
    // locked.
    return {.key = key,
            .field = field,
            .stored = S::kDigits,
            .repair = R::kEntries,
            .lo = 0,
            .hi = 2,
            .length = rows};
}

// A flag GameManager keeps.
SavedKey ManagerFlag(const char* key, int GM::*field) {
    // `def` is left at 0, so a damaged flag reads as not set.
    return {.key = key, .field = field, .stored = S::kInt, .repair = R::kDefault, .lo = 0, .hi = 1};
}
// A tutorial step: after the first match a damaged step counts as every tutorial seen.
SavedKey Step(const char* key, int GM::*field, int def, int hi, int GM::*firstPlayed) {
    // For numShowTutorial (default 0, hi 3) a stored 9 reads as 3 once firstPlay is 1, and as 0
    // before that. The parallel world's step has its own gate, firstPlayParallel.
    return {.key = key,
            .field = field,
            .stored = S::kInt,
            .repair = R::kStepsSeen,
            .def = def,
            .lo = 0,
            .hi = hi,
            .gate = firstPlayed};
}

// Stored in the table as a function pointer, so the device is asked when Default() is called and
// not while the table is being built.
int DeviceLanguage() {
    return sb::SystemInfo::LanguageNumber(sb::SystemInfo::Language());
}

// Keep the order: GameData's entries stand in the order they are loaded, and GameManager's follow
// them. A key is the name in the store, so renaming one loses touch with values already saved
// under the old name. The default and the repair can differ: gymLvGym defaults to 1, yet a stored
// -4 reads as 0, the nearest end. The bat lists default to ten entries and rely on their repair to
// reach thirteen. Entries written out in full need a storage form or a default that no builder
// offers.
const std::vector<SavedKey> kKeys = {
    Number("coin", &D::coin, 0, 0, INT_MAX, R::kZeroSaved),
    Number("stamina", &D::stamina, 10, 0, INT_MAX, R::kZeroSaved),
    Number("staminaMax", &D::staminaMax, 10, 1, GM::kCapped, R::kNearest),
    List("stageList", &D::stageList, "0,9,9,9,9,9,9,9,9,9,9,9", S::kList, R::kStageMap),
    List("stageRevenge3List", &D::stageRevenge3List, "9,9,9", S::kFixedList, R::kRevengeStages),
    Flag("isRevenge3", &D::isRevenge3, 0),
    List("batList", &D::batList, "1,0,0,0,0,0,0,0,0,0", S::kList, R::kBatLevels, 0, 10),
    List("batEvolutionList", &D::batEvolutionList, "0,0,0,0,0,0,0,0,0,0", S::kList, R::kPowerUps, 0,
         2),
    Stars("starList", &D::starList, kStarDigitsNormal),
    Stars("starRevenge3List", &D::starRevenge3List, kStarDigitsRevenge),
    Missions("missionList", &D::missionList,
             [](const GM& gm) { return static_cast<int>(gm.MissionMasterDatas.size()); }),
    List("highScoreList", &D::highScoreList, "0,0,0,0", S::kList, R::kScores, 0, GM::kCapped),
    // 12: the gate to the parallel world.
    Number("lastStage", &D::lastStage, 1, 1, 12, R::kDefault),
    Number("lastStageRevenge3", &D::lastStageRevenge3, 1, 1, 3, R::kDefault),
    List("lastDifficultyList", &D::lastDifficultyList, "1,1,1,1,1,1,1,1,1,1,1", S::kFixedList,
         R::kEntries, 1, 4, 1),
    List("lastDifficultyRevenge3List", &D::lastDifficultyRevenge3List, "1,1,1", S::kFixedList,
         R::kEntries, 1, 4, 1),
    Number("lastPos", &D::lastPos, 0, 0, 1, R::kDefault),
    Number("lastBat", &D::lastBat, 1, 1, kBats, R::kDefault),
    // The home shows one minutes digit: a countdown beyond the period cannot be shown.
    Number("staminaRestTime", &D::staminaRestTime, GM::StaminaRecoveryTime, 0,
           GM::StaminaRecoveryTime, R::kDefault),
    Text("lastTime", &D::lastTime, R::kDateNow),
    Flag("bgm", &D::bgm, 1),
    Flag("se", &D::se, 1),
    {.key = "language",
     .field = &D::language,
     .stored = S::kInt,
     .repair = R::kDefault,
     .lo = 0,
     .hi = 4,
     .defaultOf = DeviceLanguage},
    Number("lastPlayMode", &D::lastPlayMode, 0, 0, 0, R::kNotRead),
    Count("playingBallCount", &D::playingBallCount),
    {.key = "playingJudgeList", .field = &D::playingJudgeList, .stored = S::kTexts, .text = "p,s"},
    Count("playingComboNum", &D::playingComboNum),
    Count("playingMaxCombo", &D::playingMaxCombo),
    Count("playingEnemyHp", &D::playingEnemyHp),
    {.key = "playingSp",
     .field = &D::playingSp,
     .stored = S::kFloat,
     .repair = R::kDefault,
     .lo = 0},
    Flag("playingIsBatSelect", &D::playingIsBatSelect, 0),
    Count("playingNormalBatHp", &D::playingNormalBatHp),
    List("playingNormalAfterMissionStarList", &D::playingNormalAfterMissionStarList, "0,1,0,0",
         S::kList, R::kEntries, 0, 1, 0),
    List("playingChallengeBatHpList", &D::playingChallengeBatHpList, "0,0,0,0,0,0,0,0,0,0"),
    Count("playingChallengeStageNum", &D::playingChallengeStageNum),
    Flag("playingChallengeIsContinue", &D::playingChallengeIsContinue, 0),
    Count("playingChallengeAllDamageNum", &D::playingChallengeAllDamageNum),
    List("playingChallengeAfterMissionStarList", &D::playingChallengeAfterMissionStarList, "0,0",
         S::kList, R::kEntries, 0, 1, 0),
    Count("playingChallengeAllBatDamageNum", &D::playingChallengeAllBatDamageNum),
    Flag("isReview", &D::isReview, 0),
    Text("rankRecordId1", &D::rankRecordId1),
    Text("rankRecordId2", &D::rankRecordId2),
    Text("rankRecordId3", &D::rankRecordId3),
    Text("rankRecordId4", &D::rankRecordId4),
    Text("nickName", &D::nickName),
    Flag("isGymNew", &D::isGymNew, 0),
    Number("sweat", &D::sweat, 10, 0, INT_MAX, R::kZeroSaved),
    Number("gymLvHp", &D::gymLvHp, 0, 0, kMaxLevel, R::kNearest),
    Number("gymLvAtk", &D::gymLvAtk, 0, 0, kMaxLevel, R::kNearest),
    Number("gymLvTime", &D::gymLvTime, 0, 0, kMaxLevel, R::kNearest),
    Number("gymLvGym", &D::gymLvGym, 1, 0, kMaxLevel, R::kNearest),
    Number("sweatRestTime", &D::sweatRestTime, GM::SweatGetTime, 0, GM::SweatGetTime, R::kNearest),
    Number("sweatBonusRestTime", &D::sweatBonusRestTime, GM::SweatBonusTime, 0, GM::SweatBonusTime,
           R::kNearest),
    Text("lastTimeSweatGet", &D::lastTimeSweatGet, R::kDateNow),
    Text("lastTimeSweatBonus", &D::lastTimeSweatBonus, R::kDateNow),
    Flag("isParallel", &D::isParallel, 0),
    List("parallelStageList", &D::parallelStageList, "0,9,9,9,9,9,9,9,9,9", S::kFixedList,
         R::kStageStates),
    Stars("parallelStarList", &D::parallelStarList, kStarDigitsParallel),
    Missions("parallelMissionList", &D::parallelMissionList,
             [](const GM& gm) { return static_cast<int>(gm.MissionMasterDatasParallel.size()); }),
    List("parallelHighScoreList", &D::parallelHighScoreList, "0,0,0,0", S::kList, R::kScores, 0,
         GM::kCapped),
    Number("parallelLastStage", &D::parallelLastStage, 1, 0, 10, R::kDefault),
    List("parallelLastDifficultyList", &D::parallelLastDifficultyList, "1,1,1,1,1,1,1,1,1,1,1",
         S::kFixedList, R::kEntries, 1, 4, 1),
    Number("parallelLastBatR", &D::parallelLastBatR, 1, 1, kBats, R::kDefault),
    Number("parallelLastBatL", &D::parallelLastBatL, 1, 1, kBats, R::kDefault),
    List("batEvolutionList2", &D::batEvolutionList2, "0,0,0,0,0,0,0,0,0,0", S::kList, R::kPowerUps,
         0, 2),
    Count("dayGotDailyReward", &D::dayGotDailyReward),
    Text("dateGotDailyReward", &D::dateGotDailyReward, R::kDatePast),
    Text("dateNextDailyReward", &D::dateNextDailyReward, R::kDateNow),

    ManagerFlag("firstPlay", &GM::firstPlay),
    Step("numShowTutorial", &GM::numShowTutorial, 0, 3, &GM::firstPlay),
    ManagerFlag("allClear", &GM::allClear),
    Step("numShowTutorialMap", &GM::numShowTutorialMap, 1, 2, &GM::firstPlay),
    ManagerFlag("firstPlayParallel", &GM::firstPlayParallel),
    Step("numShowTutorialParallel", &GM::numShowTutorialParallel, 0, 3, &GM::firstPlayParallel),
};

}  // namespace

// A view of the table, not a copy. Do not call it while another file's static objects are being
// built, as the table may not exist yet.
std::span<const SavedKey> SavedKeys() {
    return kKeys;
}

const SavedKey* SavedKeyOf(SavedField field) {
    // Taken by reference because the address is returned. Variants are equal only when they hold
    // the same alternative, so a GameManager member cannot match a GameData one.
    for (const SavedKey& k : kKeys)
        if (k.field == field) return &k;
    // Callers must test for null before they use the entry.
    return nullptr;
}

}  // namespace game
