/*
 * Switches the stage tab between two scroll lists. Index 0 is normal and 1 is parallel in both
 * row_ and scroll_, so one number passed to Show redraws the choice and leaves at most one list
 * active.
 */
#include "devmenu/cm_unit_stage.h"

#include "platform/scene/bind.h"
#include "platform/ui/button.h"

namespace game {

void CMUnitStage::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ButtonNormal", row_[0].button},
                       {"ButtonNormalOn", row_[0].marker},
                       {"ButtonParallel", row_[1].button},
                       {"ButtonParallelOn", row_[1].marker},
                       {"ScrollStageNormal", scroll_[0]},
                       {"ScrollStageParallel", scroll_[1]}});
    row_[0].pick = [this] { OnNormal(); };
    row_[1].pick = [this] { OnParallel(); };
}

void CMUnitStage::Show(int list) {
    ChoiceRow::Draw(this, row_, list);
    for (int i = 0; i < 2; ++i)
        if (scroll_[i]) scroll_[i]->SetActive(i == list);
}

}  // namespace game
