/*
 * Picks the kind of match from the saved state and answers what that kind plays: stage,
 * difficulty, bat, ball limits and combo star. Choose builds one mode object; its Start and
 * ShowScore hand over to GameController, which does the real work. Answers that depend on saved
 * state are read from GameManager's data on each call and not kept here, so they follow later
 * changes to it. Difficulty lists are read through At, so a stage without an entry falls back to a
 * default.
 */
#include "match/match_mode.h"

#include "match/game_controller.h"
#include "match/game_rules.h"
#include "state/game_manager.h"

namespace game {

namespace {
// Index into a list that comes from saved state; out of range gives `def`.
int At(const std::vector<int>& list, int index, int def) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : def;
}
}  // namespace

std::unique_ptr<MatchMode> MatchMode::Choose(GameController& g, const GameData& d, bool firstPlay,
                                             bool firstPlayParallel) {
    // The order of the tests is the priority: parallel beats revenge, and revenge beats the first
    // match, which is why RevengeRun is told about firstPlay. With no flag set, lastStage 11 gives
    // a ChallengeRun and 10 a NormalMatch.
    if (d.isParallel == 1) {
        if (firstPlayParallel) return std::make_unique<FirstParallelMatch>(g);
        return std::make_unique<ParallelMatch>(g);
    }
    if (d.isRevenge3 == 1) return std::make_unique<RevengeRun>(g, firstPlay);
    if (firstPlay) return std::make_unique<FirstMatch>(g);
    if (d.lastStage >= 11) return std::make_unique<ChallengeRun>(g);
    return std::make_unique<NormalMatch>(g);
}

const GameData& MatchMode::Data() const {
    return *GameManager::Instance()->gameData;
}

int MatchMode::Bat() const {
    return Data().lastBat;
}

// ----- normal

void NormalMatch::Start() {
    g_.StartSingle();
    g_.StartNormal(false);
}

int NormalMatch::Stage() const {
    return Data().lastStage;
}

int NormalMatch::Difficulty() const {
    // Stages count from 1 and the list from 0: stage 3 reads entry 2. Stage() is virtual, so
    // FirstMatch reads entry 0 here.
    return At(Data().lastDifficultyList, Stage() - 1, 1);
}

int NormalMatch::BallLimit() const {
    return rules::LIMIT_BALL_COUNT_NORMAL;
}

int NormalMatch::BallsPlus() const {
    return rules::LIMIT_BALL_PLUS_NORMAL;
}

void NormalMatch::ComboStar(int combo, std::vector<int>& stars) const {
    // Needs at least three entries in stars. A lower combo leaves a star already earned in place.
    if (combo >= 3) stars[2] = 1;
}

void NormalMatch::ShowScore(bool isWin) {
    g_.ShowScoreNormal(isWin);
}

void FirstMatch::Start() {
    g_.StartSingle();
    g_.StartNormal(true);
}

// ----- runs

void ChallengeRun::Start() {
    g_.StartSingle();
    g_.StartRun();
}

int ChallengeRun::Stage() const {
    return Data().lastStage;
}

int ChallengeRun::Difficulty() const {
    return At(Data().lastDifficultyList, Stage() - 1, 1);
}

void ChallengeRun::ComboStar(int combo, std::vector<int>& stars) const {
    if (combo >= rules::RunComboStar(IsRevenge3())) stars[1] = 1;
}

void ChallengeRun::ShowScore(bool isWin) {
    g_.ShowScoreRun(isWin);
}

int RevengeRun::Stage() const {
    return isFirstPlay_ ? 1 : Data().lastStageRevenge3;
}

int RevengeRun::Difficulty() const {
    return At(Data().lastDifficultyRevenge3List, Stage() - 1, 1);
}

int RevengeRun::Bat() const {
    return isFirstPlay_ ? 1 : Data().lastBat;
}

// ----- parallel

void ParallelMatch::Start() {
    g_.StartParallel(false);
}

int ParallelMatch::Stage() const {
    const int s = Data().parallelLastStage;
    return s >= 1 && s <= 10 ? s : 1;
}

int ParallelMatch::Difficulty() const {
    const int v = At(Data().parallelLastDifficultyList, Stage() - 1, 1);
    // At guards only the index; a stored value such as 0 or 7 still has to be turned into 1 here.
    return v >= 1 && v <= 4 ? v : 1;
}

int ParallelMatch::BallLimit() const {
    return rules::LIMIT_BALL_COUNT_PARALLEL;
}

int ParallelMatch::BallsPlus() const {
    return rules::LIMIT_BALL_PLUS_PARALLEL;
}

void ParallelMatch::ComboStar(int combo, std::vector<int>& stars) const {
    if (combo >= 10) stars[1] = 1;
}

void ParallelMatch::ShowScore(bool isWin) {
    g_.ShowScoreParallel(isWin);
}

void FirstParallelMatch::Start() {
    g_.StartParallel(true);
}

}  // namespace game
