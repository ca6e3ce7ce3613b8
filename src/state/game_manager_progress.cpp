/*
 * Applies the rules of progress to the saved state: clearing and opening stages, earning stars,
 * unlocking missions, powering up bats and keeping the hit points of a challenge run. A typical
 * method checks its index, changes a list inside gameData in place and then stores that field with
 * WriteSaved, while plain values go through SetSaved. Several methods act on the stage and
 * difficulty chosen last, so those must be set before a clear, an opening or a high score.
 * Everything here needs gameData to exist, which means after SaveDataLoad.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/core/log.h"
#include "state/bat_data.h"
#include "state/game_manager.h"
#include "state/save_codec.h"

namespace game {

namespace {

// Stage lists mix states and results in one number: 9 is locked, 0 is open but not cleared, and
// anything between is the highest difficulty cleared. Code that looks for a cleared stage must
// therefore rule out 9 as well as 0.
constexpr int kLocked = 9;
constexpr int kOpen = 0;

// Numbers from saved state or callers index the lists; a number outside gives no change.
template <class L>
bool InRange(const L& list, int i, const char* what) {
    // The index counts from 0, so callers with numbers from 1 subtract first. For a list of 11,
    // index 11 is refused and logged as outside 0..10.
    if (i >= 0 && i < static_cast<int>(list.size())) return true;
    sb::log::Error(sb::Str("[GameManager] ", what, ": index ", i, " outside 0..",
                           static_cast<int>(list.size()) - 1));
    return false;
}

// Finds one star by numbers that count from 1: stage 2, difficulty 3, mission 1 is tree[1][2][0].
// Each level is checked before the next is indexed, because inner lists may differ in length. The
// pointer aims into the tree and holds only while its lists are not resized; null means a number
// was outside.
int* StarCell(StarTree& tree, int stage, int difficulty, int mission, const char* what) {
    if (!InRange(tree, stage - 1, what)) return nullptr;
    auto& s = tree[stage - 1];
    if (!InRange(s, difficulty - 1, what)) return nullptr;
    auto& g = s[difficulty - 1];
    if (!InRange(g, mission - 1, what)) return nullptr;
    return &g[mission - 1];
}

// Raises the stage's result to the difficulty last chosen for it and never lowers it. A stage at 2
// cleared on 3 becomes 3, and a replay on 1 leaves it at 3. A locked stage stays locked, since 9
// is above the difficulties 1 to 4.
void ClearStage(std::vector<int>& stages, const std::vector<int>& difficulties, int stage,
                const char* what) {
    const int i = stage - 1;
    if (InRange(stages, i, what) && InRange(difficulties, i, what) && stages[i] < difficulties[i])
        stages[i] = difficulties[i];
}

// Mission states run from 0 (closed) over 1 (reward ready) to 2 (reward taken). Only 0 moves here,
// so a taken reward is not offered again. With 20 stars, a row asking for 20 opens and one asking
// for 21 stays closed. The loop ends at the shorter list, so an unloaded table opens nothing.
void UnlockMissions(std::vector<int>& states, const std::vector<MissionMasterData>& rows,
                    int stars) {
    for (size_t r = 0; r < states.size() && r < rows.size(); ++r)
        if (states[r] == 0 && stars >= rows[r].starNum) states[r] = 1;
}

// Makes a power-up available for one group of bats, chosen by value 1 to 3; other values do
// nothing. Value 2 turns entries 5, 6, 7 and 12 from 0 to 1. Entries already at 1 or 2 are kept,
// so a power-up that was done is not undone, and bats beyond the list are skipped.
void EnableGroup(std::vector<int>& list, int value) {
    static const std::vector<std::vector<int>> kGroups = {{1, 2, 3, 4, 5}, {6, 7, 8, 13}, {9, 10}};
    if (value < 1 || value > static_cast<int>(kGroups.size())) return;
    for (int bat : kGroups[value - 1])
        if (bat - 1 < static_cast<int>(list.size()) && list[bat - 1] == 0) list[bat - 1] = 1;
}

// Half a percent of the hit points per gym level, rounded down: 300 HP at level 7 gives 10.5, so
// 10.
int GymBonus(int hp, int gymLv) {
    return static_cast<int>(
        std::floor(static_cast<float>(hp) * 0.5f * static_cast<float>(gymLv) * 0.01f));
}

// Rounded up, so any bat with hit points gains at least 1: 45 HP gives 4.5, so 5.
int TenPercentUp(int hp) {
    return static_cast<int>(std::ceil(static_cast<float>(hp) * 0.1f));
}

}  // namespace

// ----- last choices

void GameManager::SetGameDataLastStage(int lastStageNum) {
    SetSaved(&GameData::lastStage, lastStageNum);
}

// The difficulty is remembered per stage, in the slot of lastStage. SetGameDataLastStage has to
// run first, or the choice lands on the stage selected before.
void GameManager::SetGameDataLastDifficulty(int difficultyNum) {
    auto& list = gameData->lastDifficultyList;
    if (!InRange(list, gameData->lastStage - 1, "SetGameDataLastDifficulty")) return;
    list[gameData->lastStage - 1] = difficultyNum;
    WriteSaved(&GameData::lastDifficultyList);
}

void GameManager::SetGameDataLastStageRevenge3(int lastStageRevenge3Num) {
    SetSaved(&GameData::lastStageRevenge3, lastStageRevenge3Num);
}

void GameManager::SetGameDataLastDifficultyRevenge3(int difficultyRevenge3Num) {
    auto& list = gameData->lastDifficultyRevenge3List;
    if (!InRange(list, gameData->lastStageRevenge3 - 1, "SetGameDataLastDifficultyRevenge3"))
        return;
    list[gameData->lastStageRevenge3 - 1] = difficultyRevenge3Num;
    WriteSaved(&GameData::lastDifficultyRevenge3List);
}

void GameManager::SetGameDataIsRevenge3(int isRevenge3) {
    SetSaved(&GameData::isRevenge3, isRevenge3);
}

void GameManager::SetGameDataLastStageParallel(int lastStageNum) {
    SetSaved(&GameData::parallelLastStage, lastStageNum);
}

void GameManager::SetGameDataLastDifficultyParallel(int difficultyNum) {
    auto& list = gameData->parallelLastDifficultyList;
    if (!InRange(list, gameData->parallelLastStage - 1, "SetGameDataLastDifficultyParallel"))
        return;
    list[gameData->parallelLastStage - 1] = difficultyNum;
    WriteSaved(&GameData::parallelLastDifficultyList);
}

// ----- stages

void GameManager::SetGameDataStageClear() {
    SetGameDataStageClear(gameData->lastStage);
}

// The difficulty comes from the slot of stageNum itself, not from that of the selected stage.
void GameManager::SetGameDataStageClear(int stageNum) {
    ClearStage(gameData->stageList, gameData->lastDifficultyList, stageNum,
               "SetGameDataStageClear");
    WriteSaved(&GameData::stageList);
}

void GameManager::SetGameDataStageOpen() {
    auto& list = gameData->stageList;
    // Stage numbers count from 1 and the list from 0, so lastStage used as an index already points
    // at the next stage: after stage 4, list[4] is stage 5.
    const int j = gameData->lastStage;
    if (InRange(list, j, "SetGameDataStageOpen") && list[j] == kLocked) {
        list[j] = kOpen;
        // Clearing stage 10 also opens the way to the parallel world.
        if (gameData->lastStage == 10 && list.size() > 11 && list[11] == kLocked) list[11] = kOpen;
    }
    WriteSaved(&GameData::stageList);
}

// Each revenge stage hangs on every third normal stage: entries 1, 2 and 3 look at indexes 2, 5
// and 8, which are stages 3, 6 and 9. It reads the results in stageList, so the clear must be
// recorded before this call. Entries no longer locked are left alone, which keeps their own
// results.
void GameManager::SetGameDataStageRevenge3Open() {
    auto& rev = gameData->stageRevenge3List;
    const auto& stages = gameData->stageList;
    for (int g = 1; g <= 3 && g <= static_cast<int>(rev.size()); ++g) {
        const int s = 3 * g - 1;
        // The bound on s keeps a short stage list from being read past its end. A locked stage
        // also passes the test above 0, hence the separate comparison with kLocked.
        if (rev[g - 1] == kLocked && s < static_cast<int>(stages.size()) && stages[s] > 0 &&
            stages[s] != kLocked)
            rev[g - 1] = kOpen;
    }
    WriteSaved(&GameData::stageRevenge3List);
}

void GameManager::SetGameDataStageRevenge3Clear() {
    ClearStage(gameData->stageRevenge3List, gameData->lastDifficultyRevenge3List,
               gameData->lastStageRevenge3, "SetGameDataStageRevenge3Clear");
    WriteSaved(&GameData::stageRevenge3List);
}

void GameManager::SetGameDataStageOpenParallel() {
    auto& list = gameData->parallelStageList;
    const int j = gameData->parallelLastStage;
    if (InRange(list, j, "SetGameDataStageOpenParallel") && list[j] == kLocked) list[j] = kOpen;
    WriteSaved(&GameData::parallelStageList);
}

void GameManager::SetGameDataStageClearParallel() {
    ClearStage(gameData->parallelStageList, gameData->parallelLastDifficultyList,
               gameData->parallelLastStage, "SetGameDataStageClearParallel");
    WriteSaved(&GameData::parallelStageList);
}

// ----- stars and missions

void GameManager::SetGameDataMissionStar(int stageNum, int difficulty, int missionNum) {
    int* cell =
        StarCell(gameData->starList, stageNum, difficulty, missionNum, "SetGameDataMissionStar");
    if (!cell) return;
    *cell = 1;
    // The total is recounted before missions are unlocked, because UnlockMissions compares against
    // starAllNum and would otherwise miss the star just set.
    MathStarAllNum();
    WriteSaved(&GameData::starList);
    SetGameDataMissionIncentiveForStar();
}

void GameManager::SetGameDataMissionStarRevenge3(int stageRevenge3Num, int difficulty,
                                                 int missionNum) {
    int* cell = StarCell(gameData->starRevenge3List, stageRevenge3Num, difficulty, missionNum,
                         "SetGameDataMissionStarRevenge3");
    if (!cell) return;
    *cell = 1;
    MathStarAllNum();
    WriteSaved(&GameData::starRevenge3List);
    SetGameDataMissionIncentiveForStar();
}

void GameManager::SetGameDataMissionStarParallel(int stageNum, int difficulty, int missionNum) {
    int* cell = StarCell(gameData->parallelStarList, stageNum, difficulty, missionNum,
                         "SetGameDataMissionStarParallel");
    if (!cell) return;
    *cell = 1;
    // The parallel world keeps its own total, so its stars count only toward its own missions.
    gameData->parallelStarAllNum = SaveCodec::CountOnes(gameData->parallelStarList);
    WriteSaved(&GameData::parallelStarList);
    SetGameDataMissionIncentiveForStarParallel();
}

// Recounts both star lists instead of adding one, so earning the same star twice does not raise
// the total.
void GameManager::MathStarAllNum() {
    gameData->starAllNum =
        SaveCodec::CountOnes(gameData->starList) + SaveCodec::CountOnes(gameData->starRevenge3List);
}

void GameManager::SetGameDataMissionIncentiveForStar() {
    // Uses the table as it stands and does not request it. Since the whole list is compared with
    // the total each time, missions missed while the table was empty open on a later call.
    UnlockMissions(gameData->missionList, MissionMasterDatas, gameData->starAllNum);
    WriteSaved(&GameData::missionList);
}

void GameManager::SetGameDataMissionIncentiveForStarParallel() {
    UnlockMissions(gameData->parallelMissionList, MissionMasterDatasParallel,
                   gameData->parallelStarAllNum);
    WriteSaved(&GameData::parallelMissionList);
}

void GameManager::SetGameDataMissionIncentiveGetDone(int missionNum) {
    auto& list = gameData->missionList;
    // Here missionNum is the list index itself, counting from 0, unlike the stage, difficulty and
    // bat numbers.
    if (!InRange(list, missionNum, "SetGameDataMissionIncentiveGetDone")) return;
    list[missionNum] = 2;
    WriteSaved(&GameData::missionList);
}

void GameManager::SetGameDataMissionIncentiveGetDoneParallel(int missionNum) {
    auto& list = gameData->parallelMissionList;
    if (!InRange(list, missionNum, "SetGameDataMissionIncentiveGetDoneParallel")) return;
    list[missionNum] = 2;
    WriteSaved(&GameData::parallelMissionList);
}

// ----- bats and power-ups

void GameManager::SetGameDataBatList(int batNum, int batLv) {
    auto& list = gameData->batList;
    if (!InRange(list, batNum - 1, "SetGameDataBatList")) return;
    list[batNum - 1] = batLv;
    WriteSaved(&GameData::batList);
}

void GameManager::SetGameDataBatEvolutionEnable(int value) {
    EnableGroup(gameData->batEvolutionList, value);
    WriteSaved(&GameData::batEvolutionList);
}

void GameManager::SetGameDataBatEvolutionEnable2(int value) {
    EnableGroup(gameData->batEvolutionList2, value);
    WriteSaved(&GameData::batEvolutionList2);
}

// Marks the power-up as done. RunBatHp looks for exactly this 2, so an entry at 1 does not yet
// change the bat's hit points.
void GameManager::SetGameDataBatEvolutionList(int batNum) {
    auto& list = gameData->batEvolutionList;
    if (!InRange(list, batNum - 1, "SetGameDataBatEvolutionList")) return;
    list[batNum - 1] = 2;
    WriteSaved(&GameData::batEvolutionList);
}

void GameManager::SetGameDataBatEvolutionList2(int batNum) {
    auto& list = gameData->batEvolutionList2;
    if (!InRange(list, batNum - 1, "SetGameDataBatEvolutionList2")) return;
    list[batNum - 1] = 2;
    WriteSaved(&GameData::batEvolutionList2);
}

// ----- challenge and revenge runs

int GameManager::RunBatHp(int batIndex, int* ownHp) {
    const GameData& d = *gameData;
    const int lv = d.batList[batIndex];
    auto done = [](const std::vector<int>& l, int i) {
        return i < static_cast<int>(l.size()) && l[i] == 2;
    };
    BatData bat;
    // A bat the table does not hold counts as not owned.
    if (lv == 0 ||
        !bat.SetBatData(GetBatMasterDatas(), batIndex + 1, lv, done(d.batEvolutionList, batIndex),
                        done(d.batEvolutionList2, batIndex))) {
        if (ownHp) *ownHp = 0;
        return 0;
    }
    if (ownHp) *ownHp = bat.HP;
    return bat.HP + GymBonus(bat.HP, d.gymLvHp);
}

// Starts a run with every bat at full hit points, one entry per bat so that indexes match batList.
// The optional extra is a tenth of the bat's own value, before the gym bonus: 300 HP at gym level
// 7 gives 310, plus 30 makes 340. Bats not owned stay at 0.
void GameManager::SetPlayingChallengeBatHpListDefault(bool isPlusHp) {
    std::vector<int> list;
    for (size_t i = 0; i < gameData->batList.size(); ++i) {
        int own = 0;
        int hp = RunBatHp(static_cast<int>(i), &own);
        if (hp > 0 && isPlusHp) hp += TenPercentUp(own);
        list.push_back(hp);
    }
    SetSaved(&GameData::playingChallengeBatHpList, list);
}

// Grants the ten percent in the middle of a run and returns the new maximum for each bat. A bat
// with base 200 standing at 80 goes to 100 with a maximum of 220, while a broken one stays at 0
// and is not revived. The list in gameData is replaced here without a WriteSaved.
std::vector<int> GameManager::SetPlayingChallengeBatHpListPlusHpOnTheWay() {
    const auto& now = gameData->playingChallengeBatHpList;
    std::vector<int> current, maximum;
    for (size_t i = 0; i < gameData->batList.size(); ++i) {
        const int base = RunBatHp(static_cast<int>(i), nullptr);
        // A run list shorter than the bat list counts the missing bats as broken.
        const int present = i < now.size() ? now[i] : 0;
        if (base == 0) {
            current.push_back(0);
            maximum.push_back(0);
            continue;
        }
        const int plus = TenPercentUp(base);
        maximum.push_back(base + plus);
        current.push_back(present >= 1 ? present + plus : present);
    }
    // Assigned only after the loop, because now refers to this same list and is read on each pass.
    gameData->playingChallengeBatHpList = current;
    return maximum;
}

void GameManager::SetPlayingChallengeBatHpList(int batNum, int batHp) {
    auto& list = gameData->playingChallengeBatHpList;
    if (!InRange(list, batNum - 1, "SetPlayingChallengeBatHpList")) return;
    list[batNum - 1] = batHp;
    WriteSaved(&GameData::playingChallengeBatHpList);
}

void GameManager::SetPlayingChallengeBatHpListDirect(const std::vector<int>& batHpList) {
    SetSaved(&GameData::playingChallengeBatHpList, batHpList);
}

void GameManager::SetPlayingChallengeStageNum(int stageNum) {
    SetSaved(&GameData::playingChallengeStageNum, stageNum);
}

void GameManager::SetPlayingChallengeIsContinue(int continueNum) {
    SetSaved(&GameData::playingChallengeIsContinue, continueNum);
}

void GameManager::SetPlayingChallengeAllDamageNum(int damage) {
    // Adds to the running total. The sum is made in 64 bits since an int could overflow, then held
    // at the int limits: 5 below INT_MAX plus 10 stays at INT_MAX.
    const std::int64_t sum = std::int64_t{gameData->playingChallengeAllDamageNum} + damage;
    gameData->playingChallengeAllDamageNum =
        static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    WriteSaved(&GameData::playingChallengeAllDamageNum);
}

void GameManager::SetPlayingChallengeAllDamageNumReset() {
    SetSaved(&GameData::playingChallengeAllDamageNum, 0);
}

// Replaces the stored number, unlike SetPlayingChallengeAllDamageNum, which adds; the caller
// passes the full total.
void GameManager::SetPlayingChallengeAllBatDamageNum(int damage) {
    SetSaved(&GameData::playingChallengeAllBatDamageNum, damage);
}

void GameManager::SetPlayingNormalAfterMissionStarList(
    const std::vector<int>& afterMissionStarList) {
    SetSaved(&GameData::playingNormalAfterMissionStarList, afterMissionStarList);
}

void GameManager::SetPlayingChallengeAfterMissionStarList(
    const std::vector<int>& afterMissionStarList) {
    SetSaved(&GameData::playingChallengeAfterMissionStarList, afterMissionStarList);
}

// High scores are kept per difficulty, not per stage. The slot is found in two steps: lastStage
// gives the difficulty remembered for it, and that difficulty picks the entry, so difficulty 3
// writes list[2]. Both numbers are checked, and a stage with no valid difficulty changes nothing.
// The value replaces the old one without a comparison.
void GameManager::SetGameDataHighScore(int value) {
    const auto& diffs = gameData->lastDifficultyList;
    if (!InRange(diffs, gameData->lastStage - 1, "SetGameDataHighScore")) return;
    auto& list = gameData->highScoreList;
    if (!InRange(list, diffs[gameData->lastStage - 1] - 1, "SetGameDataHighScore")) return;
    list[diffs[gameData->lastStage - 1] - 1] = value;
    WriteSaved(&GameData::highScoreList);
}

}  // namespace game
