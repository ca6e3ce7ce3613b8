/*
 * Maps a bat's saved level and two power-up entries onto thirteen choices, and back. SetUnit
 * derives the current choice from three lists of the record. A click runs OnSet, which rewrites
 * the level and both power-ups and then calls SetUnit, so the row shows what the record holds
 * rather than what was clicked.
 */
#include "devmenu/cm_menu_unit_bat.h"

#include <string>

#include "devmenu/dev_menu_record.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"

namespace game {
namespace {

constexpr int kP1 = 11, kP2 = 12;  // choices past the eleven levels
constexpr int kDone = 2;

// An entry the list lacks reads as 0, so a short list draws as level 0 or as no power-up.
int At(const std::vector<int>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : 0;
}

// Locks one bat's power-up and saves the list.
void Lock(GameManager& gm, std::vector<int> GameData::*field, int index) {
    auto& list = (*gm.gameData).*field;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    list[index] = 0;
    gm.WriteSaved(field);
}

}  // namespace

void CMMenuUnitBat::Configure(const sb::Settings&) {
    for (int i = 0; i < kChoices; ++i) {
        const std::string name = i == kP1   ? "ButtonP1"
                                 : i == kP2 ? "ButtonP2"
                                            : "Button" + std::to_string(i);
        row_[i].button = sb::Bind<sb::Button>(this, name);
        row_[i].marker = sb::Bind<sb::GameObject>(this, name + "On");
        // OnSet counts from 1 while the row counts from 0, so the button for level 3 calls
        // OnSet(4).
        row_[i].pick = [this, i] { OnSet(i + 1); };
    }
}

void CMMenuUnitBat::SetUnit(int bNum) {
    batNum = bNum;
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm || !gm->gameData) return;
    const GameData& d = *gm->gameData;
    const int i = bNum - 1;
    // The second power-up decides first: it is drawn as done even without the first.
    const int current = At(d.batEvolutionList2, i) == kDone  ? kP2
                        : At(d.batEvolutionList, i) == kDone ? kP1
                                                             : At(d.batList, i);
    ChoiceRow::Draw(this, row_, current);
}

void CMMenuUnitBat::OnSet(int num) {
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm || !gm->gameData || num < 1 || num > kChoices) return;
    const int i = batNum - 1;
    // Both power-up choices rest on level 10: num 12 and 13 store 10, while num 4 stores 3.
    gm->SetGameDataBatList(batNum, num >= kP1 + 1 ? 10 : num - 1);
    // Choice 13 grants both power-ups, 12 grants the first and locks the second, and 11 or less
    // locks both. Without the locks, an old kDone entry would outrank the new level in SetUnit.
    if (num >= kP1 + 1)
        gm->SetGameDataBatEvolutionList(batNum);
    else
        Lock(*gm, &GameData::batEvolutionList, i);
    if (num == kP2 + 1)
        gm->SetGameDataBatEvolutionList2(batNum);
    else
        Lock(*gm, &GameData::batEvolutionList2, i);
    SetUnit(batNum);
}

}  // namespace game
