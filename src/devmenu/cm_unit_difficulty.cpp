/*
 * Edits the mission stars of one stage and difficulty, and updates the star total and stage
 * progress that go with them. SetStar chooses the cell and draws it; later edits find the same
 * cell through ListStar. An edit changes the flags in the record, saves them with a fresh total
 * and redraws, and gaining the first mission's star also records a clear. The parallel setting
 * decides which world's lists all of this works on.
 */
#include "devmenu/cm_unit_difficulty.h"

#include <string>

#include "devmenu/dev_menu_record.h"
#include "platform/render/text_table.h"
#include "platform/scene/bind.h"
#include "platform/scene/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "state/save_codec.h"

namespace game {
namespace {

constexpr int kParallelStages = 10;

// Captions by row kind; the challenge stage and the parallel world share theirs.
const char* CaptionKey(bool hardRow, int difficulty) {
    static const char* normal[] = {"devmenu.easy", "devmenu.normal", "devmenu.hard", "devmenu.ex"};
    static const char* hard[] = {"devmenu.hard", "devmenu.ex", "devmenu.hard", "devmenu.unknown"};
    if (difficulty < 1 || difficulty > 4) return "";
    // Difficulty 2 reads "devmenu.normal" in an ordinary row and "devmenu.ex" in a hard one.
    return (hardRow ? hard : normal)[difficulty - 1];
}

void Show(sb::Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

}  // namespace

void CMUnitDifficulty::Configure(const sb::Settings& s) {
    parallel_ = s.Bool("parallel", false);
    titleText_ = sb::Bind<sb::Text>(this, "");
    for (int k = 1; k <= kMissions; ++k) {
        // Mission 3 binds "Star1_3" as its set button and "Star1_3_no" as its clear button.
        const std::string name = "Star1_" + std::to_string(k);
        listStarButton_[k - 1] = sb::Bind<sb::Button>(this, name);
        listStarNoButton_[k - 1] = sb::Bind<sb::Button>(this, name + "_no");
    }
}

// The tree is indexed by stage, difficulty and mission, all from 0, so stage 2 at difficulty 3 is
// tree[1][2]. The pointer leads into the live record: writing through it changes the game data at
// once but saves nothing until SaveStarLists runs.
std::vector<int>* CMUnitDifficulty::ListStar() const {
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm || !gm->gameData) return nullptr;
    auto& tree = parallel_ ? gm->gameData->parallelStarList : gm->gameData->starList;
    const int s = stageNum - 1, d = difficultyNum - 1;
    if (s < 0 || s >= static_cast<int>(tree.size())) return nullptr;
    if (d < 0 || d >= static_cast<int>(tree[s].size())) return nullptr;
    return &tree[s][d];
}

void CMUnitDifficulty::SetStar(int numStage, int numDifficulty) {
    // Both numbers are stored before ListStar is called, since it reads them to find the cell.
    stageNum = numStage;
    difficultyNum = numDifficulty;
    if (titleText_)
        titleText_->SetText(sb::TextTable::Get(
            CaptionKey(parallel_ || numStage == kChallengeStage, numDifficulty)));
    const std::vector<int>* flags = ListStar();
    for (int k = 1; k <= kMissions; ++k) {
        sb::Button* set = listStarButton_[k - 1];
        sb::Button* clear = listStarNoButton_[k - 1];
        // Listeners go before the existence test, so a button that is about to be hidden keeps
        // none from an earlier stage.
        if (set) set->onClick.Clear();
        if (clear) clear->onClick.Clear();
        // The challenge stage has two missions; a cell the record lacks shows nothing either.
        const bool exists = flags && k <= static_cast<int>(flags->size()) &&
                            !(!parallel_ && numStage == kChallengeStage && k > 2);
        if (!exists) {
            Show(set, false);
            Show(clear, false);
            continue;
        }
        const bool on = (*flags)[k - 1] != 0;
        // The visible button offers the opposite of the flag: a held star shows only its clear
        // button, a missing one only its set button.
        Show(set, !on);
        Show(clear, on);
        if (on && clear) clear->onClick.Add(this, [this, k] { OnStarNo(k); });
        if (!on && set) set->onClick.Add(this, [this, k] { OnStar(k); });
    }
}

// Uses the manager and its game data unchecked. Callers must first have got a non-null ListStar,
// which proves that both exist.
void CMUnitDifficulty::SaveStarLists() const {
    GameManager* gm = DevMenuRecord::Manager();
    GameData& d = *gm->gameData;
    // The total is recounted from the whole tree instead of being adjusted by one, so single and
    // bulk edits can share this step.
    const auto field = parallel_ ? &GameData::parallelStarList : &GameData::starList;
    (parallel_ ? d.parallelStarAllNum : d.starAllNum) = SaveCodec::CountOnes(d.*field);
    gm->WriteSaved(field);
}

void CMUnitDifficulty::SetGameDataMissionIncentiveForStar() const {
    GameManager* gm = DevMenuRecord::Manager();
    if (parallel_)
        gm->SetGameDataMissionIncentiveForStarParallel();
    else
        gm->SetGameDataMissionIncentiveForStar();
}

// Has the same precondition as SaveStarLists: the manager and game data must exist.
void CMUnitDifficulty::ClearStage() const {
    GameManager* gm = DevMenuRecord::Manager();
    GameData& d = *gm->gameData;
    const auto field = parallel_ ? &GameData::parallelStageList : &GameData::stageList;
    auto& stages = d.*field;
    const int i = stageNum - 1;
    // Progress is only ever raised here: a stored 1 becomes 2 when difficulty 2 is cleared, but a
    // stored 3 stays 3. Nothing is written when the value does not change.
    if (i >= 0 && i < static_cast<int>(stages.size()) && stages[i] < difficultyNum) {
        stages[i] = difficultyNum;
        gm->WriteSaved(field);
    }
    // The selection moves in memory only; the map keeps the one it saved.
    if (parallel_) {
        d.parallelLastStage = stageNum;
        // Stage 10 is the last of the parallel world and has no successor to open, so only stages
        // 1 to 9 make this call.
        if (stageNum < kParallelStages) gm->SetGameDataStageOpenParallel();
    } else {
        d.lastStage = stageNum;
        gm->SetGameDataStageOpen();
    }
}

// Changes one star, with missions counted from 1. A mission the cell does not hold is ignored
// before anything is saved.
void CMUnitDifficulty::SetGameDataMissionStar(int missionNum, int missionState) {
    std::vector<int>* flags = ListStar();
    if (!flags || missionNum < 1 || missionNum > static_cast<int>(flags->size())) return;
    (*flags)[missionNum - 1] = missionState;
    // The flag must already be in the record, because the total is counted from there.
    SaveStarLists();
    SetGameDataMissionIncentiveForStar();
    if (parallel_) SetStar(stageNum, difficultyNum);
    // Only gaining the first mission's star counts as a clear; other missions, and taking a star
    // away, leave stage progress alone.
    if (missionNum == 1 && missionState == 1) ClearStage();
    if (!parallel_) SetStar(stageNum, difficultyNum);
}

void CMUnitDifficulty::AllSetStar(int state) {
    std::vector<int>* flags = ListStar();
    if (!flags) return;
    // Fills the whole cell before a single save. A state of 1 includes the first mission, so
    // ClearStage follows without a look at the mission number.
    for (int& f : *flags) f = state;
    SaveStarLists();
    SetStar(stageNum, difficultyNum);
    if (state == 1) ClearStage();
}

}  // namespace game
