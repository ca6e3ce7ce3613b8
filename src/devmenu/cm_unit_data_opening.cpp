/*
 * Shows the saved first-play flag as two choices and lets either be picked. Both handlers write
 * through GameManager and then call Set, so the row is drawn from the flag itself.
 */
#include "devmenu/cm_unit_data_opening.h"

#include "devmenu/dev_menu_record.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"

namespace game {

void CMUnitDataOpening::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ButtonNotSee", row_[0].button},
                       {"ButtonNotSeeOn", row_[0].marker},
                       {"ButtonSee", row_[1].button},
                       {"ButtonSeeOn", row_[1].marker}});
    row_[0].pick = [this] { OnNotSee(); };
    row_[1].pick = [this] { OnSee(); };
}

void CMUnitDataOpening::Set() {
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm) return;
    // Any nonzero flag selects slot 0, the ButtonNotSee pair; zero selects slot 1, the ButtonSee
    // pair.
    ChoiceRow::Draw(this, row_, gm->FirstPlay() != 0 ? 0 : 1);
}

void CMUnitDataOpening::OnNotSee() {
    if (GameManager* gm = DevMenuRecord::Manager()) gm->FirstPlay(1);
    Set();
}

void CMUnitDataOpening::OnSee() {
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm || !gm->gameData) return;
    // Along with the flag, the last stage and bat go back to 1, and the parallel setting and
    // position to 0. OnNotSee changes the flag alone.
    gm->FirstPlay(0);
    gm->SetGameDataLastStage(1);
    gm->SetGameDataIsParallel(0);
    gm->SetGameDataLastPos(0);
    gm->SetGameDataLastBat(1);
    Set();
}

}  // namespace game
