/*
 * Gathers the bat rows in settings order, then has the row at position n draw bat n.
 */
#include "devmenu/cm_unit_bat.h"

#include "devmenu/cm_menu_unit_bat.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/settings.h"

namespace game {

void CMUnitBat::Configure(const sb::Settings& s) {
    ListUnit.clear();
    for (sb::GameObject* o : s.Objects("units")) {
        CMMenuUnitBat* u = o ? o->GetComponent<CMMenuUnitBat>() : nullptr;
        if (!u) sb::log::Error("[CMUnitBat] a bat row has no CMMenuUnitBat");
        // A null is stored too, to hold its place: if the third were dropped, the fourth row would
        // edit bat 3.
        ListUnit.push_back(u);
    }
    if (ListUnit.size() != 13) sb::log::Error("[CMUnitBat] expects thirteen bat rows");
}

void CMUnitBat::Start() {
    for (int n = 1; n <= static_cast<int>(ListUnit.size()); ++n)
        if (ListUnit[n - 1]) ListUnit[n - 1]->SetUnit(n);
}

}  // namespace game
