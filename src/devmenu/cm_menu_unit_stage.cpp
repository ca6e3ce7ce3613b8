/*
 * Fills one stage row and passes its two bulk buttons on to the difficulty units. SetStage has to
 * run before the bulk actions, since it wires the buttons and tells each unit which stage and
 * difficulty it edits.
 */
#include "devmenu/cm_menu_unit_stage.h"

#include <string>

#include "devmenu/cm_unit_difficulty.h"
#include "platform/render/text_table.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

void CMMenuUnitStage::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"StageTitleText", stageTitleText_},
                       {"UnitDifficulty1", listDif_[0]},
                       {"UnitDifficulty2", listDif_[1]},
                       {"UnitDifficulty3", listDif_[2]},
                       {"UnitDifficulty4", listDif_[3]},
                       {"StarALl", starAll_},
                       {"StarALl_no", starAllNo_}});
}

void CMMenuUnitStage::SetStage(int stageNum) {
    if (stageTitleText_)
        stageTitleText_->SetText(sb::TextTable::Get("devmenu.stage") + std::to_string(stageNum));
    // Slot d - 1 gets difficulty d, so listDif_[2] edits difficulty 3. The unit remembers the
    // pair, which is why OnAll and OnAllNo pass only a state.
    for (int d = 1; d <= 4; ++d)
        if (listDif_[d - 1]) listDif_[d - 1]->SetStar(stageNum, d);
    if (starAll_) {
        // Cleared first, so a second SetStage call still leaves one listener per button.
        starAll_->onClick.Clear();
        starAll_->onClick.Add(this, [this] { OnAll(); });
    }
    if (starAllNo_) {
        starAllNo_->onClick.Clear();
        starAllNo_->onClick.Add(this, [this] { OnAllNo(); });
    }
}

void CMMenuUnitStage::OnAll() {
    // Goes from difficulty 1 up to 4; a unit whose cell is absent from the record changes nothing.
    for (CMUnitDifficulty* d : listDif_)
        if (d) d->AllSetStar(1);
}

void CMMenuUnitStage::OnAllNo() {
    for (CMUnitDifficulty* d : listDif_)
        if (d) d->AllSetStar(0);
}

}  // namespace game
